#pragma once

#include "session/SessionState.h"

#include <QObject>

#include <optional>

namespace tunbox {

class CommandColumn;
class Dialogs;
class Session;
struct Comparison;

// The group "Сервис": comparisons, shown in the comparison dialog with its
// "save as text", and the commissioning report, saved as PDF or printed. Each
// command goes to the session; the buttons and menu entries show what the
// session offers. Comparing changes nothing in the window.
class ServiceController : public QObject {
    Q_OBJECT
  public:
    ServiceController(Session& session, Dialogs& dialogs, CommandColumn& commands);

    void CompareWithUnitClick();
    void CompareWithFileClick();
    // Two settings files read as page reads them (ReleSettings or RpuSettings).
    void CompareSettingsFilesClick(Page page);
    void CompareBackupFilesClick();
    void SaveReportClick();
    void PrintReportClick();

  private:
    void Show(const std::optional<Comparison>& comparison);
    void ShowOffers();

    Session& session_;
    Dialogs& dialogs_;
    CommandColumn& commands_;
};

} // namespace tunbox
