// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A backend with no toolkit for the core's tests: every character is kCharWidth pixels wide and
// every line kLineHeight high, and a canvas writes down what is drawn on it.

#include "vcl/backend.h"
#include "vcl/graphics.h"

#include <string>
#include <vector>

namespace vcl::testing {

inline constexpr int kCharWidth = 7;
inline constexpr int kLineHeight = 13;

// The program file the fake backend's application session runs from.
inline constexpr const char* kProgramFile = "/opt/probe/Lumetra-Probe.bin";

// The window that has the focus in the fake backend, or nullptr.
backend::NativeWindow*& FocusedWindow();
// Moves the clock of the fake backend's timers on by ms: each timer that comes due meanwhile
// calls its function, in the order they come due.
void AdvanceClock(int ms);
// What the fake backend was told of, one line each ("FocusLeft Form", "Destroyed Label1").
std::vector<std::string>& Told();
// The fonts the fake backend loaded and the texts it measured, one line each ("Load Arial 11",
// "Load Courier New 19 bold as Lumetra Mono", "Measure '2' in Arial").
std::vector<std::string>& FontLog();

class RecordingCanvas : public TCanvas {
public:
    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;

    // One line per call, as "FillRect 0 0 10 10 #ffffff" or "TextOut 3 0 'Bit'".
    std::vector<std::string> Calls;
};

}  // namespace vcl::testing
