// A program that links the session and runs it, so that the session's
// libraries are what it needs: the check of its dynamic section sees Qt Gui or
// Qt Widgets should the session come to need them.
#include "link/SimulatedUnit.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

class Silent final : public tunbox::Prompts {
  public:
    void ShowStatus(const tunbox::Note&) override {}
    void SetProgress(int) override {}
    tunbox::MessageAnswer ShowBox(const tunbox::Box&) override { return tunbox::MessageAnswer::No; }
    QString ChooseFile(const tunbox::FileChoice&) override { return {}; }
    void SetBusy(bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    tunbox::SimulatedUnit unit(104);
    tunbox::BlockingExchangeRunner runner(unit, {}, {});
    Silent prompts;
    tunbox::Session session({unit, runner, prompts, folder.path()});
    return session.Connect().Ok() ? 0 : 1;
}
