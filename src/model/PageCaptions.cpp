#include "model/PageCaptions.h"

namespace tunbox {

// Looks the source text up in the one context shared by both settings pages.
QString SettingsText(const char* source) {
    return QCoreApplication::translate(SettingsPagesContext, source);
}

QString OutputTitle(int output) {
    // Output 3 has a caption of its own; any other number fills the relay caption, e.g. 2 gives
    // "Реле №2".
    return output == 3
               ? SettingsText(QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Выход ОК №1"))
               : SettingsText(QT_TRANSLATE_NOOP("tunbox::SettingsPages", "Реле №%1")).arg(output);
}

} // namespace tunbox
