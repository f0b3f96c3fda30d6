// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The native window of the Windows backend: a real window of Win32's own kind for each windowed
// control (BUTTON, STATIC, EDIT, the up-down and status bar of the common controls, a group box
// with radio buttons), and a window class of the program's own for a panel and a form. What the
// window was designed to look like and Win32's controls do not draw themselves is drawn here:
// the push buttons (glyph and caption centred together, the extra frame while Enter would click
// them), and every container's face with the painted controls on it.

#include "vcl/backend.h"
#include "vcl/control.h"
#include "vcl/up_down.h"

#include "win32_api.h"

#include <optional>
#include <span>
#include <vector>

namespace vcl::win32 {

class Win32Window : public backend::NativeWindow {
public:
    Win32Window(backend::WindowKind kind, TWinControl& control);
    ~Win32Window() override;

    // The window that a window handle belongs to (a radio item's is its group's), or nullptr.
    static Win32Window* Of(HWND hwnd);
    // The control whose window (or a part of it) the handle is, or nullptr.
    static TWinControl* ControlOf(HWND hwnd);
    // The form whose top-level window holds the handle, or nullptr.
    static TForm* FormOf(HWND hwnd);
    // Registers the program's window classes; once, before any window is made.
    static void RegisterClasses();

    HWND Hwnd() const { return hwnd_; }
    backend::WindowKind Kind() const { return kind_; }

    void SetParent(NativeWindow* parent) override;
    void SetGeometry(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font) override;
    void SetName(const std::string&) override {}
    void Invalidate() override;
    void InvalidateClient(const TRect& rect) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    bool HasFocus() const override;
    void SetFocus() override;
    bool ReleaseFocus() override;
    void FocusByKey(bool forward) override;

    void SetCaption(const std::string& caption) override;
    void SetGlyph(backend::ButtonGlyph glyph) override;
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetTextColor(TColor color) override { textColor_ = color; Invalidate(); }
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

    // Of a form: whether the focus mark is shown (a key moved the focus since the last click).
    bool FocusMarked() const { return focusMarked_; }
    void SetFocusMarked(bool marked);
    // Of a form: sets the icon of its task bar entry.
    void SetTaskBarIcon(HICON icon);

    LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND ClientFor(const TWinControl& child) const;
    void PaintContainer(HDC dc, const RECT& dirty) const;
    void DrawButton(const DRAWITEMSTRUCT& item) const;
    void PaintUpDown(HDC dc) const;
    std::optional<TUDBtnType> ArrowAt(LPARAM point) const;
    bool UpDownPointer(UINT message, LPARAM point);
    bool ShowsFocusMark() const;
    void LayOutForm();
    void Scroll(int bar, WPARAM request);
    void BringIntoSight(HWND hwnd);
    void FocusArrived(HWND from);
    void FocusGone(HWND to);
    LRESULT ColourFor(HWND child, HDC dc);
    LRESULT Default(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    backend::WindowKind kind_;
    HWND hwnd_ = nullptr;
    HWND client_ = nullptr;  // of a form: the view its controls lie in, which scrolls
    bool ownClass_ = false;  // a class of the program's own, not a subclassed one of Win32's
    HFONT font_ = nullptr;
    TColor textColor_ = clWindowText;
    backend::ButtonGlyph glyph_ = backend::ButtonGlyph::None;
    std::vector<HWND> items_;  // of a radio group: one radio button per item
    int rangeWidth_ = 0, rangeHeight_ = 0;  // of a form: the extent its view scrolls over
    int scrollX_ = 0, scrollY_ = 0;
    bool focusMarked_ = false;
    bool laying_ = false;
    HICON smallIcon_ = nullptr;  // the title bar's, made from the form's pictures
};

}  // namespace vcl::win32
