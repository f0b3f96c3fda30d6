// SPDX-License-Identifier: GPL-3.0-or-later
// The up-down's rules with no toolkit: a step moves Position by one within Min..Max and fires
// OnClick with Position already new, a step at an end changes and fires nothing, and the backend
// hears of every step and of every change of Position (what a screen reader says) and of
// nothing else; Position set by the program stays within the range and fires nothing; a held
// arrow repeats its step on the core's own timing, paused while the pointer is off it.

#include "fake_backend.h"
#include "vcl/accessibility.h"
#include "vcl/form.h"
#include "vcl/texts.h"
#include "vcl/up_down.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

struct UpDown {
    TUpDown control{nullptr};
    std::vector<int> seen;  // Position as each OnClick saw it

    UpDown(int min, int max, int position) {
        control.SetName("UpDown1");
        control.SetMin(std::int16_t(min));
        control.SetMax(std::int16_t(max));
        control.SetPosition(std::int16_t(position));
        control.OnClick = [this](TObject* sender, TUDBtnType) {
            EXPECT_EQ(sender, &control);
            seen.push_back(control.Position());
        };
        Told().clear();
    }
};

const std::vector<std::string> kMoved{"PositionChanged UpDown1", "Stepped UpDown1 moved"};
const std::vector<std::string> kStays{"Stepped UpDown1 stays"};

}  // namespace

TEST(UpDown, StepsByOneAndStopsAtTheEnds) {
    const struct {
        const char* what;
        int min, max, position;
        TUDBtnType button;
        int after;
        std::vector<std::string> told;
    } cases[] = {
        {"up inside", 1, 32, 5, TUDBtnType::btNext, 6, kMoved},
        {"down inside", 1, 32, 5, TUDBtnType::btPrev, 4, kMoved},
        {"up to Max", 1, 32, 31, TUDBtnType::btNext, 32, kMoved},
        {"up at Max", 1, 32, 32, TUDBtnType::btNext, 32, kStays},
        {"down at Min", 1, 32, 1, TUDBtnType::btPrev, 1, kStays},
        {"Max below Min", 5, 3, 5, TUDBtnType::btNext, 5, kStays},
    };
    for (const auto& c : cases) {
        UpDown u(c.min, c.max, c.position);
        u.control.Step(c.button);
        EXPECT_EQ(u.control.Position(), c.after) << c.what;
        EXPECT_EQ(u.seen, c.after == c.position ? std::vector<int>{} : std::vector<int>{c.after}) << c.what;
        EXPECT_EQ(Told(), c.told) << c.what;
    }
}

TEST(UpDown, ProgramSetsPositionWithinTheRangeWithoutAnEvent) {
    const struct {
        int set, after;
        bool told;
    } cases[] = {{7, 7, true}, {10, 10, false}, {99, 32, true}, {-4, 1, true}};
    for (const auto& c : cases) {
        UpDown u(1, 32, 10);
        u.control.SetPosition(std::int16_t(c.set));
        EXPECT_EQ(u.control.Position(), c.after) << c.set;
        EXPECT_TRUE(u.seen.empty()) << c.set;
        const std::vector<std::string> told = c.told ? std::vector<std::string>{"PositionChanged UpDown1"}
                                                     : std::vector<std::string>{};
        EXPECT_EQ(Told(), told) << c.set;
    }
}

// What a screen reader hears of a step, in the program's words: the name the form gives the
// up-down and its new position, or that it stays at an end.
TEST(UpDown, SteppedNewsInTheProgramsWords) {
    TForm form{nullptr};
    auto* count = new TUpDown(&form);
    count->SetParent(&form);
    count->SetMin(1);
    count->SetMax(32);
    SetAccessibleDescriber(form, [](const TControl&, TAccessibleInfo& info) { info.Name = "Anzahl"; });
    EXPECT_EQ(backend::SteppedNews(*count, false), "Anzahl stays at 1");
    TLayerTexts german;
    german.Stays = "bleibt";
    SetLayerTexts(german);
    count->Step(TUDBtnType::btNext);
    EXPECT_EQ(backend::SteppedNews(*count, true), "Anzahl 2");
    EXPECT_EQ(backend::SteppedNews(*count, false), "Anzahl bleibt 2");
    SetLayerTexts({});
}

// A held arrow as the native window reports the pointer: one step at the press, the first repeat
// after kRepeatDelayMs, then one per kRepeatIntervalMs; paused while the pointer is off the held
// arrow (also when the window only heard it leave), on again when it comes back; ended by the
// release wherever it happens, or by the up-down being disabled or hidden.
TEST(UpDown, HeldArrowRepeatsWhileThePointerIsOverIt) {
    static_assert(TUpDown::kRepeatDelayMs == 400 && TUpDown::kRepeatIntervalMs == 100, "the times below");
    // Each word: "press" or "press-down" (the left button on the upper or lower arrow), "over-up",
    // "over-down", "off" (the pointer on an arrow or off the control), "release", "disable",
    // "hide", or a number of milliseconds to wait.
    const struct {
        const char* what;
        int position;
        const char* input;
        std::vector<int> seen;
    } cases[] = {
        {"held", 1, "press 399", {2}},
        {"held on", 1, "press 400 99 1", {2, 3, 4}},
        {"held down", 10, "press-down 500", {9, 8, 7}},
        {"released", 1, "press 450 release 1000", {2, 3}},
        {"dragged off and back", 1, "press 450 off 1000 over-up 100", {2, 3, 4}},
        {"dragged onto the other arrow", 1, "press 450 over-down 1000", {2, 3}},
        {"moved about on the held arrow", 1, "press 450 over-up 100", {2, 3, 4}},
        {"left, then released off it", 1, "press 450 off release over-up 1000", {2, 3}},
        {"pressed again while held", 1, "press 450 press-down 100", {2, 3, 4}},
        {"disabled while held", 1, "press 450 disable 1000", {2, 3}},
        {"hidden while held", 1, "press 450 hide 1000", {2, 3}},
        {"up to the end", 9, "press 3000", {10, 11, 12}},
    };
    for (const auto& c : cases) {
        UpDown u(1, 12, c.position);
        std::istringstream words(c.input);
        for (std::string word; words >> word;) {
            if (word == "press") u.control.ArrowPressed(TUDBtnType::btNext);
            else if (word == "press-down") u.control.ArrowPressed(TUDBtnType::btPrev);
            else if (word == "over-up") u.control.PointerOver(TUDBtnType::btNext);
            else if (word == "over-down") u.control.PointerOver(TUDBtnType::btPrev);
            else if (word == "off") u.control.PointerOver(std::nullopt);
            else if (word == "release") u.control.ArrowReleased();
            else if (word == "disable") u.control.SetEnabled(false);
            else if (word == "hide") u.control.SetVisible(false);
            else AdvanceClock(std::stoi(word));
        }
        EXPECT_EQ(u.seen, c.seen) << c.what;
        u.control.ArrowReleased();
    }
}

// The arrow drawn pressed: the held one, and only while the pointer is over it.
TEST(UpDown, ShowsTheHeldArrowPressedWhileThePointerIsOverIt) {
    UpDown u(1, 32, 1);
    EXPECT_EQ(u.control.ShownPressed(), std::nullopt);
    u.control.ArrowPressed(TUDBtnType::btPrev);
    EXPECT_EQ(u.control.ShownPressed(), TUDBtnType::btPrev);
    u.control.PointerOver(TUDBtnType::btNext);
    EXPECT_EQ(u.control.ShownPressed(), std::nullopt);
    u.control.PointerOver(TUDBtnType::btPrev);
    EXPECT_EQ(u.control.ShownPressed(), TUDBtnType::btPrev);
    u.control.ArrowReleased();
    EXPECT_EQ(u.control.ShownPressed(), std::nullopt);
    u.control.PointerOver(TUDBtnType::btPrev);
    EXPECT_EQ(u.control.ShownPressed(), std::nullopt);
}
