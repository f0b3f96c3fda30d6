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
    // Controls whose description or state follow this one's: a change to this control is
    // announced for them as well. A screen reader speaks a new description of the control that
    // has the focus; the others' are only brought up to date.
    std::vector<const TControl*> Affects;
};

// Fills in what the form says about one of its controls; info arrives empty.
using TAccessibleDescriber = std::function<void(const TControl& control, TAccessibleInfo& info)>;

}  // namespace vcl
