/*
 * Connects five buttons of the command column to the session and mirrors the session's offers onto
 * them. Each click handler forwards to a single Session call. On every StateChanged signal, Show
 * reads Offered and sets the enabled state of the same five buttons. Until the first such signal,
 * the buttons keep the states the column gave them.
 */
#include "ui/commands/CommandController.h"

#include "session/Session.h"
#include "ui/commands/CommandColumn.h"

namespace tunbox {

CommandController::CommandController(Session& session, CommandColumn& commands)
    : QObject(&commands), session_(session), commands_(commands) {
    connect(commands.ReadButton, &QPushButton::clicked, this, [this] { ReadButtonClick(); });
    connect(commands.WriteButton, &QPushButton::clicked, this, [this] { WriteButtonClick(); });
    connect(commands.SaveButton, &QPushButton::clicked, this, [this] { SaveButtonClick(); });
    connect(commands.LoadButton, &QPushButton::clicked, this, [this] { LoadButtonClick(); });
    connect(commands.DefaultSettingsButton, &QPushButton::clicked, this,
            [this] { DefaultSettingsButtonClick(); });
    // Show runs only on state changes and is not called here.
    connect(&session, &Session::StateChanged, this, [this] { Show(); });
}

void CommandController::ReadButtonClick() {
    session_.ReadUnit();
}

void CommandController::WriteButtonClick() {
    session_.WriteUnit();
}

void CommandController::SaveButtonClick() {
    session_.SaveFile();
}

void CommandController::LoadButtonClick() {
    session_.LoadFile();
}

void CommandController::DefaultSettingsButtonClick() {
    session_.ApplyFactorySettings();
}

void CommandController::Show() {
    const Offers offers = session_.Offered();
    commands_.ReadButton->setEnabled(offers.read);
    commands_.WriteButton->setEnabled(offers.write);
    commands_.SaveButton->setEnabled(offers.save);
    commands_.LoadButton->setEnabled(offers.load);
    commands_.DefaultSettingsButton->setEnabled(offers.defaults);
}

} // namespace tunbox
