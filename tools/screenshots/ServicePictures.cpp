/*
 * Makes the service-command pictures: the exchange log window, the comparison dialog and the
 * report's first page. Each group builds its own simulated unit and main window, connects in Rtr
 * mode and enters the relay page, so the log picture's detail setting and entries stay apart from
 * the other two. The report is written as a PDF into a temporary folder and then rasterised by
 * pdftoppm. The ServicePictures callbacks choose the pictures, save widgets, give PNG paths and
 * collect failures.
 */
#include "ServicePictures.h"

#include "ScreenshotDialogs.h"

#include "link/SimulatedUnit.h"
#include "model/FactoryDefaults.h"
#include "model/SettingsPageModel.h"
#include "report/ReportDocument.h"
#include "session/ExchangeLog.h"
#include "session/Session.h"
#include "ui/MainWindow.h"
#include "ui/log/LogController.h"
#include "ui/log/LogPanel.h"
#include "ui/service/CompareDialog.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>

namespace tunbox {
namespace {

constexpr char ComparePicture[] = "40-compare-dialog";
constexpr char ReportPicture[] = "41-report-page1";
constexpr char LogPicture[] = "42-log-panel";

std::vector<std::uint8_t> FactorySettingsBytes() {
    const auto& defaults = FactoryDefaults();
    return {defaults.begin(), defaults.end()};
}

// The first page of the PDF at pdf as the PNG file png.
bool RenderFirstPage(const QString& pdf, const QString& png, QString& problem) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        problem = QStringLiteral("pdftoppm missing (poppler-utils)");
        return false;
    }
    // pdftoppm appends ".png" to the name it is given.
    QString stem = png;
    // Drops the last four characters, so png must end in ".png": "out/41-report-page1.png" becomes
    // "out/41-report-page1", and pdftoppm writes that stem plus ".png".
    stem.chop(4);
    QProcess process;
    // Renders at 80 dpi, from page 1 to page 1, and -singlefile leaves the page number out of the
    // output name.
    process.start(tool, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem});
    // Waits up to 60 seconds; a timeout or a nonzero exit makes the tool's stderr the problem
    // text.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        problem = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    // A clean exit still counts as failure unless the PNG exists.
    return QFile::exists(png);
}

} // namespace

// The exchange log's window after connecting and, with the detail switched
// on, reading the relay page's settings.
void RenderLogPicture(const ServicePictures& pictures, const QString& programDir) {
    SimulatedUnit unit(104, FactorySettingsBytes());
    ScreenshotDialogs dialogs;
    MainWindow window(WindowServices{unit, dialogs, programDir});
    Session& session = window.Session();
    session.Connect();
    session.ChooseOperatingMode(OperatingMode::Rtr);
    // The detail check is switched on before the page is entered, so the settings read on entry is
    // logged in detail.
    window.LogWindow()->LogDetailCheck->setChecked(true);
    session.EnterPage(Page::ReleSettings);
    window.LogView().ShowPanel();
    // Moves the cursor to the start so the picture shows the first entries.
    window.LogWindow()->LogText->moveCursor(QTextCursor::Start);
    pictures.save(*window.LogWindow(), QString::fromLatin1(LogPicture));
}

void RenderServicePictures(const ServicePictures& pictures, const QString& programDir) {
    if (pictures.wanted(QString::fromLatin1(LogPicture)))
        RenderLogPicture(pictures, programDir);
    const bool compare = pictures.wanted(QString::fromLatin1(ComparePicture));
    const bool report = pictures.wanted(QString::fromLatin1(ReportPicture));
    // With neither picture wanted, no window or unit is built.
    if (!compare && !report)
        return;
    SimulatedUnit unit(104, FactorySettingsBytes());
    ScreenshotDialogs dialogs;
    MainWindow window(WindowServices{unit, dialogs, programDir});
    Session& session = window.Session();
    session.Connect();
    session.ChooseOperatingMode(OperatingMode::Rtr);
    session.EnterPage(Page::ReleSettings);

    if (report) {
        // The folder and the PDF are deleted at the end of this block, so rendering must happen
        // inside it.
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // Queued before SaveReport, so the queued name is the file the report is written to.
        dialogs.QueueFileName(pdf);
        session.SaveReport([](const CommissioningReport& r, const QString& path) {
            return WriteReportPdf(r, path);
        });
        QString problem;
        const QString png = pictures.pngPath(QString::fromLatin1(ReportPicture));
        if (!RenderFirstPage(pdf, png, problem))
            pictures.fail(QStringLiteral("cannot render %1: %2").arg(png, problem));
    }
    if (compare) {
        SettingsPageModel& page = session.PageModel(Page::ReleSettings);
        // These edits make the page differ from the unit, so the comparison has differences to
        // show.
        page.SetMode(1, ModeAlarm);
        page.SetListIndex(2, OptionList::TimeZmk, 20);
        const ComparisonResult result = session.CompareWithUnit();
        if (!result.comparison) {
            pictures.fail(QStringLiteral("the comparison with the simulated unit failed"));
            return;
        }
        CompareDialog dialog(*result.comparison);
        pictures.save(dialog, QString::fromLatin1(ComparePicture));
    }
}

} // namespace tunbox
