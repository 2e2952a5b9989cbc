#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tunbox {

// The pictures of the service commands, made on a window over a simulated
// 10_4 unit as a user makes them: the comparison dialog after relay 1 was put
// into "Тревога" and relay 2's close time changed on the relay page
// ("40-compare-dialog"), and the first page of the commissioning report of that
// unit, rendered from its PDF with poppler's pdftoppm ("41-report-page1"), and
// the exchange log's window with some entries in detail ("42-log-panel").
struct ServicePictures {
    // Whether a picture of that name is wanted.
    std::function<bool(const QString& name)> wanted;
    // Saves a widget as <name>.png.
    std::function<void(QWidget& widget, const QString& name)> save;
    // Where the report's page goes: <name>.png in the output folder.
    std::function<QString(const QString& name)> pngPath;
    // Reports a picture that could not be made.
    std::function<void(const QString& problem)> fail;
};

void RenderServicePictures(const ServicePictures& pictures, const QString& programDir);

} // namespace tunbox
