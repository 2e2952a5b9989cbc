/*
 * Builds the real main window over a simulated unit and records what the window does. Status texts
 * and progress positions are collected through signal connections, requested pauses through the
 * services' pause hook, and dialogs through the recording double. The helper methods act as a user
 * would and refuse disabled or hidden controls, and each Take method hands over only what was
 * recorded since its last call.
 */
#include "support/SimulatedWindow.h"

#include "app/MessageTable.h"
#include "link/CommandFrame.h"
#include "model/FactoryDefaults.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/BottomStrip.h"
#include "ui/common/PageControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>

namespace tunbox {
namespace {

// The unit's memory starts from a copy of the factory defaults.
std::vector<std::uint8_t> FactorySettingsBytes() {
    const auto& defaults = FactoryDefaults();
    return {defaults.begin(), defaults.end()};
}

} // namespace

SimulatedWindow::SimulatedWindow(std::uint8_t version, const QDate& today)
    : unit(version, FactorySettingsBytes()) {
    // Members are built in declaration order, so programDir, unit, transport and dialogs all exist
    // before the services refer to them; window is declared last.
    WindowServices services{transport, dialogs, programDir.path(), today};
    // Pauses are recorded, never slept, so a test runs at full speed.
    services.pause = [this](int ms) { pauses.push_back(ms); };
    window = std::make_unique<MainWindow>(services);
    QObject::connect(window->Bottom().MainStatusB, &QStatusBar::messageChanged, window.get(),
                     [this](const QString& text) {
                         // An empty message means the bar was cleared, not that a text was shown,
                         // so it is skipped.
                         if (!text.isEmpty())
                             statusTexts_.append(text);
                     });
    QObject::connect(window->Bottom().MainProgressB, &QProgressBar::valueChanged, window.get(),
                     [this](int value) { progress.push_back(value); });
    window->show();
}

QString SimulatedWindow::PutFirmwareFile(const QString& name, std::uint8_t version,
                                         std::size_t size, std::uint8_t type, std::uint8_t second) {
    QDir(programDir.path()).mkpath(QStringLiteral("base"));
    const QString path = programDir.filePath(QStringLiteral("base/") + name);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    // The opening frame carries its CRC, as the unit checks it.
    CommandFrame head = BuildCommandFrame(type, version, 0);
    // The frame's second byte is replaced by second after the frame is built.
    head[1] = second;
    // Past the frame the bytes are filler: byte 20, for example, is 20 × 37 = 740, and 740 % 256 =
    // 228.
    for (std::size_t i = 0; i < size; ++i)
        bytes[static_cast<qsizetype>(i)] =
            static_cast<char>(i < head.size() ? head[i] : (i * 37) % 256);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

void SimulatedWindow::Click(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    if (button->isEnabled() && button->isVisible())
        button->click();
}

void SimulatedWindow::Click(const char* objectName) {
    Click(Find<QAbstractButton>(objectName));
}

void SimulatedWindow::ChooseWorkMode(int item) {
    QComboBox* box = window->Commands()->OperModeCmB;
    ASSERT_TRUE(box->isEnabled());
    // setCurrentIndex alone does not raise activated, which only a user's choice emits, so it is
    // emitted by hand afterwards.
    box->setCurrentIndex(item);
    emit box->activated(item);
}

void SimulatedWindow::ChoosePage(QWidget* page) {
    PageControl* pages = window->MainPageC;
    const int index = pages->indexOf(page);
    ASSERT_TRUE(pages->isVisible() && pages->isEnabled() && pages->isTabVisible(index))
        << "the tab of " << page->objectName().toStdString() << " cannot be clicked";
    pages->tabBar()->setCurrentIndex(index);
}

void SimulatedWindow::Connect() {
    Click("ConnectButton");
    ASSERT_TRUE(window->Commands()->DisconnectButton->isEnabled()) << "not connected";
    ASSERT_EQ(window->StatusText(), Text(10064));
}

QStringList SimulatedWindow::TakeBoxes() {
    QStringList texts;
    const auto& shown = dialogs.Messages();
    // boxesTaken_ counts the boxes earlier calls already returned, so each box is handed out once.
    for (std::size_t i = boxesTaken_; i < shown.size(); ++i)
        texts.append(shown[i].text);
    boxesTaken_ = shown.size();
    return texts;
}

QStringList SimulatedWindow::TakeStatusTexts() {
    QStringList texts;
    texts.swap(statusTexts_);
    return texts;
}

QString Text(int id) {
    return Msg(id);
}

} // namespace tunbox
