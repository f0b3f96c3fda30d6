// SPDX-License-Identifier: GPL-3.0-or-later
#include "gdi_fonts.h"

#include "wide_text.h"

namespace vcl::win32 {

namespace {

int& DensityValue() {
    static int dpi = 96;
    return dpi;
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

}  // namespace

GdiFont::GdiFont(const backend::FontRequest& request) {
    LOGFONTW log{};
    // The window's own font, the layer's default description, is made at the display's density;
    // the window scales its controls and their own fonts from the line height that gives, so
    // every other font already has the height it is to be drawn at.
    const TFont standard;
    const bool windowFont = request.Name == standard.Name() && request.Pixels == -standard.Height() &&
                            request.Style == standard.Style();
    // A negative height asks GDI for the em size, as the request gives it.
    log.lfHeight = -(windowFont ? MulDiv(request.Pixels, Density(), 96) : request.Pixels);
    log.lfWeight = HasStyle(request.Style, TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = HasStyle(request.Style, TFontStyle::fsItalic);
    log.lfUnderline = HasStyle(request.Style, TFontStyle::fsUnderline);
    log.lfCharSet = DEFAULT_CHARSET;
    log.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    log.lfQuality = ANTIALIASED_QUALITY;
    // The family is the program's own face's where it brings one, else the name asked for.
    const std::wstring face = Wide(std::string(request.Own ? request.Own->Family : request.Name));
    lstrcpynW(log.lfFaceName, face.c_str(), LF_FACESIZE);
    font_ = CreateFontIndirectW(&log);
    const HGDIOBJ before = SelectObject(MeasuringDc(), font_);
    TEXTMETRICW metrics{};
    GetTextMetricsW(MeasuringDc(), &metrics);
    SelectObject(MeasuringDc(), before);
    lineHeight_ = metrics.tmHeight;
}

GdiFont::~GdiFont() { DeleteObject(font_); }

// The width is the advance of the text, widened by the overhang of an italic last letter, so that
// a control sized to its text shows all of it.
int GdiFont::TextWidth(const std::string& text) const {
    if (text.empty()) return 0;
    const std::wstring wide = Wide(text);
    const HDC dc = MeasuringDc();
    const HGDIOBJ before = SelectObject(dc, font_);
    SIZE size{};
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
    ABC abc{};
    if (GetCharABCWidthsW(dc, wide.back(), wide.back(), &abc) && abc.abcC < 0) size.cx -= abc.abcC;
    SelectObject(dc, before);
    return size.cx;
}

std::vector<TFontFace> RegisterFaces(std::span<const TFontFace> faces) {
    std::vector<TFontFace> missing;
    for (const TFontFace& face : faces) {
        DWORD count = 0;
        if (!AddFontMemResourceEx(const_cast<unsigned char*>(face.File.data()), DWORD(face.File.size()), nullptr, &count) ||
            count == 0)
            missing.push_back(face);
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

COLORREF Colorref(TColor color) { return COLORREF(ColorToRGB(color)); }

}  // namespace vcl::win32
