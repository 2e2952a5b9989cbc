/*
 * Starts a Qt Gui application once for the whole test program, makes the built-in language active,
 * and destroys the application after all tests. EnglishInterface is built per test: it points the
 * program paths at a temporary folder holding a copy of the built English module and activates
 * that module. On destruction it clears the paths and returns to the built-in language. Image
 * builds a zeroed settings image with chosen cells set.
 */
#include "ReportTestSupport.h"

#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "model/SettingsLayout.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace tunbox {
namespace {

// The report renders through Qt Gui, offscreen in the tests; the catalogue and
// the number format start in the program's own language.
class ReportTestEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
        ActivateLanguage(QString::fromLatin1(BuiltInLanguage));
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "report_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

// Registering at namespace scope hands the environment to googletest before any test runs, and
// googletest owns and deletes it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new ReportTestEnvironment);

} // namespace

EnglishInterface::EnglishInterface() {
    const QDir dir(dir_.path());
    paths_.executable = dir.filePath(QStringLiteral("tunbox-rpu-klt"));
    paths_.languageStore = dir.filePath(QStringLiteral("store/languages.conf"));
    SetProgramPaths(paths_);
    // The module is copied under the name paths_.WithExtension gives for "EN", beside the
    // executable path in the temporary folder; a failed copy is reported, and the constructor goes
    // on.
    const QString built = QStringLiteral(TUNBOX_BUILT_MODULES_DIR "/tunbox-rpu-klt.EN");
    EXPECT_TRUE(QFile::copy(built, paths_.WithExtension(QStringLiteral("EN"))))
        << "module not built: " << built.toStdString();
    SetDefaultLocaleReg(paths_.executable, QStringLiteral("EN"));
    ActivateLanguage(QStringLiteral("EN"));
    EXPECT_EQ(ActiveResourceExtension(), QStringLiteral("EN"));
}

EnglishInterface::~EnglishInterface() {
    SetProgramPaths({});
    ActivateLanguage(QString::fromLatin1(BuiltInLanguage));
}

std::vector<quint32> Image(std::initializer_list<std::pair<int, quint32>> bytes) {
    std::vector<quint32> image(SettingsImageLength, 0);
    for (const auto& [byte, value] : bytes)
        image[static_cast<size_t>(byte)] = value;
    return image;
}

} // namespace tunbox
