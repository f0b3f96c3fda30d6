// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told in the form's own words: F2 says the state and does nothing else,
// a step is worded by the form with its direction, held steps are paced (on the fake clock),
// which changed descriptions are told after an input, and the window's texts for the state and
// the steps, out-of-play bits and a focus that leaves.

#include "fake_backend.h"
#include "window/spoken_texts.h"

#include "vcl/accessibility.h"
#include "vcl/backend.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/shape.h"
#include "vcl/up_down.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vcl;
using backend::Key;
using backend::KeyPress;

namespace {

struct Narrated {
    TForm form{nullptr};
    TButton* button = new TButton(&form);
    TUpDown* count = new TUpDown(&form);
    Narrated() {
        for (TControl* control : {static_cast<TControl*>(button), static_cast<TControl*>(count)}) control->SetParent(&form);
        count->SetMin(1);
        count->SetMax(3);
        count->SetPosition(1);
        form.Show();
        button->SetFocus();
        SetAccessibleNarration(form, {.State = [] { return std::string("Stand"); },
                                      .Stepped = [](const TUpDown& upDown, bool moved, bool up) {
                                          return std::string(up ? "hoch " : "runter ") + (moved ? "" : "bleibt ") +
                                                 std::to_string(upDown.Position());
                                      },
                                      .Closing = ""});
        // A burst of steps of a test before is over.
        vcl::testing::AdvanceClock(1000);
        vcl::testing::Told().clear();
    }
    long Announced(const std::string& text) const { return std::count(vcl::testing::Told().begin(), vcl::testing::Told().end(), "Announce " + text); }
    // What was announced, in order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& line : vcl::testing::Told())
            if (line.rfind("Announce ", 0) == 0) heard.push_back(line.substr(9));
        return heard;
    }
};

}  // namespace

TEST(Narration, F2SaysTheStateAndNothingElse) {
    Narrated n;
    EXPECT_TRUE(backend::FormKey(n.form, {.Code = Key::F2}));
    EXPECT_EQ(vcl::testing::Told(), std::vector<std::string>{"Announce Stand"});
    EXPECT_EQ(n.form.ActiveControl(), n.button);
    // With a modifier it is no key of the form; nor on a form that narrates no state.
    EXPECT_FALSE(backend::FormKey(n.form, {.Code = Key::F2, .Shift = true}));
    SetAccessibleNarration(n.form, {});
    EXPECT_FALSE(backend::FormKey(n.form, {.Code = Key::F2}));
    EXPECT_EQ(n.Announced("Stand"), 1);
}

// A screen reader finds the state as the form's action, with F2 as its key; doing it says the
// state as F2 does. A form that narrates no state has neither.
TEST(Narration, TheStateIsTheFormsActionWithItsKey) {
    Narrated n;
    using Action = TWinControl::TAccessibleAction;
    EXPECT_EQ(n.form.AccessibleActions(), std::vector<Action>{Action::SayState});
    EXPECT_EQ(AccessibleInfo(n.form).Shortcut, "F2");
    EXPECT_EQ(AccessibleInfo(*n.button).Shortcut, "");
    n.form.DoAccessibleAction(Action::SayState);
    EXPECT_EQ(n.Heard(), std::vector<std::string>{"Stand"});
    EXPECT_EQ(n.form.ActiveControl(), n.button);
    SetAccessibleNarration(n.form, {});
    EXPECT_TRUE(n.form.AccessibleActions().empty());
    EXPECT_EQ(AccessibleInfo(n.form).Shortcut, "");
    n.form.DoAccessibleAction(Action::SayState);
    EXPECT_EQ(n.Heard().size(), 1u);
}

TEST(Narration, StepsInTheFormsWordsWithTheirDirection) {
    Narrated n;
    n.count->Step(TUDBtnType::btNext);
    EXPECT_EQ(backend::SteppedNarration(*n.count, true), "hoch 2");
    n.count->Step(TUDBtnType::btPrev);
    n.count->Step(TUDBtnType::btPrev);
    EXPECT_EQ(backend::SteppedNarration(*n.count, false), "runter bleibt 1");
    // Without the form's words, the layer's.
    SetAccessibleNarration(n.form, {});
    EXPECT_EQ(backend::SteppedNarration(*n.count, false), backend::SteppedNews(*n.count, false));
}

// Held + and - on the fake clock: each step 40 ms after the one before, as key repeat comes.
TEST(Narration, HeldStepsArePacedAndTheLastIsAlwaysSaid) {
    Narrated n;
    n.count->SetMax(30);
    const auto step = [&](TUDBtnType button) {
        vcl::testing::AdvanceClock(40);
        n.count->Step(button);
    };
    // The first step is said at once; those within the gap wait, the newest in place of the
    // others, and the newest is said once the gap is over.
    step(TUDBtnType::btNext);
    EXPECT_EQ(n.Heard(), std::vector<std::string>{"hoch 2"});
    for (int k = 0; k < 6; ++k) step(TUDBtnType::btNext);  // to 8, 240 ms after the first
    EXPECT_EQ(n.Heard(), std::vector<std::string>{"hoch 2"});
    vcl::testing::AdvanceClock(59);
    EXPECT_EQ(n.Heard(), std::vector<std::string>{"hoch 2"});
    vcl::testing::AdvanceClock(1);
    EXPECT_EQ(n.Heard(), (std::vector<std::string>{"hoch 2", "hoch 8"}));
    // Held on at the end of the count: stepping on says at most one text a gap, the end once,
    // however long the key is held.
    for (int k = 0; k < 60; ++k) step(TUDBtnType::btNext);
    vcl::testing::AdvanceClock(1000);
    const std::vector<std::string> heard = n.Heard();
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "hoch bleibt 30"), 1);
    EXPECT_EQ(heard.back(), "hoch bleibt 30");
    EXPECT_LE(heard.size(), 2u + (60 * 40 + 299) / 300);
    // After a pause the same words are news again.
    n.count->Step(TUDBtnType::btNext);
    EXPECT_EQ(n.Heard().back(), "hoch bleibt 30");
    EXPECT_EQ(n.Heard().size(), heard.size() + 1);
}

// News told while a step's news waits comes after it: the last word is the newest state. A form
// that goes takes the news waiting for it along.
TEST(Narration, NewsAfterAHeldStepComesLast) {
    {
        Narrated n;
        n.count->Step(TUDBtnType::btNext);
        vcl::testing::AdvanceClock(40);
        n.count->Step(TUDBtnType::btNext);
        EXPECT_TRUE(backend::FormKey(n.form, {.Code = Key::F2}));
        EXPECT_EQ(n.Heard(), (std::vector<std::string>{"hoch 2", "hoch 3", "Stand"}));
        vcl::testing::AdvanceClock(1000);
        EXPECT_EQ(n.Heard().size(), 3u);
        // A step's news waiting when the form goes.
        n.count->Step(TUDBtnType::btPrev);
        n.count->Step(TUDBtnType::btPrev);
        EXPECT_EQ(n.Heard().back(), "runter 2");
    }
    vcl::testing::AdvanceClock(1000);
    EXPECT_EQ(std::count(vcl::testing::Told().begin(), vcl::testing::Told().end(), "Announce runter 1"), 0);
}

TEST(WindowTexts, TheStateSaysHowTheTotalIsMadeAndWhatIsOutOfPlay) {
    lumetra::SpokenBoard board{.confirmed = true, .colour = "Blau", .total = "13", .weightsOn = {"8", "4", "1"},
                               .onOutOfPlay = {3, 2}, .lastBit = "0", .lastValue = "1", .count = 2, .highest = "1"};
    EXPECT_EQ(lumetra::StateText(board),
              "Gesamtwert 13 gleich 8 plus 4 plus 1. Farbe Blau. Zuletzt geschaltet Bit 0, Bitwert 1. "
              "Anzahl der Bitstellen 2, höchste Potenz von 2: 1. Außerhalb der Bitstellen an: Bit 3, Bit 2.");
    // Nothing on, the colour not yet confirmed: no sum, nothing out of play.
    board = {.confirmed = false, .colour = "Gelb", .total = "0", .weightsOn = {}, .onOutOfPlay = {}, .lastBit = "0",
             .lastValue = "0", .count = 1, .highest = "0"};
    EXPECT_EQ(lumetra::StateText(board), "Gesamtwert 0. Farbe Gelb gewählt, noch nicht bestätigt. "
                                         "Zuletzt geschaltet Bit 0, Bitwert 0. Anzahl der Bitstellen 1, höchste Potenz von 2: 0.");
}

TEST(WindowTexts, AStepSaysWhatLeavesOrComesAndWhereTheFocusGoes) {
    using lumetra::SpokenStep;
    const struct {
        SpokenStep step;
        const char* said;
    } cases[] = {
        // moved, up, count, bitOn, total, focusLeft
        {{true, true, 2, false, "0", false}, "Anzahl der Bitstellen 2"},
        {{false, false, 1, false, "0", false}, "Anzahl der Bitstellen bleibt 1"},
        {{true, false, 2, true, "5", false}, "Anzahl der Bitstellen 2; Bit 2 bleibt an, Gesamtwert 5"},
        {{true, true, 3, true, "5", false}, "Anzahl der Bitstellen 3; Bit 2 ist an"},
        {{true, false, 1, false, "0", true},
         "Anzahl der Bitstellen 1; Bit 1 ist weg, der Fokus ist beim Fenster, Tab führt zu RESET"},
    };
    for (const auto& c : cases) EXPECT_EQ(lumetra::StepText(c.step), c.said);
}

namespace {

// A light that a switch recolours and a total that it rewrites; the switch's description tells
// both, as a position button of the window does.
struct Described {
    TForm form{nullptr};
    TShape* light = new TShape(&form);
    TLabel* total = new TLabel(&form);
    TButton* toggle = new TButton(&form);
    Described() {
        for (TControl* control : {static_cast<TControl*>(light), static_cast<TControl*>(total), static_cast<TControl*>(toggle)})
            control->SetParent(&form);
        total->SetCaption("0");
        SetAccessibleDescriber(form, [this](const TControl& control, TAccessibleInfo& info) {
            const bool on = light->Brush().Color() == clGreen;
            if (&control == toggle) info.Description = std::string(on ? "an" : "aus") + ", Gesamtwert " + total->Caption();
            if (&control == light) info.Affects = {toggle};
            if (&control == total) info.Affects = {toggle};
        });
        form.Show();
        // What building and showing it changed is no news.
        backend::TakeChangedDescriptions();
    }
    static std::vector<std::string> Told() {
        std::vector<std::string> told;
        for (const backend::ToldDescription& t : backend::TakeChangedDescriptions()) told.push_back(t.Control->Name() + ": " + t.Text);
        return told;
    }
};

}  // namespace

// Of the descriptions an input changed, each is told once with its final text, in the order first
// changed; one that changes back is not told; each change counts from the text before it, even a
// single one; a control that goes is not told.
TEST(Narration, ChangedDescriptionsAreToldOnceWithTheirFinalText) {
    Described d;
    d.toggle->SetName("toggle");
    // One input recolours the light, then writes the total: the switch is told once, as it ends.
    d.light->Brush().SetColor(clGreen);
    d.total->SetCaption("1");
    EXPECT_EQ(Described::Told(), std::vector<std::string>{"toggle: an, Gesamtwert 1"});
    EXPECT_TRUE(Described::Told().empty());
    // One change alone is told too.
    d.light->Brush().SetColor(clSilver);
    EXPECT_EQ(Described::Told(), std::vector<std::string>{"toggle: aus, Gesamtwert 1"});
    // There and back within one input: nothing to tell.
    d.total->SetCaption("2");
    d.total->SetCaption("1");
    EXPECT_TRUE(Described::Told().empty());
    // Hidden and shown again: the same description, nothing told.
    d.toggle->Hide();
    d.toggle->Show();
    EXPECT_TRUE(Described::Told().empty());
    // A control that goes with its change untold is not told.
    d.total->SetCaption("3");
    delete d.toggle;
    EXPECT_TRUE(Described::Told().empty());
}

// Nothing is noted on a window that is not shown: a reader knows nothing of it yet.
TEST(Narration, AHiddenWindowsChangesAreNoNews) {
    Described d;
    d.form.Hide();
    d.light->Brush().SetColor(clGreen);
    d.form.Show();
    EXPECT_TRUE(Described::Told().empty());
}
