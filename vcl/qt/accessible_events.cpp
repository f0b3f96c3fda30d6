// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_events.h"

#include "accessible_objects.h"
#include "vcl/accessibility.h"
#include "vcl/backend.h"
#include "vcl/form.h"
#include "qt_values.h"
#include "vcl/up_down.h"
#include "widget_host.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace vcl {

namespace {

using backend::Described;

// The caption a control shows, as a screen reader should speak it.
std::string CaptionOf(const TControl& control) { return control.AccessibleCaption(); }

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// Tells the screen reader the object's new description. Qt 6.4's bridge sends a changed
// description as an object reference where the text belongs, and Orca has nothing to speak; so
// the signal goes out here with the text, on the bridge's own connection to the accessibility bus
// and for the object's path as the bridge names it. Without that connection nothing is sent.
void SendDescription(QAccessibleInterface* iface, const QString& text) {
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!iface || !bus.isConnected()) return;
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    bus.send(signal);
}

// What an event changed, told once it has been handled: the changed descriptions the core
// decides on (backend::TakeChangedDescriptions), then the news.
struct Pending {
    std::vector<std::pair<const TForm*, std::string>> news;
    bool scheduled = false;
};

Pending& Pend() {
    // Never destroyed, as the widget hosts: a control that outlives main() still takes its
    // entries out.
    static auto& pending = *new Pending;
    return pending;
}

// The object where the keyboard is in the form: its focused control's, or the form's own.
QAccessibleInterface* KeyboardPlace(const TForm& form) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == detail::HostOf(form).Widget()->window()) return QAccessible::queryAccessibleInterface(focus);
    return detail::AccessibleOf(form);
}

void Flush() {
    Pending& pending = Pend();
    pending.scheduled = false;
    for (const backend::ToldDescription& told : backend::TakeChangedDescriptions()) {
        // A step's news still waiting is older than the change: said first.
        if (auto held = backend::TakeHeldStepNews(); held && told.Control->ParentForm())
            SendDescription(KeyboardPlace(*told.Control->ParentForm()), detail::ToQString(*held));
        SendDescription(detail::AccessibleOf(*told.Control), detail::ToQString(told.Text));
    }
    for (const auto& [form, text] : std::exchange(pending.news, {})) SendDescription(KeyboardPlace(*form), detail::ToQString(text));
}

void Schedule() {
    Pending& pending = Pend();
    if (std::exchange(pending.scheduled, true)) return;
    QMetaObject::invokeMethod(qApp, &Flush, Qt::QueuedConnection);
}

}  // namespace

namespace detail {

void InstallAccessibility() { QAccessible::installFactory(MakeAccessible); }

void AccessibleAnnounce(const TForm& form, std::string text) {
    if (!QAccessible::isActive()) return;
    Pend().news.emplace_back(&form, std::move(text));
    Schedule();
}

void AccessibleCaptionChanged(const TControl& control, const std::string& before) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = AccessibleOf(control);
    QAccessibleTextUpdateEvent text(iface, 0, ToQString(before), ToQString(CaptionOf(control)));
    QAccessible::updateAccessibility(&text);
    const TAccessibleInfo info = Described(control);
    if (info.Name.empty() && !info.LabelledBy) Send(iface, QAccessible::NameChanged);
    Schedule();
}

void AccessibleVisibilityChanged(const TControl& control) {
    if (!QAccessible::isActive() || dynamic_cast<const TWinControl*>(&control)) return;  // Qt tells of widgets
    if (Described(control).Ignored) return;  // not in the tree
    QAccessibleInterface* iface = AccessibleOf(control);
    Send(iface, control.Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::State shown;
    shown.invisible = true;
    shown.offscreen = true;
    QAccessibleStateChangeEvent event(iface, shown);
    QAccessible::updateAccessibility(&event);
    Schedule();
}

void AccessibleBrushChanged(const TControl& control) {
    if (!QAccessible::isActive()) return;
    Schedule();
    // A brush can change what a control that follows it reads as checked.
    for (const TControl* affected : Described(control).Affects) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(AccessibleOf(*affected), checked);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleClosing(const TForm& form) {
    const std::string& news = backend::ClosingNews(form);
    if (news.empty() || !QAccessible::isActive()) return;
    // What is still to tell goes first; the window's objects still stand while the signal leaves.
    Flush();
    if (auto held = backend::TakeHeldStepNews()) SendDescription(KeyboardPlace(form), detail::ToQString(*held));
    SendDescription(KeyboardPlace(form), detail::ToQString(news));
}

void AccessibleFocusLeft(const TForm& form) {
    if (!QAccessible::isActive()) return;
    Send(AccessibleOf(form), QAccessible::Focus);
}

void AccessibleValueChanged(const TUpDown& upDown) {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(AccessibleOf(upDown), int(upDown.Position()));
    QAccessible::updateAccessibility(&event);
}

void AccessibleControlDestroyed(const TControl& control) {
    std::erase_if(Pend().news, [&](const auto& news) { return news.first == &control; });
    ForgetAccessible(control);
}

// Qt's bridge to the accessibility bus holds a copy of each key press and release until the bus's
// registry says whether a screen reader took the key, and hands it on to its widget then (or
// when the question times out, after 100 ms). A copy still held when the program ends is never
// freed, and the sanitizers report it. When the loop has ended the window is off the screen and
// takes no more keys: the answers still due are waited for, that long and a little more, with
// no input taken meanwhile, and every copy goes on to its widget, which still stands, and is
// freed. Only while a screen reader listens; a suppression could not name the bridge's own code
// (the toolkit's library carries no names for it) without hiding the program's own leaks too.
void AwaitHeldKeys() {
    if (!QAccessible::isActive()) return;
    constexpr int kAnswerLimitMs = 100 + 50;
    QEventLoop loop;
    QTimer::singleShot(kAnswerLimitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace detail
}  // namespace vcl
