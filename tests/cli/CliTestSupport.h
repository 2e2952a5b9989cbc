#pragma once

#include "link/SimulatedUnit.h"
#include "model/ProcessEnd.h"
#include "model/SettingsLayout.h"
#include "session/ExchangeRunner.h"
#include "session/Prompts.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <span>
#include <vector>

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i ? ", " : "") << '"' << texts[i].toStdString() << '"';
    *out << '}';
}

namespace tunbox::test {

// Prompts that record what reaches them and answer questions from a script
// (No when the script is used up) and file dialogs with a given path.
class ScriptedPrompts final : public Prompts {
  public:
    void ShowStatus(const Note& text) override { statuses.push_back(text); }
    void SetProgress(int) override {}
    MessageAnswer ShowBox(const Box& box) override;
    QString ChooseFile(const FileChoice& choice) override;
    void SetBusy(bool) override {}

    std::vector<Note> statuses;
    std::vector<Box> boxes;
    std::vector<Note> questions;
    std::deque<MessageAnswer> answers;
    // What a file dialog answers; counts the dialogs that opened.
    QString chosenFile;
    int fileDialogs = 0;
};

// Bad data from the unit must never reach the session's last guard in these
// tests: the jobs check it themselves.
class UnexpectedBadData final : public ProcessEnd {
  public:
    void AbortOnBadData(int byteNumber, quint32 value) override {
        ADD_FAILURE() << "bad data ended the program: byte " << byteNumber << " = " << value;
    }
};

// A simulated unit as the program makes it (factory settings, a filled
// registration memory) with the exchanges run on the test's thread, the
// pauses counted instead of waited and the unit's clock moved by them.
struct UnitBench {
    explicit UnitBench(std::uint8_t version = 104);

    SimulatedUnit unit;
    ScriptedPrompts prompts;
    std::vector<int> pauses;
    BlockingExchangeRunner runner;

  private:
    std::chrono::steady_clock::time_point now_{};
};

// The factory settings as the program gives the simulated unit.
std::vector<std::uint8_t> FactorySettingsBytes();

// The settings block of unit (block 7) as values.
std::vector<quint32> SettingsBlockOf(const SimulatedUnit& unit);

// A synthetic firmware image: the opening frame 0x55 0x55 0x12 version with
// its CRC, then packets of filler, then two closing bytes (10 + 64 n bytes).
QByteArray FirmwareImage(std::uint8_t version, int packets = 4);

// The lines of a settings file (CR LF after each).
QByteArray SettingsFileText(std::span<const quint32> values);

// A settings image for both pages that is valid and that every page packs
// back as it is: the factory settings with the partition and source bindings
// and the inversion changed.
std::vector<quint32> ChangedSettings();

// The files under folder (relative path to content), to tell that nothing
// changed.
QMap<QString, QByteArray> FolderSnapshot(const QString& folder);
// Puts folder back as snapshot found it: files it did not have go, the
// others get their contents back.
void RestoreSnapshot(const QString& folder, const QMap<QString, QByteArray>& snapshot);

QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

} // namespace tunbox::test
