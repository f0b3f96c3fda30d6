// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/texts.h"

namespace vcl {

namespace {

// Never destroyed: a handler that fails while the program ends may still need its message.
TLayerTexts& Texts() {
    static TLayerTexts& texts = *new TLayerTexts;
    return texts;
}

}  // namespace

void SetLayerTexts(const TLayerTexts& texts) { Texts() = texts; }

const TLayerTexts& LayerTexts() { return Texts(); }

}  // namespace vcl
