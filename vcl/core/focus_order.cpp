// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_order.h"

#include "vcl/backend.h"
#include "vcl/radio_group.h"

#include <algorithm>
#include <vector>

namespace vcl::detail {

namespace {

// A control, or one item of a radio group, that the focus can go to.
struct Place {
    TWinControl* control;
    int item = -1;  // -1: the control itself
    bool operator==(const Place&) const = default;
};

// A place in the window's tab order; only a tab stop that can take the focus is a stop.
struct TabPlace {
    Place place;
    bool stop;
};

// The tab order, depth first: each windowed control, then its children (a radio group's items
// follow it, and only the selected one is a stop). Controls that are no tab stop, such as static
// texts, keep their place, so Tab can go on from one of them.
void CollectTabOrder(const TWinControl& parent, std::vector<TabPlace>& out) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(parent.Controls(i));
        if (!child) continue;
        const bool reachable = child->CanFocus();
        out.push_back({{child}, reachable && child->TabStop()});
        if (auto* group = dynamic_cast<TRadioGroup*>(child)) {
            const int selected = group->ItemIndex();
            for (int item = 0; item < int(group->Items().size()); ++item)
                out.push_back({{group, item}, reachable && item == selected});
            continue;
        }
        CollectTabOrder(*child, out);
    }
}

// Where the focus is: the focused control, or the focused item of a radio group.
Place FocusedPlace(const TWinControl& root) {
    TWinControl* control = FocusedControl(root);
    return {control, control ? control->Native().FocusedItem() : -1};
}

void Focus(const Place& place, bool forward) {
    if (place.item >= 0) place.control->Native().FocusItemByKey(place.item, forward);
    else place.control->Native().FocusByKey(forward);
}

}  // namespace

TWinControl* FocusedControl(const TWinControl& root) {
    if (!root.Focused()) return nullptr;
    const TWinControl* at = &root;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (int i = 0; i < at->ControlCount() && !deeper; ++i)
            if (auto* child = dynamic_cast<const TWinControl*>(at->Controls(i)); child && child->Focused()) {
                at = child;
                deeper = true;
            }
    }
    return at == &root ? nullptr : const_cast<TWinControl*>(at);
}

void SelectNextTabStop(const TWinControl& root, bool forward) {
    std::vector<TabPlace> order;
    CollectTabOrder(root, order);
    const std::ptrdiff_t count = std::ssize(order);
    // From the focused place (a control inside one that has no place stands at that one's), or
    // from just before the first place (after the last, going back) when none has the focus.
    std::ptrdiff_t from = forward ? -1 : count;
    Place focused = FocusedPlace(root);
    for (const TWinControl* control = focused.control; control && control != &root; control = control->Parent()) {
        const Place here = control == focused.control ? focused : Place{const_cast<TWinControl*>(control)};
        const auto at = std::find_if(order.begin(), order.end(), [&](const TabPlace& p) { return p.place == here; });
        if (at == order.end()) continue;
        from = at - order.begin();
        break;
    }
    const std::ptrdiff_t step = forward ? 1 : -1;
    for (std::ptrdiff_t i = 1; i <= count; ++i) {
        const TabPlace& next = order[std::size_t(((from + i * step) % count + count) % count)];
        if (!next.stop) continue;
        Focus(next.place, forward);
        return;
    }
}

void SelectNextInContainer(const TWinControl& root, bool forward) {
    const Place focused = FocusedPlace(root);
    if (!focused.control) return;
    std::vector<Place> candidates;
    if (focused.item >= 0) {
        const auto* group = static_cast<const TRadioGroup*>(focused.control);  // only a radio group has items
        for (int item = 0; item < int(group->Items().size()); ++item) candidates.push_back({focused.control, item});
    } else {
        const TWinControl* container = focused.control->Parent();
        if (!container) return;
        for (int i = 0; i < container->ControlCount(); ++i) {
            auto* child = dynamic_cast<TWinControl*>(container->Controls(i));
            if (!child || !child->AcceptsFocus() || !child->CanFocus()) continue;
            // A radio group is reached at its selected item, or at itself while none is selected.
            const auto* group = dynamic_cast<const TRadioGroup*>(child);
            candidates.push_back({child, group ? group->ItemIndex() : -1});
        }
    }
    const auto at = std::find(candidates.begin(), candidates.end(), focused);
    if (at == candidates.end()) return;
    const std::ptrdiff_t count = std::ssize(candidates);
    const Place& next = candidates[std::size_t(((at - candidates.begin()) + (forward ? 1 : -1) + count) % count)];
    if (next != focused) Focus(next, forward);
}

}  // namespace vcl::detail
