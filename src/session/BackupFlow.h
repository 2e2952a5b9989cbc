#pragma once

#include "model/OperatingMode.h"
#include "session/SessionState.h"

namespace tunbox {

class SessionCore;

// The page "Резервная копия": its three actions choose what the shared
// commands are for (create a backup from the unit, restore one into it, delete
// a backup file), its mode in the system prepares the module address list,
// and backup files (*.rrg) of the registration memory are saved, loaded and
// deleted under names that carry the backup's identification.
class BackupFlow {
  public:
    explicit BackupFlow(SessionCore& core) : core_(core) {}

    // "Создать", "Восстановить" or "Удалить" (RegBackupCreateButtonClick).
    void ChooseAction(BackupAction action);
    // The mode in the system became mode ("РПУ" or "РТР"), by the user or by a
    // file's name (RPU_RTRRadioGrClick); true when the choice changed and the
    // fields were prepared for it.
    bool ChooseBackupMode(OperatingMode mode);
    // The module address text is left while mode is chosen (ModuleNumCmBExit):
    // false, after message 10030, for an address outside the mode's range.
    bool CheckModuleAddress(OperatingMode mode, const QString& text);

    // "Сохранить": the working image under a name that carries the backup's
    // identification; fields that cannot make such a name are refused before
    // the dialog.
    void SaveBackupFile();
    // "Загрузить": a backup file's lines become the working image; its name
    // selects the mode and fills and locks the fields. Loaded or cancelled, the
    // next step is offered: "Записать" on-line, "Сохранить" in demo work.
    void LoadBackupFile();
    // "Удалить": choose a backup file, confirm, delete it.
    void DeleteBackupFile();

  private:
    void ClearRecord();

    SessionCore& core_;
};

} // namespace tunbox
