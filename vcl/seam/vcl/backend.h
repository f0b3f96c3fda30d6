// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam between the component layer's core and a backend that realises it on a toolkit.
//
// The core knows the controls, their properties and their rules; a backend gives them a surface:
// it measures and draws text, paints through a TCanvas of its own, and makes a native window for
// each windowed control. The build chooses the backend: the program links exactly one library
// that defines TheBackend() (vcl_qt on the desktop), and nothing in the core asks which one it
// is. Only backends (and the core's own tests) see this header.

#include <cstdint>
#include <memory>
#include <string>

namespace vcl {

using TColor = std::int32_t;
class TCanvas;
class TControl;
class TFont;
class TForm;
class TUpDown;
class TWinControl;
struct TRect;
struct TTextExtent;

namespace backend {

// The pictures a bitmap button shows left of its caption; the backend draws them.
enum class ButtonGlyph { None, Ok, No, Close };

// The native window of one windowed control, made by the backend for the control's kind and
// owned by the control. The core sets its properties through it; the backend calls the
// protected members below when something happens to it (it is to be painted, its client area
// changed).
class NativeWindow {
public:
    explicit NativeWindow(TWinControl& control) : control_(control) {}
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    virtual ~NativeWindow() = default;

    TWinControl& Control() const { return control_; }

    // Places the window in the client area of parent's window, or, with nullptr, takes it out
    // of any (hidden) before the parent goes.
    virtual void SetParent(NativeWindow* parent) = 0;
    // Left and top in the parent's client area.
    virtual void SetGeometry(int left, int top, int width, int height) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetName(const std::string& name) = 0;
    // Repaints the whole window, or a rectangle of its client area.
    virtual void Invalidate() = 0;
    virtual void InvalidateClient(const TRect& rect) = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Whether the keyboard focus is on this window or on one inside it.
    virtual bool HasFocus() const = 0;
    virtual void SetFocus() = 0;
    // Takes the focus off this window or the one inside it that has it and leaves it on none;
    // false when the focus was elsewhere.
    virtual bool ReleaseFocus() = 0;

    // Of a push button: the caption, with "&" marking its accelerator, and the glyph it shows
    // left of the caption.
    virtual void SetCaption(const std::string&) {}
    virtual void SetGlyph(ButtonGlyph) {}

    // Of an edit: the text it holds, and the colour it shows it in while enabled.
    virtual std::string Text() const { return {}; }
    virtual void SetText(const std::string&) {}
    virtual void SetTextColor(TColor) {}

protected:
    // The control's own face, painted before its graphic children.
    void PaintBackground(TCanvas& canvas) const;
    // The client area changed size: the aligned children are laid out again.
    void ClientResized() const;

private:
    TWinControl& control_;
};

// The kinds of native window the core asks for itself.
enum class WindowKind {
    // Paints the control's face and its graphic children; takes the focus only when the
    // program gives it (a static text, by the arrow keys).
    Container,
    // A bar along the bottom edge with a size grip at its right end, filled with the control's colour.
    StatusBar,
    // A one-line text field with a sunken border, two pixels wide.
    Edit,

    // A push button that takes the focus and calls the control's Click(); only a TButton asks.
    PushButton,
    // Two arrow buttons stacked, up and down, that call the control's Step(); only a TUpDown asks.
    UpDown,
};

class Backend {
public:
    virtual ~Backend() = default;

    // The width of text in font and the height of the font's line.
    virtual TTextExtent MeasureText(const TFont& font, const std::string& text) = 0;
    virtual std::unique_ptr<NativeWindow> CreateWindow(WindowKind kind, TWinControl& control) = 0;

    // What changed that a screen reader may need to hear of, beyond what a native window tells
    // of itself: a painted control's visibility, a caption, a brush that colours a control; the
    // focused control of a form went and the form itself has the focus now; a control goes.
    virtual void VisibilityChanged(const TControl& control) = 0;
    virtual void CaptionChanged(const TControl& control, const std::string& before) = 0;
    virtual void BrushChanged(const TControl& control) = 0;
    virtual void FocusLeft(const TForm& form) = 0;
    virtual void ControlDestroyed(const TControl& control) = 0;

    // An up-down's position changed; a step by the user moved it or, at an end, left it.
    virtual void PositionChanged(const TUpDown& upDown) = 0;
    virtual void Stepped(const TUpDown& upDown, bool moved) = 0;
};

// The backend the program was built with.
Backend& TheBackend();

}  // namespace backend
}  // namespace vcl
