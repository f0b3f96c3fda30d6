// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_accessibility.h"

#include "page_dom.h"
#include "page_window.h"
#include "vcl/accessibility.h"
#include "vcl/backend.h"
#include "vcl/form.h"
#include "vcl/radio_group.h"
#include "vcl/up_down.h"

#include <cctype>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vcl::web {

namespace {

// What the page was last told of a control, so that only changes reach it.
struct Shown {
    int overlay = 0;  // the element of a painted control's words
    std::map<std::string, std::string> attributes;
    std::string text;
    TRect place{};
    bool visible = false;
    bool named = false;
};

std::unordered_map<const TControl*, Shown>& Known() {
    static std::unordered_map<const TControl*, Shown> known;
    return known;
}

// Per container, the elements of its children in the order last given to the page.
std::unordered_map<const TControl*, std::vector<int>>& Orders() {
    static std::unordered_map<const TControl*, std::vector<int>> orders;
    return orders;
}

// The captions of the read-outs: a read-out is read with its caption's words as one text, so
// the caption itself is left out of the tree (see Describe).
std::unordered_set<const TControl*>& ReadOutCaptions() {
    static std::unordered_set<const TControl*> captions;
    return captions;
}

// A value shown beside the caption that names it ("Aktuell geschaltener Gesamtwert: 13").
bool IsReadOut(const TControl& control, const TAccessibleInfo& info) {
    return info.LabelledBy && control.AccessibleRole() == TAccessibleRole::StaticText;
}

void FindReadOutCaptions(const TWinControl& container) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        const TControl& child = *container.Controls(i);
        if (const TAccessibleInfo info = AccessibleInfo(child); IsReadOut(child, info)) ReadOutCaptions().insert(info.LabelledBy);
        if (const auto* windowed = dynamic_cast<const TWinControl*>(&child)) FindReadOutCaptions(*windowed);
    }
}

std::vector<std::string>& News() {
    static std::vector<std::string> news;
    return news;
}

// Whether the program has handed over to the browser: before, its forms are still being built.
bool started = false;

// The control that had the focus at the last refresh.
const TControl* lastFocused = nullptr;

void Set(int element, Shown& shown, const char* name, const std::optional<std::string>& value) {
    const auto at = shown.attributes.find(name);
    if (!value) {
        if (at == shown.attributes.end()) return;
        shown.attributes.erase(at);
        page::Attribute(element, name, nullptr);
        return;
    }
    if (at != shown.attributes.end() && at->second == *value) return;
    shown.attributes[name] = *value;
    page::Attribute(element, name, value->c_str());
}

// The value where the attribute applies, else none (the attribute goes).
std::optional<std::string> Given(bool applies, const std::string& value) {
    return applies ? std::optional<std::string>(value) : std::nullopt;
}

// The ARIA role of what the control is; the page's own element gives the rest (a button, an
// edit's field, a radio group's items).
std::optional<std::string> Role(const TControl& control, const TAccessibleInfo& info) {
    switch (control.AccessibleRole()) {
    case TAccessibleRole::Graphic: return "img";
    case TAccessibleRole::StaticText:
        // Words that a caption names, as a read-out its label; plain words otherwise.
        return Given(info.Name != control.AccessibleCaption(), "group");
    case TAccessibleRole::Grouping:
    case TAccessibleRole::Pane: return "group";
    case TAccessibleRole::SpinBox: return "spinbutton";
    case TAccessibleRole::StatusBar: return "status";
    case TAccessibleRole::Client:
    case TAccessibleRole::Window:
    case TAccessibleRole::PushButton:
    case TAccessibleRole::EditableText: break;
    }
    return std::nullopt;
}

std::string KeyShortcuts(const TWinControl& control) {
    const char letter = control.Accelerator();
    if (!letter) return {};
    const char upper = char(std::toupper(static_cast<unsigned char>(letter)));
    return std::string(1, upper) + " Alt+" + upper;
}

void Describe(const TControl& control, int element, Shown& shown) {
    const TAccessibleInfo info = AccessibleInfo(control);
    const auto* windowed = dynamic_cast<const TWinControl*>(&control);
    // A read-out is plain words that begin with its name (the page's style puts them before its
    // text, unseen like the text), so that a browser's reading cursor reads "Aktuell
    // geschaltener Gesamtwert: 13" where it stands; its caption is left out.
    const bool readOut = IsReadOut(control, info);
    const std::string& name = info.Name;
    Set(element, shown, "data-caption", Given(readOut, name + (name.ends_with(':') ? " " : ": ")));
    // A radio group's element is a radio group already.
    if (!dynamic_cast<const TRadioGroup*>(&control)) Set(element, shown, "role", readOut ? std::nullopt : Role(control, info));
    Set(element, shown, "aria-hidden", Given(info.Ignored || ReadOutCaptions().contains(&control), "true"));
    // A caption that names the control is referred to, as a form's label names its field.
    const bool byLabel = !readOut && info.LabelledBy && name == info.LabelledBy->AccessibleCaption();
    Set(element, shown, "aria-labelledby", Given(byLabel, byLabel ? "lumetra-" + info.LabelledBy->Name() : ""));
    const bool plainWords = control.AccessibleRole() == TAccessibleRole::StaticText && (readOut || !Role(control, info));
    Set(element, shown, "aria-label", Given(!byLabel && !plainWords && !name.empty(), name));
    std::string description = info.Description;
    if (description.empty() && control.AccessibleRole() == TAccessibleRole::Graphic && info.Text) description = *info.Text;
    Set(element, shown, "aria-description", Given(!description.empty(), description));
    Set(element, shown, "aria-pressed", Given(info.Checked.has_value(), info.Checked.value_or(false) ? "true" : "false"));
    // A control's mnemonic, or the key the layer gives it (a form's F2 for its state).
    const std::string keys = windowed && windowed->Accelerator() ? KeyShortcuts(*windowed) : info.Shortcut;
    Set(element, shown, "aria-keyshortcuts", Given(!keys.empty(), keys));
    if (const auto* upDown = dynamic_cast<const TUpDown*>(&control)) {
        Set(element, shown, "aria-valuenow", std::to_string(upDown->Position()));
        Set(element, shown, "aria-valuemin", std::to_string(upDown->Min()));
        Set(element, shown, "aria-valuemax", std::to_string(upDown->Max()));
    }
    // The words a painted control or a static text shows, for reading like any text.
    const std::string text = info.Text ? *info.Text : control.AccessibleText().value_or("");
    if ((control.AccessibleRole() == TAccessibleRole::StaticText || control.AccessibleRole() == TAccessibleRole::Graphic) &&
        text != shown.text) {
        shown.text = text;
        page::SetText(element, control.AccessibleRole() == TAccessibleRole::Graphic ? std::string() : text);
    }
}

void Update(const TWinControl& container) {
    const int parent = static_cast<const PageWindow&>(container.Native()).Element();
    std::vector<int> order;
    order.reserve(std::size_t(container.ControlCount()));
    for (int i = 0; i < container.ControlCount(); ++i) {
        const TControl* child = container.Controls(i);
        Shown& shown = Known()[child];
        const auto* windowed = dynamic_cast<const TWinControl*>(child);
        int element = 0;
        if (windowed) {
            element = static_cast<const PageWindow&>(windowed->Native()).Element();
        } else {
            if (!shown.overlay) shown.overlay = page::Overlay();
            element = shown.overlay;
            const TRect place = child->BoundsRect();
            if (place.Left != shown.place.Left || place.Top != shown.place.Top || place.Right != shown.place.Right ||
                place.Bottom != shown.place.Bottom || child->Visible() != shown.visible) {
                shown.place = place, shown.visible = child->Visible();
                page::PlaceOverlay(element, place.Left, place.Top, place.Width(), place.Height(), shown.visible);
            }
            if (!shown.named && !child->Name().empty()) {
                shown.named = true;
                page::SetName(element, child->Name());
            }
        }
        order.push_back(element);
        if (child->Visible()) Describe(*child, element, shown);
        if (windowed) Update(*windowed);
    }
    std::vector<int>& last = Orders()[&container];
    if (last != order) {
        page::Order(parent, order.data(), int(order.size()));
        last = std::move(order);
    }
}

// The first news, at the program's start, is the window's description.
void Refresh(bool first) {
    if (!started) return;
    const TForm* focusedForm = nullptr;
    for (const TForm* form : PageWindow::Forms()) {
        if (!form->Visible()) continue;
        Update(*form);
        Describe(*form, static_cast<const PageWindow&>(form->Native()).Element(), Known()[form]);
        focusedForm = form;
    }
    // Of the changed descriptions, the browser has a screen reader speak the focused control's,
    // as the desktop's reader does; the others stand in the page for reading. A control that has
    // just taken the focus is said with its description as it takes it.
    const TControl* focused = focusedForm ? focusedForm->ActiveControl() : nullptr;
    std::string described, news;
    for (backend::ToldDescription& told : backend::TakeChangedDescriptions()) {
        if (told.Control != focused || focused != lastFocused || told.Text.empty()) continue;
        // A step's news still waiting is older than the change: said first.
        if (auto held = backend::TakeHeldStepNews()) News().insert(News().begin(), std::move(*held));
        described = std::move(told.Text);
    }
    lastFocused = focused;
    // The page's root, which a screen reader reads as the window, has the focus from the moment
    // it is parsed, before the program has described it: its description (what the program is,
    // what to do first) is said once as news, and given to the root as it hands the focus on.
    if (first && focusedForm) News().insert(News().begin(), AccessibleInfo(*focusedForm).Description);
    for (const std::string& item : News()) news += (news.empty() ? "" : ". ") + item;
    News().clear();
    if (!described.empty() || !news.empty()) page::Say(described, news);
}

}  // namespace

void StartAccessibility() {
    started = true;
    for (const TForm* form : PageWindow::Forms()) FindReadOutCaptions(*form);
    Refresh(true);
}

void UpdateAccessibility() { Refresh(false); }

void QueueNews(const TForm&, std::string text) { News().push_back(std::move(text)); }

void ForgetControl(const TControl& control) {
    const auto at = Known().find(&control);
    if (at != Known().end()) {
        if (at->second.overlay) page::Remove(at->second.overlay);
        Known().erase(at);
    }
    Orders().erase(&control);
    if (lastFocused == &control) lastFocused = nullptr;
}

}  // namespace vcl::web
