// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdi_fonts.h"

#include "vcl/font_slot.h"
#include "wide_text.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace vcl {

namespace win32 {

namespace {

int& DensityValue() {
    static int dpi = 96;
    return dpi;
}

// The family each face the windows name is drawn in.
std::map<std::string, std::wstring, std::less<>>& Families() {
    static std::map<std::string, std::wstring, std::less<>> families;
    return families;
}

// A device context to measure on, for the life of the program: one in colour, like those the
// window is painted on.
HDC MeasuringDc() {
    static const HDC dc = [] {
        const HDC memory = CreateCompatibleDC(nullptr);
        SelectObject(memory, MakeColourBitmap(1, 1));
        return memory;
    }();
    return dc;
}

struct FontDeleter {
    void operator()(TFont::Resolved* resolved) const {
        DeleteObject(resolved->font);
        delete resolved;
    }
};

// Every description of the same face, height and style shares one GDI font.
std::shared_ptr<const TFont::Resolved> ResolveShared(const std::string& name, int height, TFontStyles style) {
    static auto& known = *new std::map<std::tuple<std::string, int, TFontStyles, int>, std::shared_ptr<const TFont::Resolved>>;
    const auto key = std::make_tuple(name, height, style, Density());
    if (const auto at = known.find(key); at != known.end()) return at->second;
    LOGFONTW log{};
    // The window's own font, the layer's default description, is made at the display's density;
    // the window scales its controls and their own fonts from the line height that gives, so
    // every other font already has the height it is to be drawn at.
    const TFont standard;
    const bool windowFont = name == standard.Name() && height == standard.Height() && style == standard.Style();
    log.lfHeight = windowFont ? MulDiv(height, Density(), 96) : height;
    log.lfWeight = HasStyle(style, TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = HasStyle(style, TFontStyle::fsItalic);
    log.lfUnderline = HasStyle(style, TFontStyle::fsUnderline);
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    log.lfQuality = ANTIALIASED_QUALITY;
    const auto family = Families().find(name);
    const std::wstring face = family != Families().end() ? family->second : Wide(name);
    lstrcpynW(log.lfFaceName, face.c_str(), LF_FACESIZE);
    auto* resolved = new TFont::Resolved{CreateFontIndirectW(&log)};
    const HGDIOBJ before = SelectObject(MeasuringDc(), resolved->font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(MeasuringDc(), &metrics);
    SelectObject(MeasuringDc(), before);
    resolved->lineHeight = metrics.tmHeight;
    return known[key] = std::shared_ptr<const TFont::Resolved>(resolved, FontDeleter{});
}

}  // namespace

std::vector<TFontFace> RegisterFaces(std::span<const TFontFace> faces) {
    std::vector<TFontFace> missing;
    for (const TFontFace& face : faces) {
        DWORD count = 0;
        if (!AddFontMemResourceEx(const_cast<unsigned char*>(face.File.data()), DWORD(face.File.size()), nullptr, &count) ||
            count == 0) {
            missing.push_back(face);
            continue;
        }
        Families()[std::string(face.Name)] = Wide(std::string(face.Family));
    }
    return missing;
}

HBITMAP MakeColourBitmap(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

int Density() { return DensityValue(); }
void SetDensity(int dpi) { DensityValue() = dpi; }

const TFont::Resolved& Resolve(const TFont& font) {
    std::shared_ptr<const TFont::Resolved>& resolved = backend::FontSlot::Of(font);
    if (!resolved) resolved = ResolveShared(font.Name(), font.Height(), font.Style());
    return *resolved;
}

// The width is the advance of the text, widened by the overhang of an italic last letter, so that
// a control sized to its text shows all of it.
TTextExtent MeasureText(const TFont& font, const std::string& text) {
    const TFont::Resolved& resolved = Resolve(font);
    if (resolved.widths.size() >= TFont::Resolved::kCachedTexts) resolved.widths.clear();
    const auto [at, added] = resolved.widths.try_emplace(text, 0);
    if (added && !text.empty()) {
        const std::wstring wide = Wide(text);
        const HDC dc = MeasuringDc();
        const HGDIOBJ before = SelectObject(dc, resolved.font);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
        ABC abc{};
        if (GetCharABCWidthsW(dc, wide.back(), wide.back(), &abc) && abc.abcC < 0) size.cx -= abc.abcC;
        SelectObject(dc, before);
        at->second = size.cx;
    }
    return {at->second, resolved.lineHeight};
}

COLORREF Colorref(TColor color) { return COLORREF(ColorToRGB(color)); }

}  // namespace win32
}  // namespace vcl
