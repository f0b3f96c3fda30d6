// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told in the form's own words: F2 says the state and does nothing else,
// a step is worded by the form with its direction, held steps are paced (on a clock of numbers),
// and the window's texts for the state and the steps, out-of-play bits and a focus that leaves.

#include "fake_backend.h"
#include "window/spoken_texts.h"

#include "vcl/accessibility.h"
#include "vcl/backend.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/news_pacer.h"
#include "vcl/up_down.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vcl;
using backend::Key;
using backend::KeyPress;
using backend::NewsPacer;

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
        vcl::testing::Told().clear();
    }
    long Announced(const std::string& text) const { return std::count(vcl::testing::Told().begin(), vcl::testing::Told().end(), "Announce " + text); }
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

TEST(Narration, HeldStepsArePacedAndTheLastIsAlwaysSaid) {
    using std::chrono::milliseconds;
    const NewsPacer::Clock::time_point t0{};
    const auto at = [&](int ms) { return t0 + milliseconds(ms); };
    NewsPacer pacer(milliseconds(300));
    // A first step is said at once; the repeats within the gap are held, the last one replacing
    // the others, and said when the gap is over.
    EXPECT_EQ(pacer.Offer("2", at(0)), "2");
    EXPECT_EQ(pacer.Offer("3", at(40)), std::nullopt);
    EXPECT_EQ(pacer.Offer("4", at(80)), std::nullopt);
    EXPECT_EQ(pacer.DueAt(), at(300));
    EXPECT_EQ(pacer.TakeDue(at(299)), std::nullopt);
    EXPECT_EQ(pacer.TakeDue(at(300)), "4");
    EXPECT_EQ(pacer.DueAt(), std::nullopt);
    // The end of the count, key repeat after key repeat: said once.
    EXPECT_EQ(pacer.Offer("bleibt 4", at(320)), std::nullopt);
    EXPECT_EQ(pacer.TakeDue(at(600)), "bleibt 4");
    for (int ms = 640; ms < 1600; ms += 40) EXPECT_EQ(pacer.Offer("bleibt 4", at(ms)), std::nullopt) << ms;
    EXPECT_EQ(pacer.DueAt(), std::nullopt);
    // A new press after a pause is news again, and a step after a gap is said at once.
    EXPECT_EQ(pacer.Offer("bleibt 4", at(2000)), "bleibt 4");
    EXPECT_EQ(pacer.Offer("3", at(2400)), "3");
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
