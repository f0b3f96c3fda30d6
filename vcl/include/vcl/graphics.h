// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours, fonts, brushes and the canvas that graphic controls paint on.
//
// A colour is a 32-bit value laid out 0x00BBGGRR. Values with the top byte 0xFF name a system
// colour (the low byte is its index) and are resolved when drawn, against the program's own
// system colours, the same on every desktop.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace vcl {

namespace backend { struct FontSlot; }

using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;

// System colours.
inline constexpr TColor clWindowText = TColor(0xFF000008);
inline constexpr TColor clBtnFace = TColor(0xFF00000F);
inline constexpr TColor clBtnShadow = TColor(0xFF000010);
inline constexpr TColor clBtnHighlight = TColor(0xFF000014);
inline constexpr TColor cl3DDkShadow = TColor(0xFF000015);
inline constexpr TColor clWindowFrame = TColor(0xFF000006);

// The plain 0x00BBGGRR value a colour is drawn with.
TColor ColorToRGB(TColor color);

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = unsigned;  // a set of TFontStyle bits
constexpr TFontStyles operator|(TFontStyle a, TFontStyle b) { return unsigned(a) | unsigned(b); }
constexpr bool HasStyle(TFontStyles styles, TFontStyle s) { return (styles & unsigned(s)) != 0; }

enum class TFontCharset { DEFAULT_CHARSET, ANSI_CHARSET };

// A font description: face, height in pixels (negative: the character height without internal
// leading, the usual way to size a font), style, colour and character set.
class TFont {
public:
    static constexpr int PixelsPerInch = 96;

    // A copy is a value of its own: it does not call the original's OnChange. A control takes
    // a font over with Assign, so there is no assignment.
    TFont() = default;
    TFont(const TFont& other);
    TFont& operator=(const TFont&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    int Size() const;          // points
    void SetSize(int points);  // sets Height to minus the pixel height at 96 pixels per inch
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);

    // Takes over the whole description of other; OnChange fires once.
    void Assign(const TFont& other);
    bool operator==(const TFont& other) const;

    // Called after every change; the owning control re-lays itself out.
    std::function<void()> OnChange;

    // The font behind this description, made when first asked for and dropped when the
    // description changes; copies and Assign share it.
    struct Resolved;

private:
    friend struct backend::FontSlot;
    void Changed();

    mutable std::shared_ptr<const Resolved> resolved_;

    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
    TFontCharset charset_ = TFontCharset::DEFAULT_CHARSET;
};

class TBrush {
public:
    // A copy is a value of its own, without the original's OnChange.
    TBrush() = default;
    TBrush(const TBrush& other) : color_(other.color_) {}
    TBrush& operator=(const TBrush&) = delete;

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    // Just before the colour changes, and just after.
    std::function<void()> OnChanging, OnChange;

private:
    TColor color_ = clWhite;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

// What a control paints with; each backend draws it on its own surface. The origin is the
// control's top-left corner.
class TCanvas {
public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    virtual ~TCanvas() = default;

    virtual void FillRect(const TRect& rect, TColor color) = 0;
    // Text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const std::string& text, const TFont& font) = 0;
    // An ellipse inside rect (right and bottom exclusive), outlined with a 1-pixel pen.
    virtual void Ellipse(const TRect& rect, TColor brush, TColor pen) = 0;
    // A line from (x1, y1) to (x2, y2), both ends included.
    virtual void Line(int x1, int y1, int x2, int y2, TColor pen) = 0;
};

// An icon's picture at a size above its 32 x 32 XPM image, as Side rows of Side pixels of straight
// (not premultiplied) RGBA bytes: what displays of a higher pixel density show. Pixels, not a
// compressed file, so that showing the icon decodes nothing. The pixels are referred to, not
// copied: they are the program's static data (embedded files), and a table of pictures can be
// constinit, whole before anything runs.
struct TIconPicture {
    int Side;
    const std::span<const unsigned char>& Rgba;
};
using TLargerIcons = std::span<const TIconPicture>;

enum class TAlignment { taLeftJustify, taCenter };

struct TTextExtent {
    int Width = 0, Height = 0;
};
// The width of text in font and the height of the font's line, as the backend draws them.
TTextExtent TextExtent(const TFont& font, const std::string& text);

}  // namespace vcl
