/*
 * Reads a settings or backup file and turns it into a description or a list of values. On failure
 * it also returns the refusal text, which names the file with native separators. Nothing is shown
 * to the user here.
 */
#include "session/ServiceFiles.h"

#include "app/MessageTable.h"
#include "files/FileMessages.h"

#include <QDir>

namespace tunbox {

DescribedSettingsFile DescribeSettingsFile(const QString& path, Page page,
                                           const UnitContext& context) {
    DescribedSettingsFile file;
    file.data =
        ReadSettingsFile(path, page == Page::RpuSettings ? SettingsPage::Rpu : SettingsPage::Rele);
    if (file.data.result == SettingsFileResult::Ok)
        file.description = DescribeImage(RulesOf(page), file.data.image, context, &Msg);
    // One text covers both a failed read and a description that the page rules refused.
    if (!file.description)
        file.error = SettingsFileErrorText(Msg, QDir::toNativeSeparators(path), file.data);
    return file;
}

BackupFileValues ReadBackupValues(const QString& path) {
    BackupFileValues file;
    file.data = ReadBackupFile(path);
    // A file that opened but has a bad line is refused like one that failed to open.
    if (!file.data.file.Ok() || file.data.badLine != 0) {
        file.error = BackupFileErrorText(Msg, QDir::toNativeSeparators(path), file.data);
        return file;
    }
    file.values = std::vector<quint32>(file.data.values.begin(), file.data.values.end());
    return file;
}

UnitContext FileContext() {
    return UnitContext{true, -1, OperatingMode::None};
}

const PageRules& RulesOf(Page page) {
    return page == Page::RpuSettings ? RpuRules() : ReleRules();
}

} // namespace tunbox
