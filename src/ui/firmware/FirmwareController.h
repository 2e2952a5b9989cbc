#pragma once

#include <QObject>

namespace tunbox {

class MainPage;
class Session;

// The page "Главная": the unit's identity, the choice of its operating mode
// and the firmware files it can be updated with. The user's clicks go to the
// session; the page shows the session's identity, mode, files and the file
// read last.
class FirmwareController : public QObject {
    Q_OBJECT
  public:
    FirmwareController(Session& session, MainPage& page);

    // One of RPU_rb, RTR_rb, MRO_rb became checked, by the user or the program.
    void DevOperModeGrB_rbClick();
    // A click in the list: reads the selected file, if any.
    void SoftUpdatesListBoxClick();
    // "Обновить ПО устройства": uploads the file last read.
    void WriteSWButtonClick();

  private:
    void Show();

    Session& session_;
    MainPage& page_;
    // The scan whose files the list shows: every new scan refills it.
    int scansShown_ = -1;
};

} // namespace tunbox
