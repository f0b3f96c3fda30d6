// SPDX-License-Identifier: GPL-3.0-or-later
// Where Tab, Shift+Tab and the arrow keys move the focus, with no toolkit: the tab order runs
// depth first through the reachable tab stops, a radio group's selected item standing right after
// the group; a control that is no tab stop keeps its place, so Tab goes on from it; the arrow
// keys stay in the focused control's container and step round a radio group's items, selecting
// each.

#include "fake_backend.h"
#include "focus_order.h"
#include "vcl/edit.h"
#include "vcl/panel.h"
#include "vcl/radio_group.h"
#include "vcl/static_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace vcl;
using namespace vcl::testing;

namespace {

// Edit1, a static text, a radio group of three (the middle one selected), a panel holding Edit2,
// a disabled Edit3 and Edit4, and last a hidden Edit5.
struct Window {
    TPanel root{nullptr};
    TEdit* edit1 = Make<TEdit>(root, "Edit1");
    TStaticText* text = Make<TStaticText>(root, "Text");
    TRadioGroup* group = Make<TRadioGroup>(root, "Group");
    TPanel* panel = Make<TPanel>(root, "Panel");
    TEdit* edit2 = Make<TEdit>(*panel, "Edit2");
    TEdit* edit3 = Make<TEdit>(*panel, "Edit3");
    TEdit* edit4 = Make<TEdit>(*panel, "Edit4");
    TEdit* edit5 = Make<TEdit>(root, "Edit5");

    Window() {
        group->SetItems({"a", "b", "c"});
        group->SetItemIndex(1);
        edit3->SetEnabled(false);
        edit5->Hide();
    }
    template <class T>
    T* Make(TWinControl& parent, const char* name) {
        auto* control = new T(&root);
        control->SetParent(&parent);
        control->SetName(name);
        return control;
    }
    // The focused control's name, with the focused item of a radio group: "Group[1]".
    std::string Focus() const {
        const TWinControl* focused = detail::FocusedControl(root);
        if (!focused) return "none";
        const int item = focused->Native().FocusedItem();
        return focused->Name() + (item >= 0 ? "[" + std::to_string(item) + "]" : "");
    }
};

struct Step {
    bool forward;
    const char* focus;
};

}  // namespace

TEST(FocusOrder, TabGoesRoundTheReachableStops) {
    const struct { const char* what; Step steps[6]; } cases[] = {
        {"forward from none", {{true, "Edit1"}, {true, "Group[1]"}, {true, "Edit2"}, {true, "Edit4"}, {true, "Edit1"}, {true, "Group[1]"}}},
        {"back from none", {{false, "Edit4"}, {false, "Edit2"}, {false, "Group[1]"}, {false, "Edit1"}, {false, "Edit4"}, {true, "Edit1"}}},
    };
    for (const auto& c : cases) {
        Window w;
        for (const Step& step : c.steps) {
            detail::SelectNextTabStop(w.root, step.forward);
            EXPECT_EQ(w.Focus(), step.focus) << c.what;
        }
    }
}

TEST(FocusOrder, TabGoesOnFromAControlThatIsNoStop) {
    for (const auto& [forward, expected] : {std::pair{true, "Group[1]"}, {false, "Edit1"}}) {
        Window w;
        w.text->SetFocus();
        detail::SelectNextTabStop(w.root, forward);
        EXPECT_EQ(w.Focus(), expected) << forward;
    }
}

TEST(FocusOrder, RadioGroupWithoutSelectionIsSkipped) {
    Window w;
    w.group->SetItemIndex(-1);
    w.edit1->SetFocus();
    detail::SelectNextTabStop(w.root, true);
    EXPECT_EQ(w.Focus(), "Edit2");
}

TEST(FocusOrder, ArrowKeysStayInTheContainer) {
    const struct { const char* what; std::function<void(Window&)> start; Step steps[4]; } cases[] = {
        // A static text takes the focus by arrow keys, though no tab stop; the group is reached at
        // its selected item; the hidden edit is left out.
        {"the window's own controls", [](Window& w) { w.edit1->SetFocus(); },
         {{true, "Text"}, {true, "Group[1]"}, {true, "Group[2]"}, {true, "Group[0]"}}},
        {"round a radio group's items", [](Window& w) { w.group->Native().FocusItemByKey(0, true); },
         {{false, "Group[2]"}, {false, "Group[1]"}, {true, "Group[2]"}, {true, "Group[0]"}}},
        {"the disabled edit left out", [](Window& w) { w.edit2->SetFocus(); },
         {{true, "Edit4"}, {true, "Edit2"}, {false, "Edit4"}, {false, "Edit2"}}},
        {"back past the first", [](Window& w) { w.edit1->SetFocus(); },
         {{false, "Panel"}, {false, "Group[1]"}, {true, "Group[2]"}, {false, "Group[1]"}}},
    };
    for (const auto& c : cases) {
        Window w;
        c.start(w);
        for (const Step& step : c.steps) {
            detail::SelectNextInContainer(w.root, step.forward);
            EXPECT_EQ(w.Focus(), step.focus) << c.what;
        }
    }
}

TEST(FocusOrder, ArrowKeysSelectTheRadioItemTheyReach) {
    Window w;
    w.group->Native().FocusItemByKey(1, true);
    detail::SelectNextInContainer(w.root, true);
    EXPECT_EQ(w.group->ItemIndex(), 2);
}
