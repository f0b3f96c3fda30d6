// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/accessibility.h"

#include "vcl/accessible_events.h"
#include "vcl/accessible_objects.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/qt_values.h"
#include "vcl/static_text.h"
#include "vcl/up_down.h"

#include <QAccessible>

#include <unordered_map>

namespace vcl {

namespace {

// Keyed by the form's address. An entry that outlived its form would answer for whichever form is
// later made at that address, so AccessibleControlDestroyed erases it.
std::unordered_map<const TControl*, TAccessibleDescriber>& Describers() {
    static std::unordered_map<const TControl*, TAccessibleDescriber> describers;
    return describers;
}

// What the form's describer says, before the layer's defaults.
TAccessibleInfo Described(const TControl& control) {
    TAccessibleInfo info;
    if (const TForm* form = control.ParentForm())
        if (const auto describer = Describers().find(form); describer != Describers().end()) describer->second(control, info);
    return info;
}

// The caption a control shows, as a screen reader should speak it: without the accelerator's
// ampersand.
std::string CaptionOf(const TControl& control) {
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->Caption();
    if (const auto* text = dynamic_cast<const TStaticText*>(&control)) return text->Caption();
    if (const auto* group = dynamic_cast<const TGroupBox*>(&control)) return group->Caption();
    if (const auto* form = dynamic_cast<const TForm*>(&control)) return form->Caption();
    // Only a button's caption is rewritten; the others are returned as stored. "S&chließen"
    // becomes "Schließen" and "A&&B" becomes "A&B", while an ampersand at the very end has nothing
    // to mark and is kept.
    if (const auto* button = dynamic_cast<const TButton*>(&control)) {
        std::string shown;
        const std::string& caption = button->Caption();
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" shows one ampersand
            shown += caption[i];
        }
        return shown;
    }
    // Any other control has no caption to speak here; its name must come from the describer or
    // from the label that the info points to.
    return {};
}

// A label's caption as the name of the control it labels: "Anzahl:" names a field "Anzahl".
std::string LabelName(const TControl& label) {
    std::string name = CaptionOf(label);
    while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
    return name;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type) {
    QAccessibleEvent event(iface, type);
    QAccessible::updateAccessibility(&event);
}

// The controls whose description and checked state follow this one's, told that they changed.
void AnnounceAffected(const TAccessibleInfo& info) {
    for (const TControl* affected : info.Affects) {
        QAccessibleInterface* iface = detail::AccessibleOf(*affected);
        Send(iface, QAccessible::DescriptionChanged);
        // The state handed to the event marks which flags changed, not their new values: a
        // listener reads those from the interface. So checked is set here even when the control
        // has just become unchecked.
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(iface, checked);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

// A second describer for the same form replaces the first, and an empty one removes the entry.
void SetAccessibleDescriber(TForm& form, TAccessibleDescriber describer) {
    if (describer)
        Describers()[&form] = std::move(describer);
    else
        Describers().erase(&form);
}

TAccessibleInfo AccessibleInfo(const TControl& control) {
    TAccessibleInfo info = Described(control);
    // The describer's own name wins, then the caption of the label it points to, and last the
    // control's caption.
    if (info.Name.empty()) info.Name = info.LabelledBy ? LabelName(*info.LabelledBy) : CaptionOf(control);
    return info;
}

namespace detail {

void InstallAccessibility() { QAccessible::installFactory(MakeAccessible); }

// To be called once the new caption is stored: the new text is read from the control, and only the
// old one is passed in.
void AccessibleCaptionChanged(const TControl& control, const std::string& before) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* iface = AccessibleOf(control);
    QAccessibleTextUpdateEvent text(iface, 0, ToQString(before), ToQString(CaptionOf(control)));
    QAccessible::updateAccessibility(&text);
    // This asks Described rather than AccessibleInfo, which would already have filled in the name.
    // The name changes with the caption only when neither a given name nor a label takes its
    // place.
    const TAccessibleInfo info = Described(control);
    if (info.Name.empty() && !info.LabelledBy) Send(iface, QAccessible::NameChanged);
    AnnounceAffected(info);
}

void AccessibleVisibilityChanged(const TControl& control) {
    if (!QAccessible::isActive() || dynamic_cast<const TWinControl*>(&control)) return;  // Qt tells of widgets
    QAccessibleInterface* iface = AccessibleOf(control);
    Send(iface, control.Visible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::State shown;
    shown.invisible = true;
    shown.offscreen = true;
    QAccessibleStateChangeEvent event(iface, shown);
    QAccessible::updateAccessibility(&event);
    AnnounceAffected(Described(control));
}

void AccessibleBrushChanged(const TControl& control) {
    if (!QAccessible::isActive()) return;
    Send(AccessibleOf(control), QAccessible::DescriptionChanged);
    AnnounceAffected(Described(control));
}

void AccessibleValueChanged(const TUpDown& upDown) {
    if (!QAccessible::isActive()) return;
    // The event carries the position read here, so the up-down must have stored the new one before
    // this call.
    QAccessibleValueChangeEvent event(AccessibleOf(upDown), int(upDown.Position()));
    QAccessible::updateAccessibility(&event);
}

void AccessibleControlDestroyed(const TControl& control) {
    // For a control that is not a form there is no entry, and this does nothing.
    Describers().erase(&control);
    ForgetAccessible(control);
}

}  // namespace detail
}  // namespace vcl
