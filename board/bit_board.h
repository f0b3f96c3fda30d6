// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bit board: switching positions, confirming the colour, stepping the number of positions
// in play, and the reset. It keeps no state of its own but RunningTotal: everything else is read
// back from the controls (on or off from an indicator's brush colour, in play from a white
// disc's visibility, the count from UpDown1, the colour choice from RadioGroup1).

#include "board/position_tables.h"

#include "vcl/bit_btn.h"
#include "vcl/edit.h"
#include "vcl/radio_group.h"
#include "vcl/up_down.h"

#include <cstdint>

namespace lumetra {

// The colour a position lights up in, by the colour choice (RadioGroup1's ItemIndex): Gelb,
// Rot, Grün, Blau.
vcl::TColor ChosenColour(int itemIndex);

// The fixed controls of the window that the board reads and writes.
struct BoardControls {
    vcl::TBitBtn* BitBtn1 = nullptr;  // confirms the colour choice
    vcl::TRadioGroup* RadioGroup1 = nullptr;
    vcl::TUpDown* UpDown1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TLabel* Label1 = nullptr;     // highest exponent in play
    vcl::TLabel* lblOutput = nullptr;  // exponent switched last
    vcl::TLabel* Label3 = nullptr;     // value switched last
    vcl::TLabel* Label4 = nullptr;     // running total
};

class BitBoard {
public:
    BitBoard(const PositionTables& tables, const BoardControls& controls);

    // The sum of the weights of all positions that are on, in play or not.
    std::int64_t RunningTotal() const { return runningTotal_; }

    // Leaves only the exponent-0 position in play, every button disabled, every weight hidden.
    void StartStatePass();
    // A click on a position button: sender is the button, its Tag the position index. Any
    // other sender switches nothing.
    void SwitchPosition(const vcl::TObject* sender);
    void ConfirmColour();
    // After UpDown1 has stepped the count by one; a count outside 1..32 changes nothing.
    void StepCount();
    void Reset();

private:
    const PositionTables& tables_;
    BoardControls controls_;
    std::int64_t runningTotal_ = 0;
};

}  // namespace lumetra
