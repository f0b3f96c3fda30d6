// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyph_art.h"

#include "gdi_fonts.h"
#include "vcl/glyphs.h"

#include <algorithm>
#include <objidl.h>  // which GDI+'s headers need and the lean windows.h leaves out
// GDI+'s headers use min and max unqualified, which windows.h does not define here.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <map>
#include <tuple>
#include <vector>

namespace vcl::win32 {

namespace {

using namespace Gdiplus;
namespace gdip = Gdiplus::DllExports;

// GDI+ is started at the first glyph drawn so and ends with the process.
bool Started() {
    static const bool started = [] {
        ULONG_PTR token = 0;
        const GdiplusStartupInput input;
        return GdiplusStartup(&token, &input, nullptr) == Ok;
    }();
    return started;
}

ARGB Argb(TColor color) {
    const COLORREF c = Colorref(color);
    return 0xFF000000u | (ARGB(GetRValue(c)) << 16) | (ARGB(GetGValue(c)) << 8) | ARGB(GetBValue(c));
}

std::vector<PointF> PointsOf(const glyphs::Mark& mark) {
    std::vector<PointF> points;
    for (const glyphs::Point& p : mark.Points) points.emplace_back(REAL(p.X), REAL(p.Y));
    return points;
}

GpPen* Pen(TColor color, double width, LineCap cap, LineJoin join) {
    GpPen* pen = nullptr;
    gdip::GdipCreatePen1(Argb(color), REAL(width), UnitWorld, &pen);
    gdip::GdipSetPenLineCap197819(pen, cap, cap, DashCapFlat);
    gdip::GdipSetPenLineJoin(pen, join);
    return pen;
}

GpSolidFill* Brush(TColor color) {
    GpSolidFill* brush = nullptr;
    gdip::GdipCreateSolidFill(Argb(color), &brush);
    return brush;
}

// One shape as the vector art describes it (vcl/glyphs.h), in the colour tint gives it.
template <class Tint>
void DrawMark(GpGraphics* g, const glyphs::Mark& mark, Tint tint) {
    const std::vector<PointF> points = PointsOf(mark);
    const REAL left = REAL(mark.Corner.X), top = REAL(mark.Corner.Y), width = REAL(mark.Size.X), height = REAL(mark.Size.Y);
    switch (mark.Kind) {
    case glyphs::MarkKind::Stroke: {
        GpPath* path = nullptr;
        gdip::GdipCreatePath(FillModeAlternate, &path);
        if (mark.Radius > 0) {
            const REAL r = REAL(mark.Radius);
            gdip::GdipAddPathEllipse(path, REAL(mark.Centre.X) - r, REAL(mark.Centre.Y) - r, 2 * r, 2 * r);
            gdip::GdipStartPathFigure(path);
        }
        if (points.size() > 1) gdip::GdipAddPathLine2(path, points.data(), INT(points.size()));
        GpPen* pen = Pen(tint(mark.Color), mark.Width, LineCapRound, LineJoinRound);
        gdip::GdipDrawPath(g, pen, path);
        gdip::GdipDeletePen(pen);
        gdip::GdipDeletePath(path);
        break;
    }
    case glyphs::MarkKind::Box: {
        GpSolidFill* brush = Brush(tint(mark.Color));
        gdip::GdipFillRectangle(g, brush, left, top, width, height);
        gdip::GdipDeleteBrush(brush);
        break;
    }
    case glyphs::MarkKind::Frame: {
        GpPen* pen = Pen(tint(mark.Color), mark.Width, LineCapSquare, LineJoinBevel);
        gdip::GdipDrawRectangle(g, pen, left, top, width, height);
        gdip::GdipDeletePen(pen);
        break;
    }
    case glyphs::MarkKind::Polygon: {
        GpSolidFill* brush = Brush(tint(mark.Fill));
        gdip::GdipFillPolygon(g, brush, points.data(), INT(points.size()), FillModeAlternate);
        gdip::GdipDeleteBrush(brush);
        GpPen* pen = Pen(tint(mark.Color), mark.Width, LineCapSquare, LineJoinMiter);
        gdip::GdipDrawPolygon(g, pen, points.data(), INT(points.size()));
        gdip::GdipDeletePen(pen);
        break;
    }
    case glyphs::MarkKind::Disc: {
        GpSolidFill* brush = Brush(tint(mark.Color));
        const REAL r = REAL(mark.Radius);
        gdip::GdipFillEllipse(g, brush, REAL(mark.Centre.X) - r, REAL(mark.Centre.Y) - r, 2 * r, 2 * r);
        gdip::GdipDeleteBrush(brush);
        break;
    }
    }
}

// Each pixel of a picture is the mean of this many by this many samples.
constexpr int kSamples = 4;

// The glyph drawn into a picture of side * kSamples pixels (transparent around the shapes), then
// each square of samples averaged into one pixel: edges that cross a pixel are blended by how
// much of it they cover, the same under every GDI+ (Wine's anti-aliases no path).
GpBitmap* Picture(backend::ButtonGlyph glyph, int side, bool greyed) {
    const int big = side * kSamples;
    GpBitmap* samples = nullptr;
    if (gdip::GdipCreateBitmapFromScan0(big, big, 0, PixelFormat32bppPARGB, nullptr, &samples) != Ok) return nullptr;
    GpGraphics* g = nullptr;
    if (gdip::GdipGetImageGraphicsContext(samples, &g) == Ok) {
        gdip::GdipGraphicsClear(g, 0);
        gdip::GdipSetPixelOffsetMode(g, PixelOffsetModeHalf);
        gdip::GdipScaleWorldTransform(g, REAL(big) / glyphs::kSide, REAL(big) / glyphs::kSide, MatrixOrderPrepend);
        const auto art = [&](auto tint) {
            for (const glyphs::Mark& mark : glyphs::VectorArt(glyph)) DrawMark(g, mark, tint);
        };
        if (greyed) {
            // The engraved look of the pixel pictures: the shapes in white one unit down and to
            // the right, under the same shapes in grey.
            gdip::GdipTranslateWorldTransform(g, 1, 1, MatrixOrderPrepend);
            art([](TColor) { return glyphs::kGreyedShine; });
            gdip::GdipTranslateWorldTransform(g, -1, -1, MatrixOrderPrepend);
            art([](TColor) { return glyphs::kGreyedInk; });
        } else {
            art([](TColor c) { return c; });
        }
        gdip::GdipDeleteGraphics(g);
    }
    GpBitmap* picture = nullptr;
    const GpRect all{0, 0, big, big}, small{0, 0, side, side};
    BitmapData from{}, to{};
    if (gdip::GdipCreateBitmapFromScan0(side, side, 0, PixelFormat32bppPARGB, nullptr, &picture) == Ok &&
        gdip::GdipBitmapLockBits(samples, &all, ImageLockModeRead, PixelFormat32bppPARGB, &from) == Ok) {
        if (gdip::GdipBitmapLockBits(picture, &small, ImageLockModeWrite, PixelFormat32bppPARGB, &to) == Ok) {
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    unsigned sum[4] = {0, 0, 0, 0};
                    for (int sy = 0; sy < kSamples; ++sy) {
                        const auto* row = static_cast<const BYTE*>(from.Scan0) + (y * kSamples + sy) * from.Stride;
                        for (int sx = 0; sx < kSamples; ++sx)
                            for (int c = 0; c < 4; ++c) sum[c] += row[4 * (x * kSamples + sx) + c];
                    }
                    BYTE* out = static_cast<BYTE*>(to.Scan0) + y * to.Stride + 4 * x;
                    for (int c = 0; c < 4; ++c) out[c] = BYTE((sum[c] + kSamples * kSamples / 2) / (kSamples * kSamples));
                }
            gdip::GdipBitmapUnlockBits(picture, &to);
        }
        gdip::GdipBitmapUnlockBits(samples, &from);
    }
    gdip::GdipDisposeImage(samples);
    return picture;
}

}  // namespace

void DrawGlyphArt(HDC dc, backend::ButtonGlyph glyph, int x, int y, int side, bool greyed) {
    if (!Started()) return;
    // Each picture is drawn once for its side; a new side (the density changed) draws anew.
    static std::map<std::tuple<backend::ButtonGlyph, int, bool>, GpBitmap*> pictures;
    if (!pictures.empty() && std::get<1>(pictures.begin()->first) != side) {
        for (const auto& [key, picture] : pictures) gdip::GdipDisposeImage(picture);
        pictures.clear();
    }
    GpBitmap*& picture = pictures[{glyph, side, greyed}];
    if (!picture) picture = Picture(glyph, side, greyed);
    GpGraphics* g = nullptr;
    if (!picture || gdip::GdipCreateFromHDC(dc, &g) != Ok) return;
    // One pixel of the picture to one of the screen.
    gdip::GdipSetInterpolationMode(g, InterpolationModeNearestNeighbor);
    gdip::GdipSetPixelOffsetMode(g, PixelOffsetModeHalf);
    gdip::GdipDrawImageRectI(g, picture, x, y, side, side);
    gdip::GdipDeleteGraphics(g);
}

}  // namespace vcl::win32
