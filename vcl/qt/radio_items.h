// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of a radio group: a group box's container with one radio button per item,
// private to vcl/*.cpp (and to tests that click the items).

#include "widget_host.h"

#include <QRadioButton>

#include <vector>

namespace vcl {

class TRadioGroup;

namespace detail {

class RadioItemsWindow : public WidgetHost {
public:
    explicit RadioItemsWindow(TWinControl& control);

    void SetFont(const TFont& font) override;
    void SetItems(const std::vector<std::string>& items) override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    int FocusedItem() const override;
    void FocusItemByKey(int item, bool forward) override;
    void SetItemGeometry(int item, int left, int top, int width, int height) override;

    // The radio buttons, one per item, in item order.
    std::vector<QRadioButton*> Items() const;
};

// The radio buttons of a radio group, one per item, in item order.
std::vector<QRadioButton*> RadioItems(const TRadioGroup& group);

}  // namespace detail
}  // namespace vcl
