// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window has a screen reader say in its own words, beyond each control's name and
// description: the orientation at start, the whole state on F2, the news of a step of the count
// and the end. Plain words from plain facts, so that every backend says the same, and the facts
// are read from the window where they are asked for (accessible_names.cpp).

#include <optional>
#include <string>
#include <vector>

namespace lumetra {

// The board as a sighted pupil sees it at a glance; numbers as the window shows them.
struct SpokenBoard {
    bool confirmed = false;  // the colour is confirmed: the switching phase
    std::string colour;      // the colour chosen ("Gelb")
    std::string total;       // the running total's read-out
    // The weights of the positions that are on, highest first, and the exponents of those among
    // them that are out of play.
    std::vector<std::string> weightsOn;
    std::vector<int> onOutOfPlay;
    std::string lastBit, lastValue;  // the read-outs of the position switched last
    int count = 1;                   // positions in play
    std::string highest;             // the highest power's exponent
};

// One step of the count by the user.
struct SpokenStep {
    bool moved = true;  // false: at an end, the count stays
    bool up = true;
    int count = 1;      // the count after the step
    // The position that left play (a step down) or came into play (up) is on.
    bool bitOn = false;
    std::string total;
    // The focus was on the button of the position that left play; it is on the window now.
    bool focusLeft = false;
};

// The window's description: while the colour is chosen, what the program is and what to do
// first; once it is confirmed, only the key for the state. A screen reader says it whenever the
// window itself takes the focus (as a confirmation does), so the long text is said once.
std::string OrientationText(bool confirmed);
// The whole state, said on F2.
std::string StateText(const SpokenBoard& board);
// The news of a step of the count.
std::string StepText(const SpokenStep& step);
// Said as the window is closed.
std::string ClosingText();

}  // namespace lumetra
