// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layer's own texts: the messages it raises and shows. A program sets them in its own
// language at start; until then they are English.

#include <string>

namespace vcl {

struct TLayerTexts {
    // The message of StrToInt64's EConvertError; "%s" stands for the text that was read.
    std::string InvalidInteger = "'%s' is not a valid integer value";
    // What an error box says of an error that is no standard exception.
    std::string UnknownError = "Unknown error";
    // The actions a screen reader lists: press a button, step an up-down, focus a control,
    // select a radio item, have a form say its state.
    std::string PressAction = "Press";
    std::string IncreaseAction = "Increase";
    std::string DecreaseAction = "Decrease";
    std::string FocusAction = "Set focus";
    std::string SelectAction = "Select";
    std::string StateAction = "Say the state";
    // What a screen reader hears between an up-down's name and its position when a step at an
    // end leaves it where it is.
    std::string Stays = "stays at";
};

void SetLayerTexts(const TLayerTexts& texts);
const TLayerTexts& LayerTexts();

}  // namespace vcl
