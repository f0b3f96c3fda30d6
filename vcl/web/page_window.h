// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of the web backend: an element of the page at the control's place, made for
// the control's kind, and painted on its canvas when the program asks for it.

#include "vcl/backend.h"
#include "vcl/control.h"

#include <span>
#include <vector>

namespace vcl::web {

class PageWindow : public backend::NativeWindow {
public:
    PageWindow(backend::WindowKind kind, TWinControl& control);
    ~PageWindow() override;

    int Element() const { return element_; }
    backend::WindowKind Kind() const { return kind_; }
    // The window of a page element, or nullptr.
    static PageWindow* Of(int element);
    // The forms there are, in the order they were made.
    static std::vector<TForm*> Forms();
    // Paints every window that asked for it since the last frame.
    static void PaintFrame();

    void SetParent(NativeWindow* parent) override;
    void SetGeometry(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetName(const std::string& name) override;
    void Invalidate() override;
    void InvalidateClient(const TRect& rect) override;
    int ClientWidth() const override { return width_; }
    int ClientHeight() const override { return height_; }
    bool HasFocus() const override;
    void SetFocus() override;
    bool ReleaseFocus() override;
    void FocusByKey(bool forward) override;

    void SetCaption(const std::string& caption) override;
    void SetGlyph(backend::ButtonGlyph glyph) override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetTextColor(TColor color) override;
    void MarkFocus() override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const char* const* xpm, std::span<const TIconPicture> larger) override;
    void SetClientSize(int width, int height) override;
    void SetScrollRange(int width, int height) override;
    void Close() override;
    void SetItems(const std::vector<std::string>& items) override;
    int ItemIndex() const override;
    void SetItemIndex(int index) override;
    int FocusedItem() const override;
    void FocusItemByKey(int item, bool forward) override;
    void SetItemGeometry(int item, int left, int top, int width, int height) override;

private:
    // A static text on a painted container is painted on its host's canvas,
    // not on one of its own: every canvas costs the page its making, its context's fonts and its
    // composing, and a window has a dozen such texts. The host, or nullptr.
    PageWindow* Host() const;
    // This window's guests that are shown, in the order of its controls.
    std::vector<PageWindow*> Guests() const;
    TRect Place() const { return {left_, top_, left_ + width_, top_ + height_}; }
    void Paint(const TRect& dirty);
    void PaintUpDown();
    void PaintStatusBar();
    void Resized(int width, int height);

    backend::WindowKind kind_;
    int element_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int hostElement_ = 0;  // the element of the host last painted on, for when this window goes
    bool ownCanvas_ = false;  // painted on a canvas of its own
    int font_ = -1;  // the page's font last given to the element
    TRect dirty_{};  // the part of the client area to paint at the next frame; empty: none
    bool defaultFrame_ = false;  // a push button's extra frame while Enter would click it
};

// Shows the picture as the page's icon: the largest there is, else the XPM image.
void SetPageIcon(const char* const* xpm, std::span<const TIconPicture> larger);

}  // namespace vcl::web
