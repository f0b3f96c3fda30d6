// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The component layer's own messages in Lumetra's language, set once at start.

namespace lumetra {

void UseGermanLayerTexts();

}  // namespace lumetra
