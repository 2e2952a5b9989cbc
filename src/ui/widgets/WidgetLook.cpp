/*
 * Small helpers for the look of the window's controls: the window font, accessible names taken
 * from captions, caption/value label rows, font changes, and text colours that stay readable.
 * SetTextColor stores the designed colour in a dynamic property and gives the widget one
 * TextColorKeeper child. That keeper recomputes the shown colour with ReadableOn now and on every
 * later palette change. ReadableOn leaves a colour alone unless the background is dark and the
 * contrast too low.
 */
#include "ui/widgets/WidgetLook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace tunbox {
namespace {

// The designed text colour of a widget, kept as a property for TextColorKeeper.
constexpr char TextColorProperty[] = "tunboxTextColor";

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(const QColor& color) {
    // Turns a 0..1 sRGB channel into linear light: a straight line at or below 0.04045 and a 2.4
    // power curve above it.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// Below this luminance a background counts as dark (mid grey is about 0.18).
constexpr double DarkBackground = 0.18;
constexpr double ReadableContrast = 4.5;

// Shows a widget's designed text colour as ReadableOn its background, again
// whenever the palette it inherits changes.
class TextColorKeeper : public QObject {
  public:
    // The keeper is a child of the widget, so it is destroyed with the widget, and SetTextColor
    // can find it among the children.
    explicit TextColorKeeper(QWidget* widget) : QObject(widget), widget_(widget) {
        widget->installEventFilter(this);
    }

    void Apply() {
        const QColor designed = widget_->property(TextColorProperty).value<QColor>();
        // The Window colour of the widget's own palette stands for its background.
        const QColor shown = ReadableOn(designed, widget_->palette().color(QPalette::Window));
        QPalette palette = widget_->palette();
        // All three colour groups get the colour, so a disabled control keeps it too.
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(group, role, shown);
        }
        // setPalette sends a PaletteChange to this same widget. The flag stops the filter from
        // calling Apply again for that event.
        applying_ = true;
        widget_->setPalette(palette);
        applying_ = false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only palette changes from outside trigger Apply. The event is always passed on, never
        // consumed.
        if (event->type() == QEvent::PaletteChange && !applying_)
            Apply();
        return QObject::eventFilter(watched, event);
    }

  private:
    QWidget* widget_;
    bool applying_ = false;
};

} // namespace

QFont WindowFont() {
    // A pixel size lets EnlargeFont grow fonts built from this one; it would leave a point-sized
    // font unchanged.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

QString AccessibleFromCaption(const QString& caption) {
    // Example: "  Port: " gives "Port". Only one trailing colon is removed, and the blanks before
    // it are trimmed afterwards.
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name.trimmed();
}

void SetCaptionNames(QWidget* widget, const QString& caption, const QString& hint) {
    widget->setAccessibleName(AccessibleFromCaption(caption));
    if (!hint.isEmpty()) {
        widget->setToolTip(hint);
        widget->setAccessibleDescription(hint);
    }
}

void AddLabelPair(QGridLayout* grid, int row, QLabel* caption, QLabel* value) {
    caption->setTextFormat(Qt::PlainText);
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(caption, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(value, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
}

void SetPairCaption(QLabel* caption, QLabel* value, const QString& text) {
    caption->setText(text);
    caption->setAccessibleName(AccessibleFromCaption(text));
    // The value label gets the caption plus a translated suffix as its name, so assistive tools
    // can tell the value from its caption.
    value->setAccessibleName(QCoreApplication::translate("tunbox::WidgetLook", "%1 — значение")
                                 .arg(AccessibleFromCaption(text)));
}

void MakeBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void MakeUnderlined(QWidget* widget) {
    QFont font = widget->font();
    font.setUnderline(true);
    widget->setFont(font);
}

void EnlargeFont(QWidget* widget, int pixels) {
    QFont font = widget->font();
    // A point-sized font reports a pixel size of -1 and keeps its size.
    if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + pixels);
    widget->setFont(font);
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    // Example: black on white gives (1 + 0.05) / (0 + 0.05) = 21. Swapping a and b gives the same
    // result.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableOn(const QColor& color, const QColor& background) {
    // On a light background, or when the contrast already reaches 4.5, the colour comes back
    // unchanged.
    if (Luminance(background) >= DarkBackground ||
        ContrastRatio(color, background) >= ReadableContrast)
        return color;
    // Mix in white in steps of a twentieth until the text stands out.
    constexpr int Steps = 20;
    // Steps 1 to 19 try 5% to 95% white, and the first mix reaching the ratio is returned. If none
    // reaches it, the result is pure white.
    for (int step = 1; step < Steps; ++step) {
        const double white = static_cast<double>(step) / Steps;
        const auto mixed = [white](int channel) {
            // Each channel moves toward 255 by the white share. A channel of 128 at 0.5 becomes
            // 128 + 127·0.5 = 191.5, which lround makes 192.
            return static_cast<int>(std::lround(channel + (255 - channel) * white));
        };
        const QColor lighter(mixed(color.red()), mixed(color.green()), mixed(color.blue()));
        if (ContrastRatio(lighter, background) >= ReadableContrast)
            return lighter;
    }
    return QColor(Qt::white);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    widget->setProperty(TextColorProperty, color);
    TextColorKeeper* keeper = nullptr;
    // An existing keeper is reused, so calling this again adds no second event filter and only
    // updates the property.
    for (QObject* child : widget->children()) {
        if (auto* existing = dynamic_cast<TextColorKeeper*>(child))
            keeper = existing;
    }
    if (keeper == nullptr)
        keeper = new TextColorKeeper(widget);
    // The colour is applied now, not only at the next palette change.
    keeper->Apply();
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace tunbox
