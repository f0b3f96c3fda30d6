// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears about the window's controls beyond their captions, in German and
// derived from the controls each time it is asked: a position button is "Bit 5", described as
// "Wertigkeit 32, an" or "..., aus" and checked while on; an indicator reads its colour or
// "aus"; a weight label belongs to its bit; each read-out is named by the static text beside it;
// the discs and base labels, which add nothing to hear, are left out.

#include "window/spoken_texts.h"

#include "vcl/accessibility.h"

namespace lumetra {

class TForm1;

void DescribeForScreenReader(const TForm1& form, const vcl::TControl& control, vcl::TAccessibleInfo& info);

// The facts the window's own news is worded from (spoken_texts.h), read from the controls: the
// board now, and a step of the count as it is taken (before the board shows or hides a column).
SpokenBoard SpokenBoardOf(const TForm1& form);
SpokenStep SpokenStepOf(const TForm1& form, bool moved, bool up);

}  // namespace lumetra
