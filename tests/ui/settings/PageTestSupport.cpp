/*
 * Measures the size the relay settings page takes in a shown window with its tab visible and
 * active. The size is measured once and cached in a function-local static, so later calls build no
 * second window.
 */
#include "PageTestSupport.h"

#include "support/WindowUnderTest.h"
#include "ui/common/PageControl.h"
#include "ui/settings/SettingsPages.h"

namespace tunbox::pagetest {

QSize WindowPageArea() {
    static const QSize area = [] {
        WindowUnderTest w;
        w.window->show();
        w.window->MainPageC->SetTabShown(w.window->ReleSettingsTabSh, true);
        w.window->MainPageC->SetActivePage(w.window->ReleSettingsTabSh);
        w.window->MainPageC->show();
        QApplication::processEvents();
        return w.window->ReleSettingsTabSh->size();
    }();
    return area;
}

} // namespace tunbox::pagetest
