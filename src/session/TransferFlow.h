#pragma once

namespace tunbox {

class SessionCore;

// "Считать" and "Записать": the registration memory between the unit and the
// working image on the backup page, the settings block between the unit and
// both settings pages on a settings page. Every failed exchange leaves the
// session not connected; a failed read changes neither the image nor a page.
class TransferFlow {
  public:
    explicit TransferFlow(SessionCore& core) : core_(core) {}

    void ReadUnit();
    void WriteUnit();

  private:
    void ReadRegistration();
    void ReadSettings();
    void WriteRegistration();
    void WriteSettings();
    void ExchangeFailed(int messageId);

    SessionCore& core_;
};

} // namespace tunbox
