// SPDX-License-Identifier: GPL-3.0-or-later
// The button glyphs' vector art, in the 18 x 18 grid of their pixel pictures (glyphs.cpp).

#include "vcl/glyphs.h"

namespace vcl::glyphs {

namespace {

using enum MarkKind;

// A check mark: a dark green outline, the green stroke, and a thin light edge along its top.
constexpr Point kCheck[] = {{2.5, 8.8}, {6.6, 12.8}, {14.6, 4.6}};
constexpr Point kCheckEdge[] = {{2.5 - 0.35, 8.8 - 0.45}, {6.6 - 0.35, 12.8 - 0.45}, {14.6 - 0.35, 4.6 - 0.45}};
constexpr Mark kOkArt[] = {
    {.Kind = Stroke, .Color = RGB(0x00, 0x40, 0x00), .Width = 3.6, .Points = kCheck},
    {.Kind = Stroke, .Color = RGB(0x00, 0xA0, 0x00), .Width = 2.0, .Points = kCheck},
    {.Kind = Stroke, .Color = RGB(0x40, 0xE0, 0x40), .Width = 0.6, .Points = kCheckEdge},
};

// A circle crossed by its diagonal bar, dark red under red.
constexpr Point kBar[] = {{4.0, 4.6}, {12.6, 13.1}};
constexpr Mark kNoArt[] = {
    {.Kind = Stroke, .Color = RGB(0x80, 0x00, 0x00), .Width = 3.4, .Points = kBar, .Centre = {8.5, 8.5}, .Radius = 6.9},
    {.Kind = Stroke, .Color = RGB(0xFF, 0x00, 0x00), .Width = 2.0, .Points = kBar, .Centre = {8.5, 8.5}, .Radius = 6.9},
};

// The doorway, a light frame round the dark opening; the leaf swung out towards the viewer
// (taller at its free edge) with its two panels, its lit edge and the knob.
constexpr TColor kBlack = RGB(0, 0, 0), kLight = RGB(0xE0, 0xA0, 0x60), kLeaf = RGB(0xA0, 0x50, 0x20),
                 kShade = RGB(0x70, 0x30, 0x10);
constexpr Point kLeafOutline[] = {{2, 0}, {8, 1}, {8, 16}, {2, 17}};
constexpr Mark kCloseArt[] = {
    {.Kind = Box, .Color = kBlack, .Corner = {8, 1}, .Size = {8, 15}},
    {.Kind = Frame, .Color = kLight, .Width = 0.9, .Corner = {9.0, 2.0}, .Size = {6.0, 13.0}},
    {.Kind = Polygon, .Color = kBlack, .Width = 0.9, .Points = kLeafOutline, .Fill = kLeaf},
    {.Kind = Box, .Color = kShade, .Corner = {4, 4}, .Size = {2, 4}},
    {.Kind = Box, .Color = kShade, .Corner = {4, 10}, .Size = {2, 4}},
    {.Kind = Box, .Color = kLight, .Corner = {2.9, 1.2}, .Size = {0.9, 14.6}},
    {.Kind = Disc, .Color = RGB(0xFF, 0xFF, 0x00), .Centre = {5.0, 9.0}, .Radius = 1.1},
};

}  // namespace

const char* const* PixelArt(backend::ButtonGlyph glyph) {
    switch (glyph) {
    case backend::ButtonGlyph::Ok: return kOk;
    case backend::ButtonGlyph::No: return kNo;
    case backend::ButtonGlyph::Close: return kClose;
    case backend::ButtonGlyph::None: break;
    }
    return nullptr;
}

XpmPixels PixelPictures(backend::ButtonGlyph glyph) { return DecodeXpm(PixelArt(glyph), XpmKey::BottomLeft); }

std::span<const Mark> VectorArt(backend::ButtonGlyph glyph) {
    switch (glyph) {
    case backend::ButtonGlyph::Ok: return kOkArt;
    case backend::ButtonGlyph::No: return kNoArt;
    case backend::ButtonGlyph::Close: return kCloseArt;
    case backend::ButtonGlyph::None: break;
    }
    return {};
}

}  // namespace vcl::glyphs
