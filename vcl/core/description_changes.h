// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which changed descriptions a screen reader is told (see backend::TakeChangedDescriptions): the
// core notes what is about to change, a backend takes the result once an input is handled.

namespace vcl {

class TControl;

namespace detail {

// A caption, a visibility or a brush of the control is about to change: the control and the
// controls that follow it (TAccessibleInfo::Affects) are noted with the descriptions they have
// now, the ones a reader may know, unless they are noted already. Only on a form that is shown,
// while a reader may be listening.
void DescriptionsChanging(const TControl& control);
// The control goes: nothing is told of it any more.
void ForgetDescriptions(const TControl& control);

}  // namespace detail
}  // namespace vcl
