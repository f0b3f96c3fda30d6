// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of a form, private to vcl/*.cpp: a top-level window with a scroll area over
// the form's client area, and the focus mark the window shows once a key moved the focus.

#include "widget_host.h"

#include <functional>
#include <utility>

namespace vcl {

class TForm;

namespace detail {

class FormWindow : public WidgetHost {
public:
    // closed runs when the window is closed, by the program or the desktop.
    FormWindow(TWinControl& form, std::function<void()> closed);

    void MarkFocus() override;

private:
    // The top-level widget and the client area in its scroll area.
    FormWindow(TWinControl& form, std::pair<QWidget*, QWidget*> widgets);
};

// The form whose window holds this widget, or nullptr.
TForm* FormOf(const QWidget* widget);
// After the focus moved from old to now (either may be nullptr): tells the forms, whose buttons'
// frames that mark the button Enter would click change with it.
void RepaintEnterFrames(QWidget* old, QWidget* now);

}  // namespace detail
}  // namespace vcl
