// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_window.h"

#include "accessible_events.h"
#include "focus_mark.h"
#include "qt_values.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

namespace vcl::detail {

namespace {

// The top-level widget: a scroll area over the form's controls, and below it the strip of the
// controls aligned to the bottom. Those are children of this widget itself, placed by the form
// in its client area, which is this widget's inside: they stay along the bottom edge over the
// whole width, with the status bar's size grip in the bottom-right corner, however small the
// window and wherever its view is scrolled to.
class TopLevelWidget : public QWidget {
public:
    explicit TopLevelWidget(TWinControl& form) : form_(form) {
        scrollArea_ = new QScrollArea(this);
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setWidgetResizable(true);
        // A click that reaches no control that takes the focus (a disabled button, the up-down,
        // a panel) leaves the focus where it is, rather than handing it to the scroll area.
        scrollArea_->setFocusPolicy(Qt::TabFocus);
        setFocusPolicy(Qt::NoFocus);
        // Mouse presses go straight to the widget under the pointer; the window sees them here.
        qApp->installEventFilter(this);
    }
    QScrollArea* ScrollArea() const { return scrollArea_; }

    // The form aligns its bottom controls to this widget's inside; the view takes the rest.
    void LayOut() {
        HostOf(form_).Realign();
        scrollArea_->setGeometry(0, 0, width(), std::max(0, height() - backend::BottomStrip(form_)));
    }

    // Qt's own record that the keyboard moved the focus in this window; the style draws its
    // focus looks from it too, so it is the one place the state is kept.
    bool FocusMarked() const { return testAttribute(Qt::WA_KeyboardFocusChange); }
    void SetFocusMarked(bool marked) {
        if (marked == FocusMarked()) return;
        setAttribute(Qt::WA_KeyboardFocusChange, marked);
        if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == this) focus->update();
    }

protected:
    // A mouse press anywhere in the window puts the focus mark away until a key moves the focus
    // again, as a browser shows focus only where it came from the keyboard: the pointer's user
    // sees where the click went, and the window then looks as it does for someone who only
    // ever used the mouse, whatever keys came before (without this, Qt would keep its record
    // and the style would frame a clicked position button in blue). This holds also for a press
    // that leaves the focus where it is (on the focused button itself, a panel, a disabled
    // control): one rule, and the next Tab or arrow key shows the mark again.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this)
                SetFocusMarked(false);
        return false;
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        LayOut();
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        detail::AccessibleClosing(*form_.AsForm());
        backend::FormClosed(*form_.AsForm());
    }

private:
    TWinControl& form_;
    QScrollArea* scrollArea_;
};

// The top-level widget, and the form's client area in its scroll area.
std::pair<QWidget*, QWidget*> MakeWidgets(TWinControl& form) {
    auto* window = new TopLevelWidget(form);
    auto* client = new ContainerWidget(form);
    client->setFocusPolicy(Qt::NoFocus);
    window->ScrollArea()->setWidget(client);
    return {window, client};
}

// The window's outer rectangle on the screen, fitted to the available area of the screen it lies
// on (see backend::FitOnScreen). The screen is one of the desktop the program was started
// on (the display's default screen, :N.0 or the one DISPLAY names): of its monitors, the one at
// the designed place, or else the default one; the window is put on it. A display of several X
// screens has one desktop per screen, each with coordinates of its own, so the designed place
// must not pick a screen of another desktop, as the toolkit's lookup by point would.
QRect PlaceOnScreen(QWidget& window, const QRect& designed) {
    QScreen* home = QGuiApplication::primaryScreen();
    if (!home) return designed;
    QScreen* screen = home->virtualSiblingAt(designed.topLeft());
    if (!screen) screen = home;
    window.setScreen(screen);
    const QRect area = screen->availableGeometry();
    const TRect placed = backend::FitOnScreen({designed.left(), designed.top(), designed.left() + designed.width(),
                                               designed.top() + designed.height()},
                                              {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()});
    return {placed.Left, placed.Top, placed.Width(), placed.Height()};
}

}  // namespace

FormWindow::FormWindow(TWinControl& form) : FormWindow(form, MakeWidgets(form)) {}

FormWindow::FormWindow(TWinControl& form, std::pair<QWidget*, QWidget*> widgets)
    : WidgetHost(form, widgets.first, widgets.second) {}

// Only the place: the window's size is that of its client area and its frame (SetClientSize).
void FormWindow::SetGeometry(int left, int top, int, int) { Widget()->move(left, top); }

void FormWindow::SetVisible(bool visible) {
    QWidget* window = Widget();
    if (!visible) {
        window->hide();
        return;
    }
    // The frame and title bar take the difference between the outer and the client size.
    const TWinControl& form = Control();
    const QRect designed(form.Left(), form.Top(), form.Width(), form.Height());
    const QRect placed = PlaceOnScreen(*window, designed);
    if (placed != designed)
        window->resize(window->width() - (designed.width() - placed.width()),
                       window->height() - (designed.height() - placed.height()));
    window->move(placed.topLeft());
    window->showNormal();
    window->activateWindow();
}

void FormWindow::SetTitle(const std::string& title) { Widget()->setWindowTitle(ToQString(title)); }

void FormWindow::SetIcon(const char* const* xpm, std::span<const TIconPicture> larger) {
    Widget()->setWindowIcon(ToQIcon(xpm, larger));
}

void FormWindow::SetClientSize(int width, int height) { Widget()->resize(width, height); }

// The range includes the bottom strip, which lies outside the view.
void FormWindow::SetScrollRange(int width, int height) {
    Client()->setMinimumSize(width, std::max(0, height - backend::BottomStrip(Control())));
    static_cast<TopLevelWidget*>(Widget())->LayOut();  // made above
}

int FormWindow::ClientWidth() const { return Widget()->width(); }
int FormWindow::ClientHeight() const { return Widget()->height(); }

QWidget* FormWindow::ClientFor(const TWinControl& child) const {
    return child.Align() == TAlign::alBottom ? Widget() : Client();
}

void FormWindow::Close() { Widget()->close(); }

// A key that moves the focus shows the focus mark from now on.
void FormWindow::MarkFocus() { static_cast<TopLevelWidget*>(Widget())->SetFocusMarked(true); }  // made above

bool ShowsFocusMark(const QWidget& widget) {
    const auto* window = dynamic_cast<const TopLevelWidget*>(widget.window());
    return window && window->FocusMarked() && widget.hasFocus();
}

TForm* FormOf(const QWidget* widget) {
    TWinControl* control = widget ? WidgetHost::ControlOf(widget->window()) : nullptr;
    return control ? control->AsForm() : nullptr;
}

void RepaintEnterFrames(QWidget* old, QWidget* now) {
    backend::FocusMoved(FormOf(old), WidgetHost::ControlOf(old), FormOf(now), WidgetHost::ControlOf(now));
}

}  // namespace vcl::detail
