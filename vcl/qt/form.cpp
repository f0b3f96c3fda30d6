// SPDX-License-Identifier: GPL-3.0-or-later
// The form's members that place and show its window on the desktop.
#include "vcl/form.h"

#include "form_window.h"
#include "handler_call.h"
#include "qt_values.h"
#include "vcl/application.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace vcl {

namespace {

// The window's outer rectangle on the screen: the designed one when it fits the available area
// of the screen it lies on, else moved and shrunk to fit that area, so that every control stays
// reachable through the scroll bars.
QRect PlaceOnScreen(const QRect& designed) {
    const QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return designed;
    const QRect area = screen->availableGeometry();
    if (area.contains(designed)) return designed;
    const int width = std::min(designed.width(), area.width());
    const int height = std::min(designed.height(), area.height());
    const int left = std::clamp(designed.left(), area.left(), area.left() + area.width() - width);
    const int top = std::clamp(designed.top(), area.top(), area.top() + area.height() - height);
    return {left, top, width, height};
}

}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
    // Closing the main form ends the program.
    Attach(std::make_unique<detail::FormWindow>(*this, [this] {
        if (Application && Application->MainForm() == this) Application->Terminate();
    }));
    SetVisible(false);
    brush_.SetColor(Color());
    brush_.OnChange = [this] { detail::HostOf(*this).Client()->update(); };
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    detail::HostOf(*this).Widget()->setWindowTitle(detail::ToQString(caption));
}

void TForm::SetClientSize(int width, int height) { detail::HostOf(*this).Widget()->resize(width, height); }

void TForm::SetIcon(const char* const* xpm, TLargerIcons larger) {
    detail::HostOf(*this).Widget()->setWindowIcon(detail::ToQIcon(xpm, larger));
}

void TForm::Show() {
    UpdateScrollRange();
    SetVisible(true);
}

void TForm::Close() { detail::HostOf(*this).Widget()->close(); }

void TForm::DoCreate() {
    detail::Invoke([this] {
        if (OnCreate) OnCreate(this);
    });
}

// The client area never shrinks below the extent of the controls; the scroll area shows
// scroll bars instead. Controls aligned to the bottom add their height below that extent.
void TForm::UpdateScrollRange() {
    int right = 0, bottom = 0, aligned = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (!child->Visible()) continue;
        if (child->Align() == TAlign::alBottom) {
            aligned += child->Height();
            continue;
        }
        right = std::max(right, child->Left() + child->Width());
        bottom = std::max(bottom, child->Top() + child->Height());
    }
    detail::HostOf(*this).Client()->setMinimumSize(right, bottom + aligned);
}

void TForm::VisibleChanged() {
    QWidget* window = detail::HostOf(*this).Widget();
    if (!Visible()) {
        window->hide();
        return;
    }
    // The frame and title bar take the difference between the outer and the client size.
    const QRect designed(Left(), Top(), Width(), Height());
    const QRect placed = PlaceOnScreen(designed);
    if (placed != designed)
        window->resize(window->width() - (designed.width() - placed.width()),
                       window->height() - (designed.height() - placed.height()));
    window->move(placed.topLeft());
    window->showNormal();
    window->activateWindow();
}

void TForm::BoundsChanged() { detail::HostOf(*this).Widget()->move(Left(), Top()); }

}  // namespace vcl
