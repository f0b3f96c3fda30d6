// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of controls that hold with no toolkit: the focus goes to no control when the focused
// one, or a container around it, is hidden, disabled or freed; windowed siblings take their tab
// order from their creation; a bottom-aligned control follows the client area; labels and static
// texts share one caption setter that sizes the control and tells the backend.

#include "fake_backend.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "vcl/static_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vcl;
using namespace vcl::testing;

namespace {

// A panel holding a panel holding a static text, the inner text focused.
struct Nested {
    TPanel outer{nullptr};
    TPanel* inner = new TPanel(&outer);
    TStaticText* text = new TStaticText(&outer);
    Nested() {
        inner->SetParent(&outer);
        text->SetParent(inner);
        text->SetFocus();
    }
};

}  // namespace

TEST(Controls, FocusGoesToNoneWhenTheFocusedControlGoes) {
    const struct { const char* what; std::function<void(Nested&)> change; } cases[] = {
        {"the control hidden", [](Nested& n) { n.text->Hide(); }},
        {"the control disabled", [](Nested& n) { n.text->SetEnabled(false); }},
        {"its container hidden", [](Nested& n) { n.inner->Hide(); }},
        {"its container disabled", [](Nested& n) { n.inner->SetEnabled(false); }},
        {"the control taken out", [](Nested& n) { n.text->SetParent(nullptr); }},
        {"the control freed", [](Nested& n) { delete n.text; }},
        {"its container freed", [](Nested& n) { delete n.inner; }},
    };
    for (const auto& c : cases) {
        Nested nested;
        ASSERT_TRUE(nested.text->Focused());
        c.change(nested);
        EXPECT_EQ(FocusedWindow(), nullptr) << c.what;
    }
}

TEST(Controls, FocusStaysWhenAnotherControlGoes) {
    Nested nested;
    auto* sibling = new TPanel(&nested.outer);
    sibling->SetParent(&nested.outer);
    sibling->Hide();
    delete sibling;
    EXPECT_TRUE(nested.text->Focused());
    EXPECT_TRUE(nested.inner->Focused());
}

TEST(Controls, TabOrderIsTheOrderOfCreationAmongWindowedSiblings) {
    TPanel parent(nullptr);
    auto* first = new TPanel(&parent);
    auto* label = new TLabel(&parent);
    auto* second = new TStaticText(&parent);
    for (TControl* child : std::initializer_list<TControl*>{first, label, second}) child->SetParent(&parent);
    EXPECT_EQ(first->TabOrder(), 0);
    EXPECT_EQ(second->TabOrder(), 1);  // the label between them has no place
    EXPECT_EQ(parent.TabOrder(), 0);   // no parent: first of its own
}

TEST(Controls, BottomAlignedControlFollowsTheClientArea) {
    TPanel root(nullptr);
    auto* parent = new TPanel(&root);
    parent->SetParent(&root);
    parent->SetBounds(0, 0, 200, 100);
    auto* bar = new TPanel(&root);
    bar->SetHeight(19);
    bar->SetParent(parent);
    bar->SetAlign(TAlign::alBottom);
    EXPECT_EQ(bar->BoundsRect().Top, 81);
    EXPECT_EQ(bar->Width(), 200);
    parent->SetBounds(0, 0, 300, 150);
    EXPECT_EQ(bar->BoundsRect().Top, 131);
    EXPECT_EQ(bar->Width(), 300);
}

TEST(Controls, LabelAndStaticTextShareTheCaptionSetter) {
    TLabel label(nullptr);
    label.SetName("Label1");
    TStaticText text(nullptr);
    text.SetName("StaticText1");
    Told().clear();
    label.SetCaption("Bit");
    text.SetCaption("Bits");
    label.SetCaption("Bit");  // unchanged: nothing to tell
    const std::vector<std::string> told{"CaptionChanged Label1 from ''", "CaptionChanged StaticText1 from ''"};
    EXPECT_EQ(Told(), told);
    EXPECT_EQ(label.Width(), 3 * kCharWidth);
    EXPECT_EQ(label.Height(), kLineHeight);
    EXPECT_EQ(text.Width(), 4 * kCharWidth);
    EXPECT_EQ(text.Height(), kLineHeight + 4);  // two pixels above and below the line
}
