#pragma once

namespace tunbox {

class SessionCore;

// Settings files (*.cfg) of the two output settings pages: the active page's
// 96-byte image saved to a file, and a file loaded into the active page. A
// file that cannot be read, or holds a value the page refuses, changes
// neither the page nor the working image.
class SettingsFileFlow {
  public:
    explicit SettingsFileFlow(SessionCore& core) : core_(core) {}

    // "Сохранить" on a settings page: the page's image becomes the working
    // image and goes to the file the user chooses.
    void SaveSettingsFile();
    // "Загрузить" on a settings page: a file whose 96 values the page accepts
    // becomes the working image and the page's state.
    void LoadSettingsFile();

  private:
    SessionCore& core_;
};

} // namespace tunbox
