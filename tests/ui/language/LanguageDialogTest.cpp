/*
 * Checks the language dialog alone and through QtDialogs: the lines it shows, the preselected
 * line, its fixed size, and which index OK, Cancel or a double click hands back. A preselection
 * outside the list falls back to the first line. The last test answers from a zero-delay timer
 * because ChooseLanguage runs the dialog modally and returns only after it closes.
 */
#include "ui/language/LanguageDialog.h"
#include "ui/common/QtDialogs.h"

#include <QApplication>
#include <QTimer>

#include <QTest>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// Three lines with the given preselected index. Index 7 is used to test a preselection past the
// end.
LanguageDialogRequest ThreeLanguages(int selected) {
    return {{QStringLiteral("American English (United States)"),
             QStringLiteral("Deutsch (Deutschland)"), QStringLiteral("Русский (Россия)")},
            selected};
}

TEST(LanguageDialog, ShowsTheLinesWithThePreselectedOne) {
    LanguageDialog dialog(ThreeLanguages(2));
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "LaLanguageDialog");
    EXPECT_EQ(dialog.windowTitle(), "Select language");
    EXPECT_EQ(dialog.OkButton->text(), "OK");
    EXPECT_TRUE(dialog.OkButton->isDefault());
    EXPECT_EQ(dialog.CancelButton->text(), "Отмена");
    ASSERT_EQ(dialog.List->count(), 3);
    EXPECT_EQ(dialog.List->item(2)->text(), "Русский (Россия)");
    EXPECT_EQ(dialog.List->currentRow(), 2);
    // Every line shows whole, and the dialog keeps its size.
    for (int row = 0; row < dialog.List->count(); ++row)
        EXPECT_TRUE(dialog.List->viewport()->rect().contains(
            dialog.List->visualItemRect(dialog.List->item(row))))
            << row;
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    // A preselection outside the list selects the first line.
    LanguageDialog outside(ThreeLanguages(7));
    EXPECT_EQ(outside.List->currentRow(), 0);
}

TEST(LanguageDialog, OkConfirmsTheLineChosenAndCancelConfirmsNone) {
    LanguageDialog confirmed(ThreeLanguages(2));
    confirmed.show();
    confirmed.List->setCurrentRow(1);
    QTest::mouseClick(confirmed.OkButton, Qt::LeftButton);
    EXPECT_EQ(confirmed.result(), QDialog::Accepted);
    // ChosenIndex is the row current when OK was pressed (row 1 here), not the preselected row 2.
    EXPECT_EQ(confirmed.ChosenIndex(), 1);

    LanguageDialog cancelled(ThreeLanguages(2));
    cancelled.show();
    cancelled.List->setCurrentRow(0);
    QTest::mouseClick(cancelled.CancelButton, Qt::LeftButton);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // Cancel gives -1 even though row 0 was current.
    EXPECT_EQ(cancelled.ChosenIndex(), -1);
}

TEST(LanguageDialog, ADoubleClickConfirmsTheLine) {
    LanguageDialog dialog(ThreeLanguages(2));
    dialog.show();
    QListWidget* list = dialog.List;
    const QPoint line = list->visualItemRect(list->item(0)).center();
    // The first click makes row 0 current, so the double click confirms that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenIndex(), 0);
}

// The desktop's dialogs run the real dialog modally and hand back the line confirmed.
TEST(LanguageDialog, TheDesktopsDialogsAnswerWithTheConfirmedLine) {
    QWidget owner;
    owner.show();
    QtDialogs dialogs(&owner);
    // Each call schedules a callback that runs once the next ChooseLanguage's modal loop is
    // turning, then picks row 0 and presses OK or Cancel.
    const auto answer = [&owner](bool confirm) {
        QTimer::singleShot(0, [&owner, confirm] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<LanguageDialog*>(modal);
            if (!dialog) {
                ADD_FAILURE() << "no language dialog";
                // Closing whatever modal window is up lets ChooseLanguage return.
                if (modal)
                    modal->close(); // the test goes on instead of waiting forever
                return;
            }
            EXPECT_EQ(dialog->parentWidget(), &owner) << "centred on the window";
            dialog->List->setCurrentRow(0);
            (confirm ? dialog->OkButton : dialog->CancelButton)->click();
        });
    };
    answer(true);
    // OK on row 0 yields 0, and Cancel yields an empty optional.
    EXPECT_EQ(dialogs.ChooseLanguage(ThreeLanguages(2)), std::optional<int>(0));
    answer(false);
    EXPECT_EQ(dialogs.ChooseLanguage(ThreeLanguages(2)), std::nullopt);
}

} // namespace
} // namespace tunbox
