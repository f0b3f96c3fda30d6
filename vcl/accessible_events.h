// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Announcements to the desktop's accessibility framework, private to vcl/*.cpp. Qt announces
// what happens to widgets by itself; the controls call these where something a screen reader
// reads changes without a widget noticing: a painted control's caption, visibility or brush,
// the up-down's position. Each returns at once while no assistive technology listens.

#include <string>

namespace vcl {

class TControl;
class TUpDown;

namespace detail {

// Lets the layer's accessible objects stand for its widgets; after the QApplication exists.
void InstallAccessibility();

void AccessibleCaptionChanged(const TControl& control, const std::string& before);
void AccessibleVisibilityChanged(const TControl& control);
void AccessibleBrushChanged(const TControl& control);
void AccessibleValueChanged(const TUpDown& upDown);
// Drops what the layer keeps for the control; from its destructor.
void AccessibleControlDestroyed(const TControl& control);

}  // namespace detail
}  // namespace vcl
