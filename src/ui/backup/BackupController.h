#pragma once

#include <QObject>

namespace tunbox {

class BackupPage;
class Session;

// The page "Резервная копия": its three action buttons, its mode in the system
// and the object number and module address fields go to the session; the page
// shows the session's backup record and what it offers.
class BackupController : public QObject {
    Q_OBJECT
  public:
    BackupController(Session& session, BackupPage& page);

    // One handler for "Создать", "Восстановить" and "Удалить", told apart by the
    // sender's object name.
    void RegBackupCreateButtonClick(QObject* sender);
    // "РПУ" or "РТР" became the chosen mode, by the user or by the program.
    void RPU_RTRRadioGrClick();
    // The focus left ModuleNumCmB: an address outside the mode's range is
    // refused with message 10030 and the focus goes back.
    void ModuleNumCmBExit();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();

    Session& session_;
    BackupPage& page_;
    bool checkingAddress_ = false;
};

} // namespace tunbox
