// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of a push button or bitmap button: a push button that paints a bitmap
// button's glyph and caption centred together, and the frame that marks the button Enter would
// click.

#include "widget_host.h"

class QPushButton;

namespace vcl {

class TButton;

namespace detail {

class ButtonWindow : public WidgetHost {
public:
    explicit ButtonWindow(TButton& button);

    void SetCaption(const std::string& caption) override;
    void SetGlyph(backend::ButtonGlyph glyph) override;

private:
    QPushButton* PushButton() const;
};

}  // namespace detail
}  // namespace vcl
