// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_window.h"

#include "focus_mark.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vcl::detail {

namespace {

// The top-level widget: a scroll area over the form's client area.
class TopLevelWidget : public QWidget {
public:
    explicit TopLevelWidget(std::function<void()> closed) : closed_(std::move(closed)) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        scrollArea_ = new QScrollArea;
        scrollArea_->setFrameShape(QFrame::NoFrame);
        scrollArea_->setWidgetResizable(true);
        // A click that reaches no control that takes the focus (a disabled button, the up-down,
        // a panel) leaves the focus where it is, rather than handing it to the scroll area.
        scrollArea_->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(scrollArea_);
        setFocusPolicy(Qt::NoFocus);
        // Mouse presses go straight to the widget under the pointer; the window sees them here.
        qApp->installEventFilter(this);
    }
    QScrollArea* ScrollArea() const { return scrollArea_; }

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
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        closed_();
    }

private:
    std::function<void()> closed_;
    QScrollArea* scrollArea_;
};

// The top-level widget, and the form's client area in its scroll area.
std::pair<QWidget*, QWidget*> MakeWidgets(TWinControl& form, std::function<void()> closed) {
    auto* window = new TopLevelWidget(std::move(closed));
    auto* client = new ContainerWidget(form);
    client->setFocusPolicy(Qt::NoFocus);
    window->ScrollArea()->setWidget(client);
    return {window, client};
}

}  // namespace

FormWindow::FormWindow(TWinControl& form, std::function<void()> closed)
    : FormWindow(form, MakeWidgets(form, std::move(closed))) {}

FormWindow::FormWindow(TWinControl& form, std::pair<QWidget*, QWidget*> widgets)
    : WidgetHost(form, widgets.first, widgets.second) {}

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
