// The session's models are QObjects and the child-process tests use QProcess:
// one QCoreApplication for the whole run, and the catalogue in the program's
// own texts, as start-up would fill it.
#include "app/BuiltInMessages.h"
#include "app/MessageTable.h"
#include "app/MessageTableLoader.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class CoreTestApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        tunbox::FillMessageTable(tunbox::Messages(), &tunbox::BuiltInMessage);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[20] = "tunbox_cli_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new CoreTestApplication);

} // namespace
