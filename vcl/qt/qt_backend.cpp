// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_backend.h"

#include "accessible_events.h"
#include "button_window.h"
#include "edit_window.h"
#include "form_window.h"
#include "qt_graphics.h"
#include "qt_session.h"
#include "radio_items.h"
#include "status_bar_widget.h"
#include "up_down_widget.h"
#include "vcl/button.h"
#include "widget_host.h"

#include <QAccessible>
#include <QTimer>

#include <utility>

namespace vcl {

namespace detail {

namespace {

// A single-shot QTimer: it fires from the event loop, between two input events.
class QtTimer : public backend::Timer {
public:
    explicit QtTimer(std::function<void()> elapsed) {
        // After one Start the callback runs at most once; a further run needs another Start.
        timer_.setSingleShot(true);
        // The connection has no receiver object, so it lasts as long as timer_ does: destroying
        // the QtTimer ends it, and a timeout still pending then never reaches elapsed.
        QObject::connect(&timer_, &QTimer::timeout, std::move(elapsed));
    }
    // On a timer already running this begins the wait anew: Start(500) and, 300 ms later,
    // Start(500) again give one call, about 800 ms after the first.
    void Start(int ms) override { timer_.start(ms); }
    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

}  // namespace

// QtCanvas::TextOut and ToQFont take a font's loaded form back as a QtFont, so this must create no
// other class.
std::unique_ptr<backend::LoadedFont> QtBackend::LoadFont(const backend::FontRequest& request) {
    return std::make_unique<QtFont>(request);
}

std::unique_ptr<backend::Timer> QtBackend::CreateTimer(std::function<void()> elapsed) {
    return std::make_unique<QtTimer>(std::move(elapsed));
}

// Container is the one kind that leaves the switch by break; the others return from their case. A
// kind added without a case would also end in the plain container at the bottom.
std::unique_ptr<backend::NativeWindow> QtBackend::CreateWindow(backend::WindowKind kind, TWinControl& control) {
    switch (kind) {
    case backend::WindowKind::RadioGroup: return std::make_unique<RadioItemsWindow>(control);
    case backend::WindowKind::Form: return std::make_unique<FormWindow>(control);
    case backend::WindowKind::Container: break;
    case backend::WindowKind::StatusBar: return std::make_unique<WidgetHost>(control, new StatusBarWidget(control));
    case backend::WindowKind::Edit: return std::make_unique<EditWindow>(control);
    // Only a button and an up-down ask for these kinds.
    case backend::WindowKind::PushButton: return std::make_unique<ButtonWindow>(static_cast<TButton&>(control));
    case backend::WindowKind::UpDown:
        return std::make_unique<WidgetHost>(control, new UpDownWidget(static_cast<TUpDown&>(control)));
    }
    return std::make_unique<WidgetHost>(control, new ContainerWidget(control));
}

void QtBackend::VisibilityChanged(const TControl& control) { AccessibleVisibilityChanged(control); }
void QtBackend::CaptionChanged(const TControl& control, const std::string& before) {
    AccessibleCaptionChanged(control, before);
}
void QtBackend::BrushChanged(const TControl& control) { AccessibleBrushChanged(control); }
void QtBackend::FocusLeft(const TForm& form) { AccessibleFocusLeft(form); }
void QtBackend::ControlDestroyed(const TControl& control) { AccessibleControlDestroyed(control); }

void QtBackend::PositionChanged(const TUpDown& upDown) { AccessibleValueChanged(upDown); }

void QtBackend::Announce(const TForm& form, std::string text) { AccessibleAnnounce(form, std::move(text)); }
bool QtBackend::ReaderListening() const { return QAccessible::isActive(); }
// Has to come before the first window: QtSession's constructor obtains the QApplication if there
// is none yet, and Qt cannot build a widget without one.
std::unique_ptr<backend::Session> QtBackend::StartSession(int argc, char** argv, TDisplayFailureWording word) {
    return std::make_unique<QtSession>(argc, argv, word);
}

}  // namespace detail

backend::Backend& backend::TheBackend() {
    // Built at the first call, so other files' static initialisers can already use it. It has no
    // data members; state lives in the objects it hands out.
    static detail::QtBackend qt;
    return qt;
}

}  // namespace vcl
