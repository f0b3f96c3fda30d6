// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a form tells a screen reader about one of its controls, beyond the layer's defaults
// (see accessibility.h), and the describer that fills it in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TControl;
class TUpDown;

// What a screen reader says a control is.
enum class TAccessibleRole { Client, Graphic, StaticText, Window, PushButton, Grouping, Pane, EditableText, SpinBox, StatusBar };

struct TAccessibleInfo {
    // Empty: the caption of LabelledBy, or else the control's own caption.
    std::string Name;
    std::string Description;
    // Set for a control that reads as checkable: whether it is checked now.
    std::optional<bool> Checked;
    // Set for a painted control that shows no caption: the text it reads as (an indicator's
    // colour), so that a reader's review keys read it like any text on the screen.
    std::optional<std::string> Text;
    // Left out of the tree a screen reader walks: a decoration, or a caption whose words are
    // already the name of the control it stands above.
    bool Ignored = false;
    // The control whose caption names this one, as a field's label names it in a dialog.
    const TControl* LabelledBy = nullptr;
    // The key that does the control's first accessible action from anywhere in the window,
    // beyond an accelerator letter and the dialog keys, named as every platform's screen readers
    // name it: "F2" on a form that says its state. Filled in by the layer.
    std::string Shortcut;
    // Controls whose description or state follow this one's: a change to this control is
    // announced for them as well. A screen reader speaks a new description of the control that
    // has the focus; the others' are only brought up to date.
    std::vector<const TControl*> Affects;
};

// What a form has a screen reader say in its own words beyond its controls' descriptions; each
// part left empty leaves the layer as it is without it.
struct TAccessibleNarration {
    // The whole state in one message, said when F2 is pressed anywhere in the window (alone).
    std::function<std::string()> State;
    // The news of a step of an up-down by the user, in place of the layer's words: moved is false
    // at an end; up tells the direction. Asked as the step is taken, before the up-down's OnClick.
    std::function<std::string(const TUpDown& upDown, bool moved, bool up)> Stepped;
    // Said as the form's window is closed, before it goes.
    std::string Closing;
};

// Fills in what the form says about one of its controls; info arrives empty.
using TAccessibleDescriber = std::function<void(const TControl& control, TAccessibleInfo& info)>;

}  // namespace vcl
