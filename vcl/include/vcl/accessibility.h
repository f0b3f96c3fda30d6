// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the controls of a form. The layer gives every control,
// windowed or painted by its container, an object of the desktop's accessibility framework with
// a role, its place on the screen, its visibility and, by default, its caption as its name. A
// form can add to that with a describer: a function that the layer asks each time a screen
// reader reads a control, so what it hears is derived from the controls at that moment.

#include "vcl/accessible_info.h"

#include <string>

namespace vcl {

class TControl;
class TForm;

// Sets the describer of the form's controls (an empty one removes it). The form owns it and
// drops it as it starts to go, before it frees its controls: a describer may read the members of
// a derived form.
void SetAccessibleDescriber(TForm& form, TAccessibleDescriber describer);

// Sets what the form says in its own words (see TAccessibleNarration); dropped with the describer.
void SetAccessibleNarration(TForm& form, TAccessibleNarration narration);

// Has a screen reader say text once, as news about the place where the keyboard is: the
// control that has the focus, or the form itself when no control has it. It is said after the
// event that the form is handling now, after the changed descriptions of that event.
void Announce(const TForm& form, std::string text);

// What a screen reader is told about the control now, the describer's part and the layer's
// defaults together (the name is never left empty where a caption or a label gives one).
TAccessibleInfo AccessibleInfo(const TControl& control);

}  // namespace vcl
