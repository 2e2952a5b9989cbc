/*
 * Checks the suggested settings file name, which depends on demo mode, the kind of unit reported
 * and the chosen mode, and the fixed setup of each settings and backup dialog.
 */
#include "files/FileDialogSetup.h"

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// In demo the chosen mode alone picks the name, and None gives an empty name. When connected,
// device mode 0 names a receiver by the chosen mode and gives nothing for Mro, 1 gives "klt_mro"
// in both cases shown, and 2 or -1 give an empty name.
TEST(SuggestedSettingsName, DemoFollowsTheButtonsConnectedTheUnitsKind) {
    const OperatingMode rpu = OperatingMode::Rpu;
    const OperatingMode rtr = OperatingMode::Rtr;
    const OperatingMode mro = OperatingMode::Mro;
    const OperatingMode none = OperatingMode::None;
    struct Case {
        bool demo;
        int deviceMode;
        OperatingMode chosen;
        const char* name;
    };
    const Case cases[] = {
        {true, -1, rpu, "klt_rpu_auto"},
        {true, -1, rtr, "klt_rtr"},
        {true, -1, mro, "klt_mro"},
        {true, 1, none, ""},
        {false, 0, rpu, "klt_rpu_auto"},
        {false, 0, rtr, "klt_rtr"},
        {false, 0, mro, ""},
        {false, 1, rpu, "klt_mro"},
        {false, 1, none, "klt_mro"},
        {false, 2, rpu, ""},
        {false, -1, rtr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuggestedSettingsName(c.demo, c.deviceMode, c.chosen), c.name)
            << c.demo << " " << c.deviceMode << " " << c.name;
}

// Each setup is compared whole. The save dialogs carry the name they were given, while the backup
// load and delete dialogs carry the mode's open pattern, which is empty without a mode.
TEST(FileDialogSetup, TitlesFiltersSuffixesFoldersAndNames) {
    EXPECT_EQ(SettingsSaveDialog("klt_rtr"),
              (FileDialogSetup{10044, 10036, 1, "cfg", "conf", "klt_rtr"}));
    EXPECT_EQ(SettingsLoadDialog(), (FileDialogSetup{10035, 10036, 1, "cfg", "conf", ""}));
    EXPECT_EQ(
        BackupSaveDialog("klt_rpu_3_310127_object_12_conf_77"),
        (FileDialogSetup{10041, 10027, 1, "rrg", "reg", "klt_rpu_3_310127_object_12_conf_77"}));
    EXPECT_EQ(BackupLoadDialog(OperatingMode::Rtr),
              (FileDialogSetup{10032, 10027, 1, "rrg", "reg", "klt_rtr_*"}));
    EXPECT_EQ(BackupLoadDialog(OperatingMode::None),
              (FileDialogSetup{10032, 10027, 1, "rrg", "reg", ""}));
    EXPECT_EQ(BackupDeleteDialog(OperatingMode::Rpu),
              (FileDialogSetup{10026, 10027, 1, "rrg", "reg", "klt_rpu_*"}));
}

} // namespace
} // namespace tunbox
