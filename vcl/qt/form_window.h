// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of a form, private to vcl/*.cpp: a top-level window with a scroll area over
// the form's controls and, below it along the window's bottom edge, the controls aligned to the
// bottom (the status bar), which never scroll; placed on the screen where it fits, and the focus
// mark the window shows once a key moved the focus.

#include "widget_host.h"

#include <utility>

namespace vcl {

class TForm;

namespace detail {

class FormWindow : public WidgetHost {
public:
    explicit FormWindow(TWinControl& form);

    void SetGeometry(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void MarkFocus() override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const char* const* xpm, std::span<const TIconPicture> larger) override;
    void SetClientSize(int width, int height) override;
    void SetScrollRange(int width, int height) override;
    void Close() override;
    // The client area is the window's inside, the scroll area's and the bottom strip's together.
    int ClientWidth() const override;
    int ClientHeight() const override;
    QWidget* ClientFor(const TWinControl& child) const override;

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
