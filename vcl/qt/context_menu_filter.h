// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program shows no context menu. The toolkit's own widgets have menus of their own, in
// English (the scroll bars' "Scroll here, Top, …", an edit's "Undo, Cut, Copy, …"): every request
// for one, by the right mouse button or the keyboard's menu key, is taken here before any widget
// sees it, in the window and in the error box alike.

#include <QObject>

namespace vcl::detail {

class ContextMenuFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vcl::detail
