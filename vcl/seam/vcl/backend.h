// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seam between the component layer's core and a backend that realises it on a toolkit.
//
// The core knows the controls, their properties and their rules; a backend gives them a surface:
// it measures and draws text, paints through a TCanvas of its own, and makes a native window for
// each windowed control. The build chooses the backend (LUMETRA_BACKEND, see vcl/backends.txt):
// the program links exactly one library that defines TheBackend(), and nothing in the core asks
// which one it is. Only backends (and the core's own tests) see this header.
//
// What a backend defines, and nothing more: TheBackend() and the classes it returns: a Backend,
// its Session, a NativeWindow for each WindowKind, a Timer of its loop, a LoadedFont for each
// font the core asks for (vcl/loaded_font.h) and the ClientCanvas a windowed control's client
// area is painted on (vcl/client_canvas.h). The rules every backend shares are the core's, for a
// backend to use: the system colours (vcl/system_colors.h), the fonts with their text widths
// (vcl/loaded_font.h), the glyphs' pictures (vcl/glyphs.h), XPM images decoded
// (vcl/xpm_pixels.h), the painting of a control's graphic children (NativeWindow::PaintClient),
// a held up-down arrow's repeat (TUpDown::ArrowPressed) and a form fitted to a small screen
// (FitOnScreen).

#include "vcl/accessible_info.h"
#include "vcl/display_failure.h"
#include "vcl/font_face.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vcl {

using TColor = std::int32_t;
class TCanvas;
class TControl;
class TFont;
class TForm;
class TUpDown;
class TWinControl;
struct TIconPicture;
struct TRect;

namespace backend {

// The pictures a bitmap button shows left of its caption; the backend draws them.
enum class ButtonGlyph { None, Ok, No, Close };

class ClientCanvas;  // see vcl/client_canvas.h
class LoadedFont;    // see vcl/loaded_font.h
struct FontRequest;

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

    // The focus moved by a key (Tab, Shift+Tab, an arrow key): takes the focus as that key gives
    // it, going forward or back, and brings the window into sight on a screen smaller than its form.
    virtual void FocusByKey(bool forward) = 0;
    // Of a form: the control with the focus shows the focus mark from now on.
    virtual void MarkFocus() {}
    // Of a form, whose window SetGeometry places on the screen and SetVisible shows there, moved
    // and shrunk to fit a screen too small for it (FitOnScreen, below): its title, its icon (see TForm::SetIcon), the
    // size of its client area, the least size of the client area (the view scrolls below it;
    // the controls aligned to the bottom, whose heights it includes, may stay out of the view,
    // along the window's bottom edge), and closing it.
    virtual void SetTitle(const std::string&) {}
    virtual void SetIcon(const char* const*, std::span<const TIconPicture>) {}
    virtual void SetClientSize(int, int) {}
    virtual void SetScrollRange(int, int) {}
    virtual void Close() {}
    // Of a radio group: one radio button per item; the selected item (-1: none); the item that
    // has the focus (-1: none); focusing an item by key, which selects it; an item's place in
    // the group's client area.
    virtual void SetItems(const std::vector<std::string>&) {}
    virtual int ItemIndex() const { return -1; }
    virtual void SetItemIndex(int) {}
    virtual int FocusedItem() const { return -1; }
    virtual void FocusItemByKey(int, bool) {}
    virtual void SetItemGeometry(int, int, int, int, int) {}

protected:
    // The control's own face, painted before its graphic children.
    void PaintBackground(TCanvas& canvas) const;
    // The face, then the visible graphic children that lie in the exposed area, in the order
    // they were placed, each over the ones before.
    void PaintClient(ClientCanvas& canvas) const;
    // The client area changed size: the aligned children are laid out again.
    void ClientResized() const;

private:
    TWinControl& control_;
};

// The kinds of native window the core asks for itself. The page's runtime knows them by their
// numbers (vcl/web/page_runtime.js, checked by a test): a new kind goes at the end.
enum class WindowKind {
    // Paints the control's face and its graphic children; takes the focus only when the
    // program gives it (a static text, by the arrow keys).
    Container,
    // A top-level window on the desktop, which shows its client area in a view that scrolls.
    Form,
    // A push button that takes the focus and calls the control's Click(); only a TButton asks.
    PushButton,
    // A group box with one radio button per item.
    RadioGroup,
    // Two arrow buttons stacked, up above down, that tell the control of the pointer on them
    // (TUpDown::ArrowPressed and the members beside it) and draw the arrow it shows pressed;
    // only a TUpDown asks.
    UpDown,
    // A one-line text field with a sunken border, two pixels wide.
    Edit,
    // A bar along the bottom edge with a size grip at its right end, filled with the control's colour.
    StatusBar,
};

// The application's part on the desktop, for as long as the application object lives: the
// connection to the display, the look every window shares, the loop that dispatches input, and
// what the application shows outside its forms (its icon, an error box).
class Session {
public:
    virtual ~Session() = default;

    // Sets the look (style, colours, default font), registers faces and returns those that did
    // not load, and routes every key through the dialog keys of its form. Called again, it
    // prepares again.
    virtual std::vector<TFontFace> Prepare(std::span<const TFontFace> faces) = 0;
    // The path of the running program's file.
    virtual std::string ProgramFile() const = 0;
    // Brings the (shown) form's window to the front with the keyboard input.
    virtual void ActivateWindow(TForm& form) = 0;
    // Dispatches input until Quit.
    virtual void RunLoop() = 0;
    virtual void Quit() = 0;
    // The icon of the program's task bar entry, and of any window without one of its own (see
    // TApplication::SetIcon for the pictures).
    virtual void SetApplicationIcon(const char* const* xpm, std::span<const TIconPicture> larger) = 0;
    virtual void SetDesktopFileName(const std::string& id) = 0;
    // A modal error box with one OK button over the active window; returns once it is closed.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
};

// A one-shot timer of the backend's loop: Start has it call its function once after ms
// milliseconds (started again before that, it waits anew); Stop keeps it from calling.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start(int ms) = 0;
    virtual void Stop() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Loads the font for a face, size and style (see vcl/loaded_font.h).
    virtual std::unique_ptr<LoadedFont> LoadFont(const FontRequest& request) = 0;
    virtual std::unique_ptr<NativeWindow> CreateWindow(WindowKind kind, TWinControl& control) = 0;
    // A timer that calls elapsed from the loop that dispatches input, as input is handled.
    virtual std::unique_ptr<Timer> CreateTimer(std::function<void()> elapsed) = 0;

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

    // Has a screen reader say text once, as news about where the keyboard is on the form.
    virtual void Announce(const TForm& form, std::string text) = 0;
    // Connects to the display (or takes the toolkit's running application, as in tests) with
    // the program name alone, argv[0]; a display that cannot be used, now or later, ends the
    // process with the program's line for it (word) and exit code 1.
    virtual std::unique_ptr<Session> StartSession(int argc, char** argv, TDisplayFailureWording word) = 0;
};

// A key press as the form's dialog keys see it: the key, and the modifiers held with it.
// The page's runtime passes the keys by their numbers here (vcl/web/page_runtime.js, checked by a
// test): a new key goes at the end.
enum class Key { Other, Tab, Backtab, Return, Enter, Escape, Left, Right, Up, Down, Plus, Minus, F4, Letter, F2 };
struct KeyPress {
    Key Code = Key::Other;
    char Letter = 0;  // of Key::Letter: 'a' to 'z'
    bool Shift = false, Ctrl = false, Alt = false, Meta = false;
    // The letter it gives an accelerator: a letter alone or with Alt (Shift allowed), never with
    // Ctrl or the logo key; 0 for any other key.
    char AcceleratorLetter() const { return Code == Key::Letter && !Ctrl && !Meta ? Letter : 0; }
};

// What the form's describer says of a control to a screen reader, before the layer's defaults
// (AccessibleInfo adds them): what a backend asks to tell whether a name is the caption's.
TAccessibleInfo Described(const TControl& control);
// The news of a step of an up-down by the user: its name and position ("Anzahl 2"), or that it
// stays at an end ("Anzahl bleibt 1", in the program's words; see TLayerTexts::Stays).
std::string SteppedNews(const TUpDown& upDown, bool moved);
// The same news as the form narrates it, where it does (TAccessibleNarration::Stepped), else as
// SteppedNews words it.
std::string SteppedNarration(const TUpDown& upDown, bool moved);
// Where a form's window designed at this outer rectangle goes on a screen whose work area (the
// screen less the desktop's panels) is area: where designed when it fits, else moved and shrunk
// into the area, so that every control stays reachable through the scroll bars.
TRect FitOnScreen(const TRect& designed, const TRect& area);
// What the form has a screen reader told as its window closes; empty: nothing.
const std::string& ClosingNews(const TForm& form);

// What the backend tells the core. The dialog keys of a form, for a key pressed anywhere in its
// window: true when the key was used (and must go no further).
bool FormKey(TForm& form, const KeyPress& key);
// A form's window was closed, by the program or the desktop.
void FormClosed(TForm& form);
// The focus moved from one control to another (either nullptr when the focus was or is on none,
// or on a part of a control); each is given with the form it lies on.
void FocusMoved(const TForm* oldForm, const TWinControl* old, const TForm* newForm, const TWinControl* now);

// The backend the program was built with.
Backend& TheBackend();

}  // namespace backend
}  // namespace vcl
