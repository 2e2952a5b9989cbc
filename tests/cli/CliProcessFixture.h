#pragma once

#include "CliProcess.h"
#include "CliTestSupport.h"

#include "link/SimulatedUnit.h"
#include "link/UnitMemoryFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tunbox::test {

// A temporary folder with the data folder (data/: base, conf, reg), the
// folder the program runs in (work/) and the simulated unit's memory file of
// a unit that has run before.
class CliProcessFixture : public ::testing::Test {
  public:
    void SetUp() override {
        QDir(dir.path()).mkpath(QStringLiteral("data/base"));
        QDir(dir.path()).mkpath(QStringLiteral("data/conf"));
        QDir(dir.path()).mkpath(QStringLiteral("data/reg"));
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        // A unit that has run before: its memory and version in the file.
        SimulatedUnit unit(104, FactorySettingsBytes());
        ASSERT_TRUE(WriteUnitMemoryFile(MemoryFile().toStdString(), unit.Memory(), 104));
    }

    QString Data(const QString& name = QString()) const {
        return name.isEmpty() ? dir.filePath(QStringLiteral("data"))
                              : dir.filePath(QStringLiteral("data/") + name);
    }
    QString Work(const QString& name = QString()) const {
        return name.isEmpty() ? dir.filePath(QStringLiteral("work"))
                              : dir.filePath(QStringLiteral("work/") + name);
    }
    QString MemoryFile() const { return dir.filePath(QStringLiteral("unit.mem")); }

    // Runs the program on the simulated unit of spec (version and fault
    // options) that keeps its memory in the test's memory file.
    CliRun Run(const QStringList& arguments, const QString& unit = QStringLiteral("104"),
               const QByteArray& input = {}) const {
        const QStringList common{QStringLiteral("--data-dir"), Data(), QStringLiteral("--simulate"),
                                 unit + QStringLiteral(",memory=") + MemoryFile()};
        return RunCli(common + arguments, Work(), input);
    }

    // The unit's memory as the file keeps it.
    UnitMemoryContents Unit() const {
        const UnitMemoryFileRead read = ReadUnitMemoryFile(MemoryFile().toStdString());
        EXPECT_TRUE(read.contents.has_value()) << read.error;
        return read.contents.value_or(UnitMemoryContents{});
    }
    QByteArray RegistrationText() const {
        QByteArray text;
        const UnitMemoryContents unit = Unit();
        for (std::size_t i = 0; i < 1792; ++i)
            text += QByteArray::number(unit.memory[i]) + "\r\n";
        return text;
    }

    QString PutFirmware(const QString& name, std::uint8_t version) const {
        WriteBytes(Data(QStringLiteral("base/") + name), FirmwareImage(version));
        return name;
    }

    QTemporaryDir dir;
};

} // namespace tunbox::test
