#pragma once

#include "files/BackupFile.h"
#include "files/OutputSettingsFile.h"
#include "model/SettingsDescription.h"
#include "model/UnitContext.h"
#include "session/SessionState.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tunbox {

// The files the service commands compare and describe, read as the window's
// "Загрузить" reads them, for the window's session and the command line alike.

// A settings file read as page (ReleSettings or RpuSettings) reads it, and
// what the page would show of it in words.
struct DescribedSettingsFile {
    SettingsFileData data;                          // as read and checked
    std::optional<SettingsDescription> description; // when the page takes it
    QString error; // the refusal's text (naming the file as given) otherwise
};
DescribedSettingsFile DescribeSettingsFile(const QString& path, Page page,
                                           const UnitContext& context);

// A backup file's values, or the refusal's text.
struct BackupFileValues {
    BackupFileData data;
    std::optional<std::vector<quint32>> values;
    QString error;
};
BackupFileValues ReadBackupValues(const QString& path);

// What the mode rules see when a file is described without a unit: the page as
// demo work shows it.
UnitContext FileContext();

// The rules of a settings page (ReleSettings or RpuSettings).
const PageRules& RulesOf(Page page);

} // namespace tunbox
