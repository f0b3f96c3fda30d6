// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/radio_group.h"

#include "vcl/backend.h"

namespace vcl {

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner, backend::WindowKind::RadioGroup) {}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    items_ = items;
    Native().SetItems(items_);
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const { return Native().ItemIndex(); }

void TRadioGroup::SetItemIndex(int index) { Native().SetItemIndex(index); }

void TRadioGroup::BoundsChanged() {
    TGroupBox::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TGroupBox::FontChanged();
    ArrangeButtons();
}

// The items share the height below the caption line evenly, one row each, with what does not
// divide evenly split above and below.
void TRadioGroup::ArrangeButtons() {
    if (items_.empty()) return;
    const int textHeight = TextExtent(Font(), {}).Height;
    const int count = int(items_.size());
    const int space = Height() - textHeight - 5;
    const int rowHeight = space / count;
    const int topMargin = textHeight + 1 + (space % count) / 2;
    for (int i = 0; i < count; ++i) Native().SetItemGeometry(i, 8, topMargin + i * rowHeight, Width() - 10, rowHeight);
}

}  // namespace vcl
