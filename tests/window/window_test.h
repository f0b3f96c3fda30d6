// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the window tests, on the shared window fixture. They take window coordinates: a
// control in Panel1 at panel (x, y) is at (x + 8, y + 8).

#include "tests/support/window_fixture.h"

#include <QImage>

#include <array>

constexpr int kPanelLeft = 8, kPanelTop = 8;

inline QImage GrabWindow() { return W(Form1)->grab().toImage(); }

// The six controls of position i, in the order their tables are created.
inline std::array<vcl::TControl*, 6> ColumnControls(int i) {
    const lumetra::PositionTables& t = Form1->Tables;
    return {t.BaseLabels[i],  t.PositionButtons[i], t.NavyDiscs[i],
            t.WhiteDiscs[i], t.IndicatorDiscs[i],  t.WeightLabels[i]};
}
