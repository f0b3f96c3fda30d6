// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader hears about the window's controls beyond their captions, in German and
// derived from the controls each time it is asked: a position button is "Bit 5", described as
// "Wertigkeit 32, an" or "..., aus" and checked while on; an indicator reads its colour or
// "aus"; a weight label belongs to its bit; each read-out is named by the static text beside it;
// the discs and base labels, which add nothing to hear, are left out.

#include "vcl/accessibility.h"

namespace lumetra {

class TForm1;

void DescribeForScreenReader(const TForm1& form, const vcl::TControl& control, vcl::TAccessibleInfo& info);

}  // namespace lumetra
