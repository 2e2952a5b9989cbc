// Renders the main window in each of its states, the message boxes it shows,
// the language dialog, the comparison dialog and the report's first page to PNG
// files, offscreen: first in the program's own
// language into OUTDIR, then, when the English module lies beside the tool, in
// English into OUTDIR/en. Names restrict the pictures to those states:
//   tunbox-screenshots [--scale FACTOR] [--dark] OUTDIR [NAME...]
// --scale renders at a scale factor, as on a high-resolution screen, and --dark
// with the Fusion style and a dark palette; with either, only the main pictures
// unless names are given.
#include "DarkPalette.h"
#include "ScreenshotDialogs.h"
#include "ScreenshotStates.h"
#include "ServicePictures.h"

#include "app/AvailableLanguages.h"
#include "app/BuiltInMessages.h"
#include "app/LanguageState.h"
#include "app/MessageTable.h"
#include "app/ProgramPaths.h"
#include "app/Startup.h"
#include "link/SimulatedUnit.h"
#include "model/FactoryDefaults.h"
#include "model/MessageText.h"
#include "ui/MainWindow.h"
#include "ui/common/QtDialogs.h"
#include "ui/language/LanguageController.h"
#include "ui/language/LanguageDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <initializer_list>
#include <vector>

#include <cstring>

namespace {

// Message boxes as the window shows them, for a look at their texts: the
// caption's message, the text's message and the values it is filled with.
struct BoxPicture {
    const char* name;
    int caption;
    int text;
    std::initializer_list<QVariant> values;
    tunbox::MessageIcon icon;
    tunbox::MessageButtons buttons;
};

const BoxPicture BoxPictures[] = {
    {"90-box-exit-question",
     10013,
     10012,
     {},
     tunbox::MessageIcon::Question,
     tunbox::MessageButtons::YesNo},
    {"91-box-update-question",
     10013,
     10062,
     {},
     tunbox::MessageIcon::Question,
     tunbox::MessageButtons::YesNo},
    {"92-box-overwrite-question",
     10013,
     10042,
     {},
     tunbox::MessageIcon::Question,
     tunbox::MessageButtons::YesNo},
    // A write the unit holds otherwise than written (byte 5 of the settings).
    {"93-box-verification-mismatch",
     10001,
     10103,
     {QStringLiteral("@10104"), 5, 3, 4},
     tunbox::MessageIcon::Error,
     tunbox::MessageButtons::Ok},
    {"94-box-write-back-question",
     10013,
     10110,
     {QStringLiteral("@10105")},
     tunbox::MessageIcon::Question,
     tunbox::MessageButtons::YesNo},
    // A settings block whose byte 42 reads 255: the error, then the offer.
    {"95-box-bad-unit-data",
     10001,
     10112,
     {42, 255},
     tunbox::MessageIcon::Error,
     tunbox::MessageButtons::Ok},
    {"96-box-bad-data-offer",
     10013,
     10113,
     {},
     tunbox::MessageIcon::Question,
     tunbox::MessageButtons::YesNo},
    {"97-box-upload-without-copy",
     10013,
     10108,
     {QStringLiteral("@10084")},
     tunbox::MessageIcon::Error,
     tunbox::MessageButtons::YesNoDefaultNo},
};

// The text of a picture: its message filled with its values, where a value
// "@id" stands for the text of message id in the language shown.
QString BoxText(const BoxPicture& picture) {
    std::vector<QVariant> values;
    for (const QVariant& value : picture.values) {
        const QString text = value.toString();
        values.push_back(text.startsWith(u'@') ? QVariant(tunbox::Msg(text.mid(1).toInt()))
                                               : value);
    }
    QString result = tunbox::Msg(picture.text);
    switch (values.size()) {
    case 0:
        return result;
    case 1:
        return tunbox::FormatMessage(result, {values[0]});
    case 2:
        return tunbox::FormatMessage(result, {values[0], values[1]});
    default:
        return tunbox::FormatMessage(result, {values[0], values[1], values[2], values[3]});
    }
}

const char LanguageDialogPicture[] = "30-language-dialog";

// What the scaled and dark variants show: the welcome area, every page, the
// output "ОК" tab, the unit's details after connecting, a firmware file's
// details, the language dialog, a message box, and the comparison and exchange
// log windows.
const char* const MainPictures[] = {
    "01-welcome",
    "02-page-main",
    "03-page-backup",
    "04-page-rele-settings",
    "05-page-rpu-settings",
    "11-rpu-output3-defaults",
    "20-connected-main",
    "21-connected-rele-settings-read",
    "23-connected-backup-read",
    "25-connected-firmware-details",
    LanguageDialogPicture,
    "40-compare-dialog",
    "42-log-panel",
    "90-box-exit-question",
};

// The options before OUTDIR.
struct Variant {
    const char* scale = nullptr;
    bool dark = false;
    int firstArgument = 1;

    bool IsPlain() const { return scale == nullptr && !dark; }
};

// Reads the options; false on an unknown one or a missing factor.
bool ReadVariant(int argc, char** argv, Variant& variant) {
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--dark") == 0) {
            variant.dark = true;
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            variant.scale = argv[++i];
        } else {
            return false;
        }
    }
    variant.firstArgument = i;
    return true;
}

std::vector<std::uint8_t> FactorySettingsBytes() {
    const auto& defaults = tunbox::FactoryDefaults();
    return {defaults.begin(), defaults.end()};
}

class Renderer {
  public:
    Renderer(QStringList names, QTextStream& err) : names_(std::move(names)), err_(err) {}

    // Every picture asked for, in the language active now, into out.
    void RenderAll(const QDir& out) {
        if (!out.mkpath(QStringLiteral("."))) {
            err_ << "cannot create " << out.path() << '\n';
            ++failures_;
            return;
        }
        for (const tunbox::ScreenshotState& state : tunbox::ScreenshotStates()) {
            if (!Wanted(state.name))
                continue;
            tunbox::SimulatedUnit unit(104, FactorySettingsBytes());
            tunbox::ScreenshotDialogs dialogs;
            for (const QString& file : state.chosenFiles)
                dialogs.QueueFileName(QDir(programDir_.path()).filePath(file));
            tunbox::MainWindow window(tunbox::WindowServices{unit, dialogs, programDir_.path()});
            window.show();
            state.prepare(window);
            Save(window, out, state.name);
        }
        for (const BoxPicture& picture : BoxPictures) {
            if (!Wanted(QString::fromLatin1(picture.name)))
                continue;
            const auto box =
                tunbox::MakeMessageBox(nullptr, tunbox::Msg(picture.caption), BoxText(picture),
                                       picture.icon, picture.buttons);
            Save(*box, out, QString::fromLatin1(picture.name));
        }
        if (Wanted(QString::fromLatin1(LanguageDialogPicture))) {
            tunbox::LanguageDialog dialog(tunbox::DialogRequest(
                tunbox::LanguageChoices(QString::fromLatin1(tunbox::BuiltInLanguage))));
            Save(dialog, out, QString::fromLatin1(LanguageDialogPicture));
        }
        tunbox::RenderServicePictures(
            {[this](const QString& name) { return Wanted(name); },
             [this, &out](QWidget& widget, const QString& name) { Save(widget, out, name); },
             [&out](const QString& name) { return out.filePath(name + QStringLiteral(".png")); },
             [this](const QString& problem) {
                 err_ << problem << '\n';
                 ++failures_;
             }},
            programDir_.path());
    }

    int Failures() const { return failures_; }

  private:
    bool Wanted(const QString& name) const { return names_.isEmpty() || names_.contains(name); }

    void Save(QWidget& widget, const QDir& out, const QString& name) {
        widget.show();
        QApplication::processEvents();
        const QString file = out.filePath(name + QStringLiteral(".png"));
        if (widget.grab().save(file)) {
            QTextStream(stdout) << file << '\n';
        } else {
            err_ << "cannot write " << file << '\n';
            ++failures_;
        }
    }

    QStringList names_;
    QTextStream& err_;
    int failures_ = 0;
    // The window makes its folders in the program folder; keep them out of the build.
    QTemporaryDir programDir_;
};

// Makes code the language as the program's start-up would with it in its settings file.
void Activate(const tunbox::ProgramPaths& paths, const QString& code) {
    tunbox::SetDefaultLocaleReg(paths.executable, code);
    tunbox::ActivateLanguage(code);
}

} // namespace

int main(int argc, char** argv) {
    Variant variant;
    const bool known = ReadVariant(argc, argv, variant);
    // The scale factor counts only when set before the application starts.
    if (variant.scale != nullptr)
        qputenv("QT_SCALE_FACTOR", variant.scale);
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (!known || variant.firstArgument >= argc) {
        err << "usage: tunbox-screenshots [--scale FACTOR] [--dark] OUTDIR [NAME...]\n";
        return 2;
    }
    if (variant.dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(tunbox::DarkPalette());
    }
    const QDir out(QString::fromLocal8Bit(argv[variant.firstArgument]));
    QStringList names;
    for (int i = variant.firstArgument + 1; i < argc; ++i)
        names.append(QString::fromLocal8Bit(argv[i]));
    if (names.isEmpty() && !variant.IsPlain()) {
        for (const char* name : MainPictures)
            names.append(QString::fromLatin1(name));
    }

    // The program as if it stood beside the tool, where the build puts the
    // language modules; its language choice goes to a store of its own, so the
    // user's choice is never touched.
    QTemporaryDir store;
    tunbox::ProgramPaths paths;
    paths.executable =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tunbox-rpu-klt"));
    paths.languageStore = store.filePath(QStringLiteral("languages.conf"));
    tunbox::SetProgramPaths(paths);

    Renderer renderer(names, err);
    Activate(paths, QString::fromLatin1(tunbox::BuiltInLanguage));
    renderer.RenderAll(out);

    const QString english = QStringLiteral("EN");
    if (QFileInfo(paths.WithExtension(english)).isFile()) {
        Activate(paths, english);
        if (tunbox::ActiveResourceExtension() != english) {
            err << "cannot load " << paths.WithExtension(english) << '\n';
            return 1;
        }
        renderer.RenderAll(QDir(out.filePath(QStringLiteral("en"))));
    }
    return renderer.Failures() == 0 ? 0 : 1;
}
