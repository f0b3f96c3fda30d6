/*
 * Builds a bottom-aligned status bar, 19 high, over a QStatusBar whose size grip is switched on.
 */
#include "status_bar.h"

#include "widget_host.h"

#include <QStatusBar>

namespace vcl {

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
    auto* widget = new QStatusBar;
    widget->setSizeGripEnabled(true);
    Attach(std::make_unique<detail::WidgetHost>(*this, widget));
    SetBounds(0, 0, 0, 19);
    SetAlign(TAlign::alBottom);
}

}  // namespace vcl
