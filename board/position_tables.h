// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32 bit positions and the six tables through which the board reaches their controls.
// Position index i counts from the left (0..31); its exponent is 31 - i and its weight 2^(31-i).
// Entry i of every table is a control of position i, whose Tag is i. The tables refer to the
// controls; the window owns them.

#include "vcl/button.h"
#include "vcl/label.h"
#include "vcl/shape.h"

#include <array>
#include <string>

namespace lumetra {

inline constexpr int kPositionCount = 32;

constexpr int ExponentOf(int index) { return kPositionCount - 1 - index; }

// A position is on exactly when its indicator shows any colour but silver.
inline bool IsOn(const vcl::TShape& indicator) { return indicator.Brush().Color() != vcl::clSilver; }

struct PositionTables {
    std::array<vcl::TButton*, kPositionCount> PositionButtons{};
    std::array<vcl::TLabel*, kPositionCount> BaseLabels{};
    std::array<vcl::TShape*, kPositionCount> NavyDiscs{};
    std::array<vcl::TShape*, kPositionCount> WhiteDiscs{};
    std::array<vcl::TShape*, kPositionCount> IndicatorDiscs{};
    std::array<vcl::TLabel*, kPositionCount> WeightLabels{};
};

// The caption of a weight label: 2^exponent worked out as exp(exponent * ln 2) in extended
// precision, stored as a double and written as fixed-point text with 19 significant digits and
// no decimals. For exponents 0..31 that is exactly the decimal digits of 2^exponent.
std::string WeightCaption(int exponent);

}  // namespace lumetra
