// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The radio buttons behind a radio group, private to vcl/*.cpp (and to tests that click them).

#include <QRadioButton>

#include <vector>

namespace vcl {

class TRadioGroup;

namespace detail {

// The radio buttons of a radio group, one per item, in item order.
std::vector<QRadioButton*> RadioItems(const TRadioGroup& group);

}  // namespace detail
}  // namespace vcl
