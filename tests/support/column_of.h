// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which position table holds a control of the position columns, for the tools that write out
// where every control of the window lies (they name the columns' controls, which have no names,
// by table and position index).

#include "window/position_columns.h"

#include <array>
#include <string>
#include <utility>

namespace lumetra::testing {

// The table and position index of a control of the position columns, or ("", -1).
inline std::pair<std::string, int> ColumnOf(const PositionTables& t, const vcl::TControl* control) {
    for (int i = 0; i < kPositionCount; ++i) {
        const std::array<std::pair<const char*, const vcl::TControl*>, 6> entries{{
            {"PositionButtons", t.PositionButtons[i]}, {"BaseLabels", t.BaseLabels[i]},
            {"NavyDiscs", t.NavyDiscs[i]},             {"WhiteDiscs", t.WhiteDiscs[i]},
            {"IndicatorDiscs", t.IndicatorDiscs[i]},   {"WeightLabels", t.WeightLabels[i]},
        }};
        for (const auto& [table, entry] : entries)
            if (entry == control) return {table, i};
    }
    return {"", -1};
}

}  // namespace lumetra::testing
