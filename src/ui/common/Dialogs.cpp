/*
 * Default answers for dialogs that cannot ask: the language choice returns nothing, a comparison
 * shows nothing, and printing reports failure.
 */
#include "ui/common/Dialogs.h"

namespace tunbox {

std::optional<int> Dialogs::ChooseLanguage(const LanguageDialogRequest& /*request*/) {
    return std::nullopt;
}

void Dialogs::ShowComparison(const Comparison& /*comparison*/,
                             const std::function<void()>& /*saveAsText*/) {}

bool Dialogs::PrintDocument(const QString& /*title*/,
                            const std::function<void(QPagedPaintDevice&)>& /*paint*/) {
    return false;
}

} // namespace tunbox
