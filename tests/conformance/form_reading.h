// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the C++ drivers share: the window's controls by the names the cases give them, and
// their properties as the cases write them, read from the controls themselves.

#include "window/unit1.h"

#include <string>

namespace conformance {

// A control by name, or as PositionButtons[i] and the other tables; throws for no such control.
vcl::TControl& Find(lumetra::TForm1& form, const std::string& name);
// The index of the item of RadioGroup1 with this text, or -1.
int RadioItem(const lumetra::TForm1& form, const std::string& text);
// The name the cases give the control.
std::string NameOf(const lumetra::TForm1& form, const vcl::TControl& control);
// Whether a click reaches the control: it and all its parents are shown and enabled.
bool Reachable(const vcl::TControl& control);
// Caption, Text, Visible, Enabled, Color, Position or ItemIndex of the control.
std::string ReadProperty(lumetra::TForm1& form, const std::string& name, const std::string& property);
// A role as the cases write it.
std::string RoleWord(vcl::TAccessibleRole role);

}  // namespace conformance
