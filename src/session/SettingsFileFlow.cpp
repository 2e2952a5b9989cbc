#include "session/SettingsFileFlow.h"

#include "app/MessageIds.h"
#include "app/MessageTable.h"
#include "files/FileDialogSetup.h"
#include "files/FileMessages.h"
#include "files/OutputSettingsFile.h"
#include "model/ReleModeRules.h"
#include "model/RpuModeRules.h"
#include "session/SessionCore.h"

#include <optional>
#include <vector>

namespace tunbox {
namespace {

// Notes the first cell an unpack refuses; the file was checked before, so this
// only keeps a disagreement from ending the program or reaching the page.
class RefusedCell final : public ProcessEnd {
  public:
    void AbortOnBadData(int byteNumber, quint32 value) override { cell = {byteNumber, value}; }
    std::optional<RejectedCell> cell;
};

} // namespace

void SettingsFileFlow::SaveSettingsFile() {
    const SessionState& state = core_.state;
    core_.Status(msg::SettingsSaveStart);
    const QString suggested =
        SuggestedSettingsName(core_.Demo(), state.unit.DeviceMode, state.firmware.chosen);
    const QString path = core_.ChooseFile(true, SettingsSaveDialog(suggested));
    if (path.isEmpty()) {
        core_.Status(msg::SaveCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    // Only the active page is packed; every other byte of the file is 0.
    std::vector<quint32> image(SettingsImageLength, 0);
    core_.PageModel(state.pages.active).Pack(image);
    core_.image.Refill(image);
    core_.SaveLines(path, SettingsFileLines(image), msg::SettingsSaved);
}

void SettingsFileFlow::LoadSettingsFile() {
    core_.Status(msg::SettingsLoadStart);
    const QString path = core_.ChooseFile(false, SettingsLoadDialog());
    if (path.isEmpty()) {
        core_.Status(msg::LoadCancelled);
        core_.Fail(Failure::Declined);
        return;
    }
    const bool relePage = core_.state.pages.active == Page::ReleSettings;
    const SessionCore::FileStopwatch watch;
    SettingsFileData data =
        ReadSettingsFile(path, relePage ? SettingsPage::Rele : SettingsPage::Rpu);
    core_.LogFile(QStringLiteral("read"), path, data.file, SessionCore::BytesOf(data.lines), watch);

    // The file goes into a copy of the page: event and binding boxes cleared
    // first, then the unpack. Only a copy that took every value replaces the
    // page, so a refused file leaves the page and the working image as they were.
    SettingsPageModel& model = core_.PageModel(core_.state.pages.active);
    PageState state = model.State();
    RefusedCell refused;
    if (data.result == SettingsFileResult::Ok) {
        for (int output = 1; output <= OutputCount; ++output) {
            if (relePage)
                SetEventChecks(state, output, false);
            else
                SetRpuEventChecks(state, output, false);
            SetBindingChecks(state, output, false);
        }
        if (model.Rules().unpack(state, data.image, model.Context(), refused) != UnpackResult::Ok) {
            data.result = SettingsFileResult::BadValue;
            data.cell = refused.cell.value_or(RejectedCell{});
        }
    }
    if (data.result != SettingsFileResult::Ok) {
        core_.ErrorBox(
            {FileReadErrorId, SettingsFileErrorText(Msg, SessionCore::ShownName(path), data)});
        core_.Fail(Failure::File);
        return;
    }
    core_.image.Refill({data.image.begin(), data.image.end()});
    model.SetState(state);
    core_.Status(msg::SettingsRead);
}

} // namespace tunbox
