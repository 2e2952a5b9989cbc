/*
 * Exercises small widget parts on their own: a radio group's selected index and its click signal,
 * a page control that announces only the user's tab choice and can hide tabs, a link label driven
 * by mouse and keys, and text colours kept readable against the window background. Widgets are
 * built directly and shown wherever real mouse or key events must reach them. QSignalSpy records
 * each signal so program-made changes can be told apart from user actions.
 */
#include "ui/common/PageControl.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/WidgetLook.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

TEST(RadioGroup, ReadsAndSetsTheSelectedIndexWithMinusOneForNone) {
    RadioGroup group;
    group.SetItems({QStringLiteral("РПУ"), QStringLiteral("РТР")});
    EXPECT_EQ(group.ItemIndex(), -1);

    // Each pair is the index passed in, then the index expected back. With two items, 2 and -7
    // fall outside 0..1 and read back as -1, the same as an explicit -1. For example, after {1, 1}
    // item 1 is checked, and after {2, -1} neither item is.
    const std::pair<int, int> steps[] = {{1, 1},  {0, 0}, {-1, -1}, {1, 1},
                                         {2, -1}, {0, 0}, {-7, -1}};
    for (const auto& [set, read] : steps) {
        group.SetItemIndex(set);
        EXPECT_EQ(group.ItemIndex(), read) << "after SetItemIndex(" << set << ")";
        // The buttons' checked states must agree with the index read back, so a cleared or
        // out-of-range index leaves both buttons unchecked.
        EXPECT_EQ(group.Item(0)->isChecked(), read == 0);
        EXPECT_EQ(group.Item(1)->isChecked(), read == 1);
    }
}

TEST(RadioGroup, AnnouncesTheUsersClickButNotTheProgramsChoice) {
    RadioGroup group;
    group.SetItems({QStringLiteral("РПУ"), QStringLiteral("РТР")});
    // The group is shown so that QTest::mouseClick reaches a visible button.
    group.show();
    QSignalSpy clicked(&group, &RadioGroup::ItemClicked);

    // A selection made by the program must not emit ItemClicked. Only the click below may.
    group.SetItemIndex(0);
    EXPECT_EQ(clicked.count(), 0);

    QTest::mouseClick(group.Item(1), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    // front().front() is the first argument of the first emission, which is the index of the
    // clicked item.
    EXPECT_EQ(clicked.front().front().toInt(), 1);
    EXPECT_EQ(group.ItemIndex(), 1);
    // Still one choice at a time after the selection was cleared.
    group.SetItemIndex(-1);
    QTest::mouseClick(group.Item(0), Qt::LeftButton);
    QTest::mouseClick(group.Item(1), Qt::LeftButton);
    // After the clear, two clicks leave item 1 checked and item 0 unchecked, so the buttons are
    // still exclusive.
    EXPECT_FALSE(group.Item(0)->isChecked());
    EXPECT_EQ(group.ItemIndex(), 1);
}

// Fixture with three empty pages added as tabs 0, 1 and 2 in order, so pages[i] is the page of tab
// i. The control is shown so its tab bar has real geometry for clicks.
class PageControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (QWidget*& page : pages) {
            page = new QWidget;
            control.addTab(page, QStringLiteral("page"));
        }
        control.show();
    }

    PageControl control;
    // The array starts as nulls and is filled by SetUp before any test body runs.
    QWidget* pages[3] = {};
};

TEST_F(PageControlTest, ProgramChangesStayQuietAndTheUsersChoiceIsAnnounced) {
    QSignalSpy chosen(&control, &PageControl::PageChosen);

    // SetActivePage, SetTabShown and the hidden tab's move of the active page are all program
    // changes, so the spy must stay at zero.
    control.SetActivePage(pages[2]);
    control.SetTabShown(pages[1], false);
    control.SetTabShown(pages[2], false); // hiding the active tab moves the active page
    EXPECT_EQ(chosen.count(), 0);

    // Tab 1 is shown again because a hidden tab has no rect that a click could hit.
    control.SetTabShown(pages[1], true);
    control.SetActivePage(pages[0]);
    // tabRect is in tab-bar coordinates, which is what mouseClick on the tab bar expects.
    const QRect tab = control.tabBar()->tabRect(1);
    QTest::mouseClick(control.tabBar(), Qt::LeftButton, {}, tab.center());
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries the chosen page itself, not its index. The index is checked separately
    // through ActivePageIndex.
    EXPECT_EQ(chosen.front().front().value<QWidget*>(), pages[1]);
    EXPECT_EQ(control.ActivePage(), pages[1]);
    EXPECT_EQ(control.ActivePageIndex(), 1);
}

TEST_F(PageControlTest, APageWhoseTabIsHiddenCanStillBeMadeActive) {
    control.SetTabShown(pages[2], false);
    EXPECT_FALSE(control.IsTabShown(pages[2]));
    EXPECT_TRUE(control.IsTabShown(pages[0]));

    // A hidden tab does not stop its page from becoming active and visible.
    control.SetActivePage(pages[2]);
    EXPECT_EQ(control.ActivePage(), pages[2]);
    EXPECT_TRUE(pages[2]->isVisible());

    // A widget that was never added as a tab is ignored by SetTabShown and reported as not shown.
    QWidget stranger;
    control.SetTabShown(&stranger, true);
    EXPECT_FALSE(control.IsTabShown(&stranger));
}

TEST(LinkLabel, ActsOnALeftClickAndOnEnterOrSpaceWhileFocused) {
    QWidget window;
    auto* link = new LinkLabel(&window);
    link->setText(QStringLiteral("www.zoren.example"));
    window.show();
    QSignalSpy activated(link, &LinkLabel::Activated);

    // A right click does nothing. Only the left button activates the link.
    QTest::mouseClick(link, Qt::RightButton);
    EXPECT_EQ(activated.count(), 0);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(activated.count(), 1);
    EXPECT_FALSE(link->hasFocus()) << "a click leaves the focus where it is";

    // The Tab key can move focus onto the link, which is what makes the key presses below
    // reachable for a keyboard user.
    EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    // Return, Enter and Space each activate once, taking the count from 1 to 4. Any other key,
    // such as A, leaves it there.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(link, key);
    EXPECT_EQ(activated.count(), 4);
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_EQ(activated.count(), 4);
}

// The window's text colours are kept on light backgrounds, which they were
// chosen for, and lightened on dark ones until they read well.
TEST(TextColors, StayOnLightBackgroundsAndLightenOnDarkOnes) {
    // A light and a dark grey background, plus black and white below, cover both sides of the
    // lightening rule.
    const QColor light(0xEF, 0xEF, 0xEF);
    const QColor dark(0x35, 0x35, 0x35);
    const QColor black(Qt::black);
    for (const QColor& color : {WelcomeGreen, HeadingBlue, WarningRed}) {
        SCOPED_TRACE(color.name().toStdString());
        EXPECT_EQ(ReadableOn(color, light), color);
        EXPECT_EQ(ReadableOn(color, QColor(Qt::white)), color);
        for (const QColor& background : {dark, black}) {
            const QColor shown = ReadableOn(color, background);
            // Whatever lightening is applied, the result must reach a contrast of at least 4.5
            // against the dark background.
            EXPECT_GE(ContrastRatio(shown, background), 4.5);
            // Lighter, of the same hue.
            EXPECT_GT(shown.lightness(), color.lightness());
            EXPECT_EQ(shown.hue(), color.hue());
        }
    }
    // Light text on a dark background is already fine.
    EXPECT_EQ(ReadableOn(QColor(0xEE, 0xEE, 0xEE), dark), QColor(0xEE, 0xEE, 0xEE));
    // 21 and 1 are the two ends of the ratio's range: black against white, and a colour against
    // itself.
    EXPECT_NEAR(ContrastRatio(black, QColor(Qt::white)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(dark, dark), 1.0, 1e-9);
}

TEST(TextColors, FollowTheBackgroundWhenThePaletteChanges) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("Heading"), &window);
    // Both the active and the disabled WindowText are set, so a disabled label keeps the same
    // colour.
    SetTextColor(label, HeadingBlue);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), HeadingBlue);
    EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), HeadingBlue);

    // Only the window's palette changes. The label's WindowText must follow it, first to a
    // readable colour on 0x20 grey, then back to HeadingBlue itself on light 0xF0 grey.
    QPalette darkTheme = window.palette();
    darkTheme.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    window.setPalette(darkTheme);
    const QColor onDark = label->palette().color(QPalette::WindowText);
    EXPECT_GE(ContrastRatio(onDark, QColor(0x20, 0x20, 0x20)), 4.5);

    darkTheme.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    window.setPalette(darkTheme);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), HeadingBlue);
}

} // namespace
} // namespace tunbox
