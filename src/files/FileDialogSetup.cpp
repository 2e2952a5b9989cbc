/*
 * Builds the file dialog setups of the settings and backup pages and suggests a settings file
 * name. Each public builder picks a title id and goes through SettingsDialog or BackupDialog,
 * which fix the filter id, default suffix and subfolder, then through Dialog, which also sets the
 * first filter. Save dialogs preset a suggested name; load and delete dialogs preset the mode's
 * open pattern.
 */
#include "files/FileDialogSetup.h"

#include "link/UnitIdentity.h"

namespace tunbox {
namespace {

constexpr int SettingsSaveTitleId = 10044; // "Сохранение настроек реле в файл"
constexpr int SettingsLoadTitleId = 10035; // "Открытие файла настроек реле"
constexpr int SettingsFilterId = 10036;    // "Файлы конфигурации (*.cfg)|*.cfg"
constexpr int BackupSaveTitleId = 10041; // "Сохранение файла регистрации"
constexpr int BackupLoadTitleId = 10032; // "Открытие файла регистрации"
constexpr int BackupDeleteTitleId = 10026; // "Удаление файла регистрации"
constexpr int BackupFilterId = 10027;      // "Файлы регистрации (*.rrg)|*.rrg"

FileDialogSetup Dialog(int titleId, int filterId, const char* suffix, const char* folder,
                       const QString& name) {
    // Braced in field order: titleId, filterId, filterIndex 1, defaultSuffix, subfolder, fileName.
    return {titleId, filterId, 1, QLatin1String(suffix), QLatin1String(folder), name};
}

FileDialogSetup SettingsDialog(int titleId, const QString& name) {
    return Dialog(titleId, SettingsFilterId, SettingsFileSuffix, SettingsFolderName, name);
}

FileDialogSetup BackupDialog(int titleId, const QString& name) {
    return Dialog(titleId, BackupFilterId, BackupFileSuffix, BackupFolderName, name);
}

} // namespace

// In demo mode deviceMode is ignored; connected, chosen only matters for DeviceModeReceiver. Demo
// off, DeviceModeReceiver and Mro chosen gives an empty name.
QString SuggestedSettingsName(bool demoMode, int deviceMode, OperatingMode chosen) {
    QString name;
    if (demoMode) {
        if (chosen == OperatingMode::Rpu)
            name = QStringLiteral("klt_rpu_auto");
        else if (chosen == OperatingMode::Rtr)
            name = QStringLiteral("klt_rtr");
        else if (chosen == OperatingMode::Mro)
            name = QStringLiteral("klt_mro");
    } else if (deviceMode == DeviceModeReceiver) {
        if (chosen == OperatingMode::Rpu)
            name = QStringLiteral("klt_rpu_auto");
        else if (chosen == OperatingMode::Rtr)
            name = QStringLiteral("klt_rtr");
    } else if (deviceMode == DeviceModeRelayModule) {
        name = QStringLiteral("klt_mro");
    }
    return name;
}

FileDialogSetup SettingsSaveDialog(const QString& suggestedName) {
    return SettingsDialog(SettingsSaveTitleId, suggestedName);
}

FileDialogSetup SettingsLoadDialog() {
    // The empty name means no name is preset for loading.
    return SettingsDialog(SettingsLoadTitleId, {});
}

FileDialogSetup BackupSaveDialog(const QString& suggestedName) {
    return BackupDialog(BackupSaveTitleId, suggestedName);
}

FileDialogSetup BackupLoadDialog(OperatingMode mode) {
    // Load and delete preset BackupOpenPattern(mode), so with no mode the file name stays empty.
    return BackupDialog(BackupLoadTitleId, BackupOpenPattern(mode));
}

FileDialogSetup BackupDeleteDialog(OperatingMode mode) {
    return BackupDialog(BackupDeleteTitleId, BackupOpenPattern(mode));
}

} // namespace tunbox
