// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_graphics.h"

#include "qt_values.h"

namespace vcl::detail {

namespace {

// The family is the program's own face's where it brings one, else the name asked for.
QFont ToolkitFont(const backend::FontRequest& request) {
    QFont font(NameToQString(request.Own ? request.Own->Family : request.Name));
    font.setPixelSize(request.Pixels);
    font.setBold(HasStyle(request.Style, TFontStyle::fsBold));
    font.setItalic(HasStyle(request.Style, TFontStyle::fsItalic));
    font.setUnderline(HasStyle(request.Style, TFontStyle::fsUnderline));
    // Light (vertical only) hinting whatever the system's font configuration asks for, so the
    // text looks the same everywhere: a desktop's default, and what the window shows.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace

QtFont::QtFont(const backend::FontRequest& request) : font_(ToolkitFont(request)), metrics_(font_) {}

int QtFont::TextWidth(const std::string& text) const { return metrics_.horizontalAdvance(ToQString(text)); }

const QStaticText& QtFont::Layout(const std::string& text) const {
    if (layouts_.size() >= backend::kCachedTexts) layouts_.clear();
    const auto [at, added] = layouts_.try_emplace(text);
    if (added) {
        at->second.setTextFormat(Qt::PlainText);
        at->second.setText(ToQString(text));
        at->second.prepare(QTransform(), font_);
    }
    return at->second;
}

}  // namespace vcl::detail
