// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/layer_texts.h"

#include "vcl/texts.h"

namespace lumetra {

// Passes the component layer its German error messages and action names as one set, in a single
// call.
void UseGermanLayerTexts() {
    // C++ requires these designators in the members' declaration order; a member left out falls
    // back to its default.
    vcl::SetLayerTexts({
        .InvalidInteger = "'%s' ist kein gültiger Integerwert",
        .UnknownError = "Unbekannter Fehler",
        .PressAction = "Drücken",
        .IncreaseAction = "Erhöhen",
        .DecreaseAction = "Verringern",
        .FocusAction = "Fokussieren",
        .SelectAction = "Auswählen",
        .StateAction = "Stand sagen",
        .Stays = "bleibt",
    });
}

}  // namespace lumetra
