// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the Qt backend: the toolkit's font behind each font description, with the texts
// laid out in it.

#include "vcl/loaded_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QStaticText>

#include <string>
#include <unordered_map>

namespace vcl::detail {

class QtFont : public backend::LoadedFont {
public:
    explicit QtFont(const backend::FontRequest& request);

    int TextWidth(const std::string& text) const override;
    int LineHeight() const override { return metrics_.height(); }

    const QFont& Font() const { return font_; }
    // The text prepared for drawing: shaped once per font, not at every paint.
    const QStaticText& Layout(const std::string& text) const;

private:
    QFont font_;
    QFontMetrics metrics_;
    mutable std::unordered_map<std::string, QStaticText> layouts_;
};

inline const QFont& ToQFont(const TFont& font) { return backend::LoadedFontOf<QtFont>(font).Font(); }

}  // namespace vcl::detail
