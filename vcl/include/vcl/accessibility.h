// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the controls of a form. The layer gives every control,
// windowed or painted by its container, an object of the desktop's accessibility framework with
// a role, its place on the screen, its visibility and, by default, its caption as its name. A
// form can add to that with a describer: a function that the layer asks each time a screen
// reader reads a control, so what it hears is derived from the controls at that moment.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

class TControl;
class TForm;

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

// Sets the describer of the form's controls (an empty one removes it). The form owns it and
// drops it as it starts to go, before it frees its controls: a describer may read the members of
// a derived form.
void SetAccessibleDescriber(TForm& form, TAccessibleDescriber describer);

// Has a screen reader say text once, as news about the place where the keyboard is: the
// control that has the focus, or the form itself when no control has it. It is said after the
// event that the form is handling now, after the changed descriptions of that event.
void Announce(const TForm& form, std::string text);

// What a screen reader is told about the control now, the describer's part and the layer's
// defaults together (the name is never left empty where a caption or a label gives one).
TAccessibleInfo AccessibleInfo(const TControl& control);

}  // namespace vcl
