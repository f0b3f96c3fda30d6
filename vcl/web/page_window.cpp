// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_window.h"

#include "page_canvas.h"
#include "page_dom.h"
#include "page_fonts.h"
#include "vcl/xpm_pixels.h"
#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/static_text.h"
#include "vcl/glyphs.h"
#include "vcl/system_colors.h"
#include "vcl/up_down.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vcl::web {

namespace {

// Ties each native window to one page element and finds the window again from the element's number
// through a shared table. Property changes go straight to the element, while painting is deferred:
// InvalidateClient widens the window's dirty rectangle and queues the window, and PaintFrame later
// empties the queue and paints. Only the kinds that Painted accepts are queued; for a push button,
// invalidating just refreshes its extra frame. The destructor takes the window out of both table
// and queue, so neither keeps a pointer to it.
std::unordered_map<int, PageWindow*>& Windows() {
    static std::unordered_map<int, PageWindow*> windows;
    return windows;
}

// The windows waiting for the next frame, in the order they asked.
std::vector<PageWindow*>& Waiting() {
    static std::vector<PageWindow*> waiting;
    return waiting;
}

bool Empty(const TRect& r) { return r.Width() <= 0 || r.Height() <= 0; }

TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
}

TRect Moved(const TRect& r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

// A glyph's vector art as the flat list of numbers the page draws it from (drawArt in
// page_runtime.js), so that the page draws the core's one description and keeps no copy of it:
// the greyed ink and shine colours, then for each mark its kind, colour, fill, width, radius,
// centre (x, y), corner (x, y), size (x, y), the number of its points and their x, y. Colours
// are the page's 0xRRGGBB; the kinds go by their number, which the page reads in this order.
static_assert(int(glyphs::MarkKind::Stroke) == 0 && int(glyphs::MarkKind::Box) == 1 &&
              int(glyphs::MarkKind::Frame) == 2 && int(glyphs::MarkKind::Polygon) == 3 && int(glyphs::MarkKind::Disc) == 4);
std::vector<double> GlyphArtNumbers(backend::ButtonGlyph glyph) {
    std::vector<double> numbers{double(Rgb(glyphs::kGreyedInk)), double(Rgb(glyphs::kGreyedShine))};
    for (const glyphs::Mark& m : glyphs::VectorArt(glyph)) {
        numbers.insert(numbers.end(), {double(m.Kind), double(Rgb(m.Color)), double(Rgb(m.Fill)), m.Width, m.Radius,
                                       m.Centre.X, m.Centre.Y, m.Corner.X, m.Corner.Y, m.Size.X, m.Size.Y,
                                       double(m.Points.size())});
        for (const glyphs::Point& point : m.Points) numbers.insert(numbers.end(), {point.X, point.Y});
    }
    return numbers;
}

TRect Union(const TRect& a, const TRect& b) {
    // An empty side is dropped rather than merged: a cleared {0, 0, 0, 0} joined with {50, 20, 60,
    // 30} would otherwise stretch to {0, 0, 60, 30}.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Whether the kind is painted by the program on a canvas of its own.
bool Painted(backend::WindowKind kind) {
    using enum backend::WindowKind;
    return kind == Container || kind == Form || kind == RadioGroup || kind == UpDown || kind == StatusBar;
}

}  // namespace

PageWindow::PageWindow(backend::WindowKind kind, TWinControl& control)
    : NativeWindow(control), kind_(kind), element_(page::Create(int(kind))) {
    Windows()[element_] = this;
}

PageWindow::~PageWindow() {
    if (PageWindow* host = Of(hostElement_)) host->InvalidateClient(Place());  // a guest's place
    std::erase(Waiting(), this);
    Windows().erase(element_);
    page::Remove(element_);
}

PageWindow* PageWindow::Of(int element) {
    const auto at = Windows().find(element);
    return at == Windows().end() ? nullptr : at->second;
}

PageWindow* PageWindow::Host() const {
    const TWinControl& control = Control();
    // Once painted on a canvas of its own, a text stays there: that canvas would cover the host's.
    if (ownCanvas_ || !dynamic_cast<const TStaticText*>(&control) || !control.Parent()) return nullptr;
    const TWinControl& parent = *control.Parent();
    auto& host = static_cast<PageWindow&>(parent.Native());  // all windows are the page's
    using enum backend::WindowKind;
    if (host.kind_ != Container && host.kind_ != Form) return nullptr;
    // The host's canvas lies beneath all its windows: a text that another window (shown or not)
    // could cover keeps a canvas of its own, above the windows before it.
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const auto* sibling = dynamic_cast<const TWinControl*>(parent.Controls(i));
        if (!sibling || sibling == &control) continue;
        const auto& window = static_cast<const PageWindow&>(sibling->Native());
        if (!dynamic_cast<const TStaticText*>(sibling) && !Empty(Intersection(window.Place(), Place()))) return nullptr;
    }
    return &host;
}

std::vector<PageWindow*> PageWindow::Guests() const {
    std::vector<PageWindow*> guests;
    const TWinControl& control = Control();
    for (int i = 0; i < control.ControlCount(); ++i) {
        const auto* child = dynamic_cast<const TWinControl*>(control.Controls(i));
        if (!dynamic_cast<const TStaticText*>(child) || !child->Visible()) continue;
        auto& window = static_cast<PageWindow&>(child->Native());
        if (!Empty(window.Place()) && window.Host() == this) guests.push_back(&window);
    }
    return guests;
}

std::vector<TForm*> PageWindow::Forms() {
    std::vector<std::pair<int, TForm*>> forms;
    for (const auto& [element, window] : Windows())
        if (window->kind_ == backend::WindowKind::Form) forms.emplace_back(element, window->Control().AsForm());
    // The table is unordered, so the element numbers supply the order. They are unique keys, so
    // the form pointers never decide a comparison.
    std::sort(forms.begin(), forms.end());
    std::vector<TForm*> result;
    for (const auto& form : forms) result.push_back(form.second);
    return result;
}

void PageWindow::PaintFrame() {
    std::vector<PageWindow*> waiting;
    // Painting works on a list of its own: a window that asks again meanwhile joins the emptied
    // queue and so gets a new frame, without disturbing this loop.
    waiting.swap(Waiting());
    for (PageWindow* window : waiting) {
        const TRect area = window->dirty_;
        // Cleared before painting, because InvalidateClient queues a window only while its dirty
        // rectangle is empty.
        window->dirty_ = {};
        window->Paint(area);
    }
}

void PageWindow::SetParent(NativeWindow* parent) {
    // A guest leaving its host: the host paints its place again without it.
    if (PageWindow* host = Of(hostElement_)) host->InvalidateClient(Place());
    hostElement_ = 0;
    page::SetParent(element_, parent ? static_cast<PageWindow*>(parent)->element_ : 0);  // all windows are the page's
    if (Host()) Invalidate();  // on its new host's canvas
}

void PageWindow::SetGeometry(int left, int top, int width, int height) {
    // A form's place is the page's top-left corner, its size that of its client area.
    if (kind_ == backend::WindowKind::Form) return;
    page::SetGeometry(element_, left, top, width, height);
    if (left == left_ && top == top_) {
        Resized(width, height);
        return;
    }
    // A guest moves on its host's canvas: its old place and its new one are painted again.
    if (Host()) Invalidate();
    left_ = left, top_ = top;
    if (Host()) Invalidate();
    Resized(width, height);
}

void PageWindow::Resized(int width, int height) {
    // An unchanged size causes neither a repaint nor a ClientResized call.
    if (width == width_ && height == height_) return;
    // Stored before Invalidate, which takes the area to repaint from these fields.
    width_ = width, height_ = height;
    Invalidate();  // a canvas of a new size is blank
    ClientResized();
}

void PageWindow::SetVisible(bool visible) {
    page::SetVisible(element_, visible);
    if (visible) Invalidate();
}

void PageWindow::SetEnabled(bool enabled) {
    page::SetEnabled(element_, enabled);
    // Painted kinds can look different when disabled: PaintUpDown picks the arrows' colour by it.
    Invalidate();
}

void PageWindow::SetFont(const TFont& font) {
    const int resolved = PageFontOf(font);
    if (resolved == font_) return;
    font_ = resolved;
    page::SetFont(element_, resolved);
}
void PageWindow::SetName(const std::string& name) { page::SetName(element_, name); }

void PageWindow::Invalidate() { InvalidateClient({0, 0, width_, height_}); }

void PageWindow::InvalidateClient(const TRect& rect) {
    // A push button's face is the page's; what the program decides of it is its extra frame
    // while Enter would click it.
    if (kind_ == backend::WindowKind::PushButton) {
        const bool framed = static_cast<const TButton&>(Control()).ShowsEnterFrame();  // only a button asks
        if (framed != defaultFrame_) page::SetDefaultFrame(element_, defaultFrame_ = framed);
        return;
    }
    if (!Painted(kind_) || Empty(rect)) return;
    if (PageWindow* host = Host()) {
        hostElement_ = host->element_;
        const TRect inside = Intersection(rect, {0, 0, width_, height_});
        if (!Empty(inside)) host->InvalidateClient(Moved(inside, left_, top_));
        return;
    }
    // A frame is asked for by the first window that waits for one.
    if (Empty(dirty_)) {
        if (Waiting().empty()) page::AskFrame();
        Waiting().push_back(this);
    }
    dirty_ = Union(dirty_, rect);
}

bool PageWindow::HasFocus() const { return page::HasFocus(element_); }
void PageWindow::SetFocus() { page::Focus(element_, false); }
bool PageWindow::ReleaseFocus() { return page::ReleaseFocus(element_); }
void PageWindow::FocusByKey(bool) { page::Focus(element_, true); }

void PageWindow::SetCaption(const std::string& caption) { page::SetCaption(element_, caption); }

void PageWindow::SetGlyph(backend::ButtonGlyph glyph) {
    // The pair of pictures, normal and greyed, side by side, and the art they are drawn from.
    const XpmPixels pixels = glyphs::PixelPictures(glyph);
    const std::vector<double> art = GlyphArtNumbers(glyph);
    page::SetGlyph(element_, pixels.Rgba.empty() ? nullptr : pixels.Rgba.data(), pixels.Width, pixels.Height,
                   art.data(), int(art.size()));
}

std::string PageWindow::Text() const { return page::Text(element_); }
void PageWindow::SetText(const std::string& text) { page::SetText(element_, text); }
void PageWindow::SetTextColor(TColor color) { page::SetTextColor(element_, Rgb(color)); }
void PageWindow::MarkFocus() { page::MarkFocus(); }
void PageWindow::SetTitle(const std::string& title) { page::SetTitle(element_, title); }

void PageWindow::SetIcon(const char* const* xpm, std::span<const TIconPicture> larger) { SetPageIcon(xpm, larger); }

void SetPageIcon(const char* const* xpm, std::span<const TIconPicture> larger) {
    if (!larger.empty()) {
        // Takes the last picture without comparing sizes, so the list has to end with the largest.
        const TIconPicture& picture = larger.back();
        page::SetIcon(picture.Rgba.data(), picture.Side, picture.Side);
        return;
    }
    if (!xpm) return;
    const XpmPixels pixels = DecodeXpm(xpm, XpmKey::None);
    page::SetIcon(pixels.Rgba.data(), pixels.Width, pixels.Height);
}

// The way a form gets its size, since SetGeometry returns early for forms; the element stays at
// the page's top-left corner.
void PageWindow::SetClientSize(int width, int height) {
    page::SetGeometry(element_, 0, 0, width, height);
    Resized(width, height);
}

void PageWindow::SetScrollRange(int width, int height) { page::SetScrollRange(element_, width, height); }

void PageWindow::Close() {
    // The element is only hidden here; it is removed when the window object is destroyed.
    page::SetVisible(element_, false);
    backend::FormClosed(*Control().AsForm());
}

void PageWindow::SetItems(const std::vector<std::string>& items) {
    std::string lines;
    for (const std::string& item : items) lines += (lines.empty() ? "" : "\n") + item;
    page::SetItems(element_, lines);
}

int PageWindow::ItemIndex() const { return page::ItemIndex(element_); }
void PageWindow::SetItemIndex(int index) { page::SetItemIndex(element_, index); }
int PageWindow::FocusedItem() const { return page::FocusedItem(element_); }
void PageWindow::FocusItemByKey(int item, bool) { page::FocusItem(element_, item); }
void PageWindow::SetItemGeometry(int item, int left, int top, int width, int height) {
    page::SetItemGeometry(element_, item, left, top, width, height);
}

void PageWindow::Paint(const TRect& dirty) {
    if (width_ <= 0 || height_ <= 0 || Host()) return;
    const TWinControl& control = Control();
    const std::vector<PageWindow*> guests = Guests();
    const bool container = kind_ != backend::WindowKind::UpDown && kind_ != backend::WindowKind::StatusBar;
    // A plain face is the element's own (its colour and edges as CSS); a canvas then covers only
    // the painted controls on it, if any are shown: most of a large panel needs no pixels.
    TRect area{0, 0, width_, height_};
    bool ownFace = false;
    if (container) {
        FaceProbe probe(width_, height_);
        PaintBackground(probe);
        if (const std::optional<PlainFace> face = probe.Plain()) {
            TRect painted{};
            for (int i = 0; i < control.ControlCount(); ++i) {
                const TControl* child = control.Controls(i);
                if (child->Visible() && dynamic_cast<const TGraphicControl*>(child))
                    painted = Union(painted, child->BoundsRect());
            }
            for (const PageWindow* guest : guests) painted = Union(painted, guest->Place());
            const TRect inside = Intersection(painted, {0, 0, width_, height_});
            const auto edge = [](const std::optional<TColor>& c) { return c ? Rgb(*c) : -1; };
            page::Face(element_, Rgb(face->Colour), edge(face->Top), edge(face->Left), edge(face->Bottom),
                       edge(face->Right), inside.Width() > 0 && inside.Height() > 0);
            if (inside.Width() <= 0 || inside.Height() <= 0) return;
            area = inside;
            ownFace = true;
        }
    }
    const TRect clip{std::max(dirty.Left, area.Left), std::max(dirty.Top, area.Top), std::min(dirty.Right, area.Right),
                     std::min(dirty.Bottom, area.Bottom)};
    if (clip.Width() <= 0 || clip.Height() <= 0) return;
    ownCanvas_ = true;
    const bool fresh = page::BeginPaint(element_, clip.Left, clip.Top, clip.Width(), clip.Height(), area.Left, area.Top,
                                        area.Width(), area.Height(), ownFace);
    const TRect redrawn = fresh ? area : clip;
    if (kind_ == backend::WindowKind::UpDown) {
        PaintUpDown();
    } else if (kind_ == backend::WindowKind::StatusBar) {
        PaintStatusBar();
    } else {
        PageCanvas canvas(width_, height_, redrawn);
        PaintClient(canvas);
        // Above the graphic controls, as windowed controls are.
        for (PageWindow* guest : guests) {
            const TRect place = guest->Place();
            if (Empty(Intersection(place, redrawn))) continue;
            guest->hostElement_ = element_;
            page::Origin(place.Left, place.Top);
            PageCanvas inside(guest->width_, guest->height_, Moved(redrawn, -place.Left, -place.Top));
            guest->PaintClient(inside);
        }
    }
    page::EndPaint();
}

// Two arrow buttons stacked, each a bevelled face (darker while held down) with its arrow, as
// the desktop's style draws them: light left and top edges, grey right and bottom ones. The
// pressed face, the edges and the greyed arrow are the style's own shades of the button face.
void PageWindow::PaintUpDown() {
    using enum backend::ColorRole;
    const bool enabled = Control().Enabled();
    const std::optional<TUDBtnType> pressed = static_cast<const TUpDown&>(Control()).ShownPressed();
    const int half = height_ / 2;
    const int button = Rgb(backend::RoleColor(Button)), light = Rgb(backend::RoleColor(Light));
    const auto face = [&](int top, int bottom, bool down) {
        page::FillRect(0, top, width_, bottom - top + 1, down ? 0xdcdcdc : button);
        page::FillRect(0, top, width_, 1, down ? 0xbebebe : light);
        page::FillRect(0, top, 1, bottom - top + 1, down ? 0xbebebe : light);
        page::FillRect(0, bottom, width_, 1, 0xbebebe);
        page::FillRect(width_ - 1, top, 1, bottom - top + 1, 0xbebebe);
    };
    face(0, half - 1, pressed == TUDBtnType::btNext);
    face(half, height_ - 1, pressed == TUDBtnType::btPrev);
    const int ink = enabled ? Rgb(backend::RoleColor(ButtonText)) : 0xd0d0d0;
    const double cx = width_ / 2.0;
    const int upBase = half / 2 + 2, downBase = half + half / 2 - 2;
    page::Triangle(cx - 4, upBase, cx + 4, upBase, cx, upBase - 4, ink);
    page::Triangle(cx - 4, downBase, cx + 4, downBase, cx, downBase + 4.5, ink);
}

// The bar in the control's colour, with the size grip's dots at its right end.
void PageWindow::PaintStatusBar() {
    page::FillRect(0, 0, width_, height_, Rgb(Control().Color()));
    const int dots = Rgb(backend::RoleColor(backend::ColorRole::Dark));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col) {
            const int x = width_ - 4 - col * 4, y = height_ - 4 - (2 - row) * 4 - 0;
            page::FillRect(x, y, 2, 2, dots);
        }
}

}  // namespace vcl::web
