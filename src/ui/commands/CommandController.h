#pragma once

#include <QObject>

namespace tunbox {

class CommandColumn;
class Session;

// The commands of the groups "Прибор", "Файл" and "Прочее" that act on the
// active page: "Считать", "Записать", "Сохранить", "Загрузить" and
// "Завод. настройки". Each goes to the session, which knows the page; the
// buttons show what the session offers.
class CommandController : public QObject {
    Q_OBJECT
  public:
    CommandController(Session& session, CommandColumn& commands);

    void ReadButtonClick();
    void WriteButtonClick();
    void SaveButtonClick();
    void LoadButtonClick();
    // The factory settings into the active settings page, then message 10014.
    void DefaultSettingsButtonClick();

  private:
    void Show();

    Session& session_;
    CommandColumn& commands_;
};

} // namespace tunbox
