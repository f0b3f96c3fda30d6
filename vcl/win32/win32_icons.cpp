// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_icons.h"

#include "gdi_fonts.h"
#include "glyph_art.h"
#include "vcl/bit_btn.h"
#include "vcl/glyphs.h"
#include "vcl/xpm_pixels.h"

#include <array>
#include <vector>

namespace vcl::win32 {

namespace {

// Turns pixel pictures into icons and button glyphs. MakeIcon picks a source, the XPM or one of
// the larger pictures, and IconFromRgba copies its pixels into an icon that the caller must
// release with DestroyIcon. DrawGlyph paints straight to a device context and keeps its decoded
// pixel pictures between calls.
HICON IconFromRgba(const unsigned char* rgba, int width, int height) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = width;
    header.bV5Height = -height;  // top-down rows
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour) return nullptr;
    auto* out = static_cast<unsigned char*>(bits);
    // The masks put blue in the lowest byte, so red and blue swap: bytes 10 20 30 FF are written
    // as 30 20 10 FF.
    for (int i = 0; i < width * height; ++i) {
        out[4 * i + 0] = rgba[4 * i + 2];
        out[4 * i + 1] = rgba[4 * i + 1];
        out[4 * i + 2] = rgba[4 * i + 0];
        out[4 * i + 3] = rgba[4 * i + 3];
    }
    // Mask rows are padded to 16 bits: a width of 33 takes (33 + 15) / 16 * 2 = 6 bytes.
    const std::vector<unsigned char> maskBits(std::size_t((width + 15) / 16 * 2 * height), 0);
    const HBITMAP mask = CreateBitmap(width, height, 1, 1, maskBits.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    const HICON icon = CreateIconIndirect(&info);
    // CreateIconIndirect copies both bitmaps, so they are still ours to delete.
    DeleteObject(mask);
    DeleteObject(colour);
    return icon;
}

}  // namespace

HICON MakeIcon(const char* const* xpm, std::span<const TIconPicture> larger, int side) {
    if (xpm && side <= 32) {
        const XpmPixels pixels = DecodeXpm(xpm, XpmKey::None);
        if (!pixels.Rgba.empty()) return IconFromRgba(pixels.Rgba.data(), pixels.Width, pixels.Height);
    }
    // The first fit wins, so the pictures must come in ascending order of side to give the
    // smallest.
    for (const TIconPicture& picture : larger)
        if (picture.Side >= side) return IconFromRgba(picture.Rgba.data(), picture.Side, picture.Side);
    return nullptr;
}

int GlyphSide() { return MulDiv(TBitBtn::kGlyphSize, Density(), 96); }

void DrawGlyph(HDC dc, backend::ButtonGlyph glyph, int x, int y, bool enabled) {
    if (const int side = GlyphSide(); side != TBitBtn::kGlyphSize) {
        DrawGlyphArt(dc, glyph, x, y, side, !enabled);
        return;
    }
    static std::array<XpmPixels, 4> decoded;
    XpmPixels& pixels = decoded[std::size_t(glyph)];
    if (pixels.Rgba.empty()) pixels = glyphs::PixelPictures(glyph);
    if (pixels.Rgba.empty()) return;
    // The greyed picture lies to the right of the normal one: in a 32 by 16 image, disabled row 2,
    // column 3 starts at byte 4 * (2 * 32 + 16 + 3) = 332.
    const int side = pixels.Height, offset = enabled ? 0 : side;
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side && offset + col < pixels.Width; ++col) {
            const unsigned char* p = &pixels.Rgba[std::size_t(4 * (row * pixels.Width + offset + col))];
            if (p[3] >= 128) SetPixelV(dc, x + col, y + row, RGB(p[0], p[1], p[2]));
        }
}

}  // namespace vcl::win32
