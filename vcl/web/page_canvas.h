// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas of the web backend: draws on the page's canvas of the window being painted.

#include "vcl/client_canvas.h"

#include <optional>

namespace vcl::web {

// The page's 0xRRGGBB for a colour (system colours resolved).
int Rgb(TColor color);

// Paints within width x height from the origin: what would reach beyond is clipped. The area
// being repainted is exposed; a child drawn outside it is left as the page shows it.
class PageCanvas : public backend::ClientCanvas {
public:
    PageCanvas(int width, int height, const TRect& exposed) : width_(width), height_(height), exposed_(exposed) {}

    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int x, int y, const std::string& text, const TFont& font) override;
    void Ellipse(const TRect& rect, TColor brush, TColor pen) override;
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;
    bool Exposed(const TRect& area) const override;
    void EnterChild(const TRect& bounds) override;
    // Nothing to undo: the next child moves the origin again, and nothing is painted after the
    // children.
    void LeaveChild() override {}

private:
    int width_, height_;
    TRect exposed_;
};

// A face the page can show without a canvas: one colour, with lines of one pixel along any of
// its edges (a panel's bevel).
struct PlainFace {
    TColor Colour = 0;
    std::optional<TColor> Top, Left, Bottom, Right;
};

// Paints nothing: tells whether what is painted on it is a plain face: one colour filling the
// whole area, then at most lines along its edges.
class FaceProbe : public TCanvas {
public:
    FaceProbe(int width, int height) : width_(width), height_(height) {}
    // The plain face, or nothing when more was painted (or nothing at all).
    std::optional<PlainFace> Plain() const { return more_ || !face_ ? std::nullopt : face_; }

    void FillRect(const TRect& rect, TColor color) override;
    void TextOut(int, int, const std::string&, const TFont&) override { more_ = true; }
    void Ellipse(const TRect&, TColor, TColor) override { more_ = true; }
    void Line(int x1, int y1, int x2, int y2, TColor pen) override;

private:
    int width_, height_;
    std::optional<PlainFace> face_;
    bool more_ = false;
};

}  // namespace vcl::web
