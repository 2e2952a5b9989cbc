// The group "Сервис" of the window: where it sits, what it offers, a
// comparison with the unit after a change of mode, saved as text, and the
// commissioning report saved as PDF and printed.
#include "support/SimulatedWindow.h"

#include "app/MessageIds.h"
#include "files/LineFile.h"
#include "session/Session.h"
#include "ui/backup/BackupPage.h"
#include "ui/commands/CommandColumn.h"
#include "ui/common/PageControl.h"
#include "ui/service/CompareDialog.h"
#include "ui/settings/SettingsPages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFile>
#include <QLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tunbox {
namespace {

// A user's choice of a menu entry, refused like a real one while it is disabled.
void Choose(QAction* action) {
    ASSERT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    action->trigger();
}

// Connected to the simulated 10_4 unit with "РТР" chosen, on the relay page,
// whose entry has read the unit's settings.
void OnTheRelayPage(SimulatedWindow& w) {
    w.Connect();
    w.Click("RTR_rb");
    w.ChoosePage(w.window->ReleSettingsTabSh);
}

TEST(ServiceGroup, SitsBelowTheOtherCommandsWithoutMovingThem) {
    SimulatedWindow w;
    CommandColumn* column = w.window->Commands();
    // Outside the column's layout, so the groups above keep their places.
    EXPECT_EQ(column->layout()->indexOf(column->ServiceGrB), -1);
    EXPECT_GT(column->ServiceGrB->geometry().top(), column->GroupBox42->geometry().bottom());
    EXPECT_LE(column->ServiceGrB->geometry().bottom(), column->rect().bottom());
    EXPECT_EQ(column->ServiceGrB->geometry().left(), column->GroupBox42->geometry().left());
    EXPECT_EQ(column->ServiceGrB->geometry().width(), column->GroupBox42->geometry().width());
    EXPECT_FALSE(column->CompareButton->toolTip().isEmpty());
    EXPECT_FALSE(column->ReportButton->toolTip().isEmpty());
}

// The two buttons share a narrow row: each caption keeps the width it needs
// beside its menu arrow.
TEST(ServiceGroup, EachCaptionFitsBesideItsMenuArrow) {
    SimulatedWindow w;
    for (const QToolButton* button :
         {w.window->Commands()->CompareButton, w.window->Commands()->ReportButton})
        EXPECT_GE(button->width(), button->sizeHint().width())
            << button->objectName().toStdString() << " " << button->width() << " of "
            << button->sizeHint().width() << ", row " << w.window->Commands()->ServiceGrB->width();
}

TEST(ServiceGroup, OffersWhatCanWorkNow) {
    SimulatedWindow w;
    CommandColumn& c = *w.window->Commands();
    const auto offered = [&] {
        return std::vector<bool>{c.CompareUnitAction->isEnabled(), c.CompareFileAction->isEnabled(),
                                 c.CompareReleFilesAction->isEnabled(),
                                 c.CompareBackupFilesAction->isEnabled(),
                                 c.ReportButton->isEnabled()};
    };
    // No unit: two files may always be compared; nothing else.
    EXPECT_EQ(offered(), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_TRUE(c.CompareButton->isEnabled());
    w.Connect();
    EXPECT_EQ(offered(), (std::vector<bool>{false, false, true, true, false}));
    w.ChoosePage(w.window->RegistBackupTabSh);
    EXPECT_EQ(offered(), (std::vector<bool>{true, false, true, true, true}));
    w.ChoosePage(w.window->ReleSettingsTabRPU);
    EXPECT_EQ(offered(), (std::vector<bool>{true, true, true, true, true}));
    w.Click("DisconnectButton");
    EXPECT_EQ(offered(), (std::vector<bool>{false, false, true, true, false}));
}

TEST(ServiceGroup, ComparingWithTheUnitShowsExactlyTheChangedModeAndSavesItAsText) {
    SimulatedWindow w;
    OnTheRelayPage(w);
    // The user puts relay 1 into "Тревога".
    QAbstractButton* alarm = w.window->ReleSettingsTabSh->Output(1).modeButtons->button(4);
    w.Click(alarm);
    ASSERT_TRUE(alarm->isChecked());
    const QString text = w.programDir.filePath(QStringLiteral("comparison.txt"));
    w.dialogs.SaveNextComparison();
    w.dialogs.QueueFileName(text);

    Choose(w.window->Commands()->CompareUnitAction);

    ASSERT_EQ(w.dialogs.Comparisons().size(), 1u);
    const Comparison& comparison = w.dialogs.Comparisons()[0];
    ASSERT_EQ(comparison.rows.size(), 1u);
    EXPECT_EQ(comparison.rows[0],
              (ComparisonRow{QStringLiteral("Реле №1"), QStringLiteral("Режим работы реле"),
                             QStringLiteral("Тревога"), QStringLiteral("Специальный")}));
    EXPECT_EQ(ReadLines(text).lines, ComparisonText(comparison));
    // Nothing in the window changed.
    EXPECT_TRUE(alarm->isChecked());
    EXPECT_EQ(w.window->MainPageC->currentWidget(), w.window->ReleSettingsTabSh);
    EXPECT_TRUE(w.window->Commands()->DisconnectButton->isEnabled());
}

TEST(ServiceGroup, TheReportIsSavedAsAPdfThatReadsAsTextAndIsPrinted) {
    SimulatedWindow w;
    OnTheRelayPage(w);
    const QString pdf = w.programDir.filePath(QStringLiteral("report.pdf"));
    w.dialogs.QueueFileName(pdf);

    Choose(w.window->Commands()->SaveReportAction);

    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "scripts/install-deps installs poppler-utils";
    QProcess process;
    process.start(tool,
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000));
    // Label and value are cells of their own: compare with single blanks.
    const QString shown =
        QString::fromUtf8(process.readAllStandardOutput())
            .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const char16_t* part :
         {u"Протокол пусконаладочных работ", u"Версия ПО: 10_4", u"Код конфигурации: 42",
          u"Режимы реле и выхода ОК", u"Специальный", u"Звуковой"})
        EXPECT_TRUE(shown.contains(QString::fromUtf16(part))) << shown.toStdString();
    EXPECT_TRUE(w.window->StatusText().contains(QStringLiteral("report.pdf")));

    w.dialogs.QueuePrintAnswer(true);
    Choose(w.window->Commands()->PrintReportAction);
    ASSERT_EQ(w.dialogs.PrintDialogs().size(), 1u);
    EXPECT_EQ(w.dialogs.PrintDialogs()[0], Text(msg::ReportTitle));
    EXPECT_TRUE(w.dialogs.PrintedPdf().startsWith("%PDF"));
    EXPECT_EQ(w.window->StatusText(), Text(msg::ReportPrinted));
}

TEST(CompareDialog, ShowsTheTableOrThatThereAreNoDifferences) {
    Comparison comparison;
    comparison.subject = QStringLiteral("S");
    comparison.firstName = QStringLiteral("A");
    comparison.secondName = QStringLiteral("B");
    const CompareDialog equal(comparison);
    EXPECT_TRUE(equal.DifferencesTable->isHidden());
    EXPECT_TRUE(equal.SummaryLabel->text().contains(QStringLiteral("Различий нет")));

    comparison.rows = {{QStringLiteral("Реле №1"), QStringLiteral("Инверсный режим"),
                        QStringLiteral("Нет"), QStringLiteral("Да")}};
    const CompareDialog differs(comparison);
    EXPECT_FALSE(differs.DifferencesTable->isHidden());
    ASSERT_EQ(differs.DifferencesTable->rowCount(), 1);
    ASSERT_EQ(differs.DifferencesTable->columnCount(), 4);
    EXPECT_EQ(differs.DifferencesTable->horizontalHeaderItem(2)->text(), QStringLiteral("A"));
    EXPECT_EQ(differs.DifferencesTable->item(0, 3)->text(), QStringLiteral("Да"));
    EXPECT_FALSE(differs.SaveTextButton->text().isEmpty());
}

} // namespace
} // namespace tunbox
