// SPDX-License-Identifier: GPL-3.0-or-later
#include "context_menu_filter.h"

#include <QEvent>

namespace vcl::detail {

// Stops a context-menu event by returning true, which ends its delivery; other events pass
// through.
bool ContextMenuFilter::eventFilter(QObject*, QEvent* event) { return event->type() == QEvent::ContextMenu; }

}  // namespace vcl::detail
