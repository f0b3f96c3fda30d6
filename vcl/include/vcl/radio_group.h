// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRadioGroup: a group box with one radio button per item, stacked in one column and spread
// evenly over the box's height. ItemIndex is the selected item (-1: none). Only the selected
// item's button is a tab stop; the arrow keys move between items and select them.

#include "vcl/group_box.h"

#include <string>
#include <vector>

namespace vcl {

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* owner);

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    void BoundsChanged() override;
    void FontChanged() override;

private:
    void ArrangeButtons();

    std::vector<std::string> items_;
};

}  // namespace vcl
