// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner of the conformance cases (cases.txt) and what a C++ driver gives it. A driver opens
// a fresh window for each case, gives input the way its toolkit receives it, and reads back what
// the window shows, naming controls as the cases do: by name, as PositionButtons[i] and the other
// tables, or an item of RadioGroup1 by its text. A step the driver cannot give throws
// NotHere, and the case is reported as not run there, never as passed.

#include <stdexcept>
#include <string>

namespace conformance {

// A key as a case names it: "Enter", "c", "+", with the modifiers held.
struct KeyInput {
    std::string Name;
    bool Shift = false, Ctrl = false, Alt = false, Logo = false;
};

// Thrown by a driver for a step or an observation that its backend offers no way to give or read.
struct NotHere : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    virtual ~Driver() = default;

    // A fresh window, as the program opens it; Finish puts it away after the case.
    virtual void Start() = 0;
    virtual void Finish() = 0;

    virtual void Key(const KeyInput& key) = 0;
    virtual void Click(const std::string& control) = 0;
    // A click on the upper or lower arrow of UpDown1; the left button held there, the pointer
    // dragged off it (unheard: it leaves with no move the control hears, as when a window comes
    // up over it), the button let go; time passing with the input handled meanwhile.
    virtual void Step(bool up) = 0;
    virtual void Press(bool up) = 0;
    virtual void Leave(bool unheard) = 0;
    virtual void Release() = 0;
    virtual void Wait(int ms) = 0;
    // The program writes a caption.
    virtual void SetCaption(const std::string& control, const std::string& text) = 0;

    // A property as the cases write it: Caption, Text, Visible and Enabled ("true"/"false"),
    // Color (clSilver, clRed, ... or #rrggbb), Position, ItemIndex.
    virtual std::string Read(const std::string& control, const std::string& property) = 0;
    // The control with the focus, or "none".
    virtual std::string Focus() = 0;
    // name, role (button, spin button, group, ...), description, checked ("yes"/"no").
    virtual std::string Accessible(const std::string& control, const std::string& what) = 0;
    // What a screen reader was told of the last input: the news announced since, and the
    // description of the control with the focus.
    virtual std::string Told() = 0;
    // The news the form had a screen reader told since the last input (a step of the count, F2).
    virtual std::string News() = 0;
    virtual bool Closed() = 0;
    // The text of the error box shown since the case began, or empty.
    virtual std::string ErrorShown() = 0;
};

// Runs every case of the file (or those whose title contains filter) and prints one line per
// case; returns the process's exit code: 0 when every case that ran passed.
int RunCases(Driver& driver, const std::string& casesFile, const std::string& filter);

}  // namespace conformance
