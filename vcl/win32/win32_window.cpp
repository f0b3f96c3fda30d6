// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32_window.h"

#include "gdi_canvas.h"
#include "native_handle.h"
#include "gdi_fonts.h"
#include "win32_accessibility.h"
#include "win32_icons.h"
#include "wide_text.h"
#include "vcl/bit_btn.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/static_text.h"
#include "vcl/up_down.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <optional>

namespace vcl::win32 {

namespace {

constexpr wchar_t kPanelClass[] = L"LumetraPanel";
constexpr wchar_t kFormClass[] = L"LumetraForm";
constexpr wchar_t kWindowProperty[] = L"LumetraWindow";

// Where a child window waits while it has no parent: a hidden window of the program's own.
HWND Parking() {
    static const HWND parking = CreateWindowExW(0, kPanelClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                                GetModuleHandleW(nullptr), nullptr);
    return parking;
}

// One brush per colour, for the life of the program: the native controls ask for one at every paint.
HBRUSH BrushOf(TColor color) {
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF value = Colorref(color);
    HBRUSH& brush = brushes[value];
    if (!brush) brush = CreateSolidBrush(value);
    return brush;
}

void Attach(HWND hwnd, Win32Window* window) { SetPropW(hwnd, kWindowProperty, window); }

LRESULT CALLBACK OwnProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32Window* window = Win32Window::Of(hwnd)) return window->Handle(hwnd, message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    return reinterpret_cast<Win32Window*>(data)->Handle(hwnd, message, wParam, lParam);
}

HWND Make(const wchar_t* windowClass, DWORD style, DWORD extended = 0) {
    return CreateWindowExW(extended, windowClass, L"", style, 0, 0, 0, 0, Parking(), nullptr, GetModuleHandleW(nullptr),
                           nullptr);
}

// The work area of the monitor at a point (the screen less the task bar).
TRect WorkArea(POINT at) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTOPRIMARY), &info)) return {0, 0, 1 << 15, 1 << 15};
    const RECT& r = info.rcWork;
    return {int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

}  // namespace

void Win32Window::RegisterClasses() {
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = OwnProc;
    panel.hInstance = GetModuleHandleW(nullptr);
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = kPanelClass;
    RegisterClassExW(&panel);
    WNDCLASSEXW form = panel;
    form.lpszClassName = kFormClass;
    form.hIcon = LoadIconW(panel.hInstance, L"MAINICON");
    RegisterClassExW(&form);
}

Win32Window::Win32Window(backend::WindowKind kind, TWinControl& control) : NativeWindow(control), kind_(kind) {
    using enum backend::WindowKind;
    constexpr DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
    switch (kind) {
    case Form:
        hwnd_ = CreateWindowExW(0, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        client_ = CreateWindowExW(0, kPanelClass, L"", child | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 0, 0, hwnd_, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        ownClass_ = true;
        Attach(client_, this);
        break;
    case Container:
        // A static text and a group box are the real thing, their faces drawn by the layer.
        if (dynamic_cast<TStaticText*>(&control)) hwnd_ = Make(WC_STATICW, child | SS_NOTIFY);
        else if (dynamic_cast<TGroupBox*>(&control)) hwnd_ = Make(WC_BUTTONW, child | WS_CLIPCHILDREN | BS_GROUPBOX);
        else hwnd_ = Make(kPanelClass, child | WS_CLIPCHILDREN), ownClass_ = true;
        break;
    case RadioGroup: hwnd_ = Make(WC_BUTTONW, child | WS_CLIPCHILDREN | BS_GROUPBOX); break;
    case PushButton: hwnd_ = Make(WC_BUTTONW, child | WS_TABSTOP | BS_OWNERDRAW); break;
    case UpDown: hwnd_ = Make(UPDOWN_CLASSW, child); break;
    case Edit: hwnd_ = Make(WC_EDITW, child | ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE); break;
    case StatusBar: hwnd_ = Make(STATUSCLASSNAMEW, child | SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER); break;
    }
    Attach(hwnd_, this);
    if (!ownClass_) SetWindowSubclass(hwnd_, SubclassProc, 1, DWORD_PTR(this));
}

Win32Window::~Win32Window() {
    for (HWND item : items_) RemovePropW(item, kWindowProperty);
    if (client_) RemovePropW(client_, kWindowProperty);
    if (hwnd_) {
        RemovePropW(hwnd_, kWindowProperty);
        if (!ownClass_) RemoveWindowSubclass(hwnd_, SubclassProc, 1);
        DestroyWindow(hwnd_);
    }
    if (smallIcon_) DestroyIcon(smallIcon_);
}

HWND HandleOf(const TWinControl& control) {
    return static_cast<const Win32Window&>(control.Native()).Hwnd();  // every native window is one
}

Win32Window* Win32Window::Of(HWND hwnd) {
    return hwnd ? static_cast<Win32Window*>(GetPropW(hwnd, kWindowProperty)) : nullptr;
}

TWinControl* Win32Window::ControlOf(HWND hwnd) {
    Win32Window* window = Of(hwnd);
    return window ? &window->Control() : nullptr;
}

TForm* Win32Window::FormOf(HWND hwnd) {
    TWinControl* control = hwnd ? ControlOf(GetAncestor(hwnd, GA_ROOT)) : nullptr;
    return control ? control->AsForm() : nullptr;
}

HWND Win32Window::ClientFor(const TWinControl& child) const {
    if (kind_ != backend::WindowKind::Form) return hwnd_;
    return child.Align() == TAlign::alBottom ? hwnd_ : client_;
}

void Win32Window::SetParent(NativeWindow* parent) {
    if (!parent) {
        ShowWindow(hwnd_, SW_HIDE);
        ::SetParent(hwnd_, Parking());
        return;
    }
    ::SetParent(hwnd_, static_cast<Win32Window*>(parent)->ClientFor(Control()));  // every native window is one
    // A window made later lies above those made before it.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::SetGeometry(int left, int top, int width, int height) {
    if (kind_ == backend::WindowKind::Form) {
        // Only the place: the size is that of the client area and the frame (SetClientSize).
        SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    MoveWindow(hwnd_, left, top, width, height, TRUE);
    if (ownClass_ || kind_ == backend::WindowKind::Container) ClientResized();
}

void Win32Window::SetVisible(bool visible) {
    if (kind_ != backend::WindowKind::Form) {
        if (!visible && GetCapture() == hwnd_) ReleaseCapture();
        ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
        return;
    }
    if (!visible) {
        ShowWindow(hwnd_, SW_HIDE);
        return;
    }
    const TWinControl& form = Control();
    RECT outer{};
    GetWindowRect(hwnd_, &outer);
    const TRect designed{form.Left(), form.Top(), form.Left() + int(outer.right - outer.left), form.Top() + int(outer.bottom - outer.top)};
    const TRect placed = backend::FitOnScreen(designed, WorkArea({designed.Left, designed.Top}));
    SetWindowPos(hwnd_, nullptr, placed.Left, placed.Top, placed.Width(), placed.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // The first showing takes the state the program was started with (normal, unless asked for
    // maximised or minimised); later ones the normal state.
    static bool first = true;
    ShowWindow(hwnd_, first ? SW_SHOWDEFAULT : SW_SHOWNORMAL);
    first = false;
    SetForegroundWindow(hwnd_);
}

void Win32Window::SetEnabled(bool enabled) {
    if (!enabled && GetCapture() == hwnd_) ReleaseCapture();
    EnableWindow(hwnd_, enabled);
    for (HWND item : items_) EnableWindow(item, enabled);
    Invalidate();
}

void Win32Window::SetFont(const TFont& font) {
    font_ = FontHandle(font);
    SendMessageW(hwnd_, WM_SETFONT, WPARAM(font_), TRUE);
    for (HWND item : items_) SendMessageW(item, WM_SETFONT, WPARAM(font_), TRUE);
}

void Win32Window::Invalidate() {
    if (kind_ == backend::WindowKind::StatusBar) SendMessageW(hwnd_, SB_SETBKCOLOR, 0, LPARAM(Colorref(Control().Color())));
    InvalidateRect(client_ ? client_ : hwnd_, nullptr, FALSE);
    for (HWND item : items_) InvalidateRect(item, nullptr, TRUE);
}

void Win32Window::InvalidateClient(const TRect& r) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    const RECT rect{r.Left, r.Top, r.Right, r.Bottom};
    InvalidateRect(client_ ? client_ : hwnd_, &rect, FALSE);
}

int Win32Window::ClientWidth() const {
    RECT rect{};
    GetClientRect(hwnd_, &rect);
    return rect.right;
}

int Win32Window::ClientHeight() const {
    RECT rect{};
    GetClientRect(hwnd_, &rect);
    return rect.bottom;
}

bool Win32Window::HasFocus() const {
    const HWND focus = GetFocus();
    return focus && (focus == hwnd_ || IsChild(hwnd_, focus));
}

void Win32Window::SetFocus() { ::SetFocus(hwnd_); }

// The focus stays in the window, on none of its controls: on the top-level window itself.
bool Win32Window::ReleaseFocus() {
    if (!HasFocus() || kind_ == backend::WindowKind::Form) return false;
    ::SetFocus(GetAncestor(hwnd_, GA_ROOT));
    return true;
}

void Win32Window::FocusByKey(bool) {
    ::SetFocus(hwnd_);
    BringIntoSight(hwnd_);
}

void Win32Window::SetCaption(const std::string& caption) {
    SetWindowTextW(hwnd_, Wide(caption).c_str());
    Invalidate();
}

void Win32Window::SetGlyph(backend::ButtonGlyph glyph) {
    glyph_ = glyph;
    Invalidate();
}

std::string Win32Window::Text() const {
    std::wstring text(std::size_t(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hwnd_, text.data(), int(text.size()))));
    return Utf8(text);
}

void Win32Window::SetText(const std::string& text) { SetWindowTextW(hwnd_, Wide(text).c_str()); }

void Win32Window::MarkFocus() { SetFocusMarked(true); }

void Win32Window::SetFocusMarked(bool marked) {
    if (marked == focusMarked_) return;
    focusMarked_ = marked;
    // Win32's own controls (the radio buttons) show their focus rectangles by the same rule.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(marked ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
    if (const HWND focus = GetFocus(); focus && IsChild(hwnd_, focus)) InvalidateRect(focus, nullptr, FALSE);
}

void Win32Window::SetTitle(const std::string& title) { SetWindowTextW(hwnd_, Wide(title).c_str()); }

// The title bar shows the form's own icon; the task bar shows the application's (SetTaskBarIcon).
void Win32Window::SetIcon(const char* const* xpm, std::span<const TIconPicture> larger) {
    if (smallIcon_) DestroyIcon(smallIcon_);
    smallIcon_ = MakeIcon(xpm, larger, GetSystemMetrics(SM_CXSMICON) > 32 ? GetSystemMetrics(SM_CXSMICON) : 32);
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, LPARAM(smallIcon_));
}

void Win32Window::SetTaskBarIcon(HICON icon) {
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, LPARAM(icon));
}

// The frame is that of the density of the monitor the window is on. A maximised or minimised
// window keeps its size: the new one is the size it is restored to.
void Win32Window::SetClientSize(int width, int height) {
    RECT rect{0, 0, width, height};
    AdjustWindowRectExForDpi(&rect, kFormStyle, FALSE, 0, GetDpiForWindow(hwnd_));
    if (IsZoomed(hwnd_) || IsIconic(hwnd_)) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(hwnd_, &placement);
        RECT& normal = placement.rcNormalPosition;
        normal.right = normal.left + rect.right - rect.left;
        normal.bottom = normal.top + rect.bottom - rect.top;
        SetWindowPlacement(hwnd_, &placement);
        return;
    }
    SetWindowPos(hwnd_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::SetScrollRange(int width, int height) {
    rangeWidth_ = width, rangeHeight_ = height;
    LayOutForm();
}

void Win32Window::Close() {
    NotifyClosing(hwnd_);
    ShowWindow(hwnd_, SW_HIDE);
    backend::FormClosed(*Control().AsForm());
}

// The view over the form's controls takes the client area above the bottom strip; scroll bars
// reach what a smaller window hides. Whether a bar is needed is judged on the client area as it
// is without the bars, so that a window grown back (or controls shrunk back, at a lower density)
// loses them again; a bar shown takes room from the other direction, which may then need its bar
// too.
void Win32Window::LayOutForm() {
    if (kind_ != backend::WindowKind::Form || laying_) return;
    laying_ = true;
    RECT client{};
    GetClientRect(hwnd_, &client);
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    const UINT dpi = GetDpiForWindow(hwnd_);
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi), barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi);
    const int fullWidth = int(client.right) + (style & WS_VSCROLL ? barWidth : 0);
    const int fullHeight = int(client.bottom) + (style & WS_HSCROLL ? barHeight : 0);
    const int strip = backend::BottomStrip(Control());
    const int rangeWidth = rangeWidth_, rangeHeight = std::max(0, rangeHeight_ - strip);
    bool horizontal = false, vertical = false;
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = rangeWidth > fullWidth - (vertical ? barWidth : 0);
        vertical = rangeHeight > fullHeight - strip - (horizontal ? barHeight : 0);
    }
    const int viewWidth = std::max(0, fullWidth - (vertical ? barWidth : 0));
    const int viewHeight = std::max(0, fullHeight - strip - (horizontal ? barHeight : 0));
    scrollX_ = std::clamp(scrollX_, 0, std::max(0, rangeWidth - viewWidth));
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, rangeHeight - viewHeight));
    SCROLLINFO horizontalInfo{sizeof horizontalInfo, SIF_RANGE | SIF_PAGE | SIF_POS, 0, rangeWidth - 1, UINT(viewWidth), scrollX_, 0};
    SCROLLINFO verticalInfo{sizeof verticalInfo, SIF_RANGE | SIF_PAGE | SIF_POS, 0, rangeHeight - 1, UINT(viewHeight), scrollY_, 0};
    SetScrollInfo(hwnd_, SB_HORZ, &horizontalInfo, TRUE);
    SetScrollInfo(hwnd_, SB_VERT, &verticalInfo, TRUE);
    MoveWindow(client_, -scrollX_, -scrollY_, std::max(viewWidth, rangeWidth), std::max(viewHeight, rangeHeight), TRUE);
    ClientResized();
    laying_ = false;
}

// The window was moved to a monitor of another density: it takes the place and size Windows
// suggests, its fonts are made at the new density, the program lays it out as it would at a
// start there, and all of it is painted again.
void Win32Window::FollowDensity(int dpi, const RECT& suggested) {
    SetDensity(dpi);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    backend::DensityChanged(*Control().AsForm());
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Win32Window::Scroll(int bar, WPARAM request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd_, bar, &info);
    int position = info.nPos;
    switch (LOWORD(request)) {
    case SB_LINEUP: position -= 16; break;
    case SB_LINEDOWN: position += 16; break;
    case SB_PAGEUP: position -= int(info.nPage); break;
    case SB_PAGEDOWN: position += int(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    (bar == SB_HORZ ? scrollX_ : scrollY_) = position;
    LayOutForm();
}

// On a screen smaller than the window the view follows the focus.
void Win32Window::BringIntoSight(HWND hwnd) {
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    Win32Window* form = Of(root);
    if (!form || form->kind_ != backend::WindowKind::Form || !IsChild(form->client_, hwnd)) return;
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(nullptr, form->client_, reinterpret_cast<POINT*>(&rect), 2);
    RECT view{};
    GetClientRect(root, &view);
    const int viewHeight = std::max(0, int(view.bottom) - backend::BottomStrip(form->Control()));
    if (rect.left < form->scrollX_) form->scrollX_ = rect.left;
    else if (rect.right > form->scrollX_ + view.right) form->scrollX_ = rect.right - view.right;
    if (rect.top < form->scrollY_) form->scrollY_ = rect.top;
    else if (rect.bottom > form->scrollY_ + viewHeight) form->scrollY_ = rect.bottom - viewHeight;
    form->LayOutForm();
}

void Win32Window::SetItems(const std::vector<std::string>& items) {
    for (HWND item : items_) DestroyWindow(item);
    items_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const HWND item = CreateWindowExW(0, WC_BUTTONW, Wide(items[i]).c_str(),
                                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0),
                                          0, 0, 0, 0, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        Attach(item, this);
        SetWindowSubclass(item, SubclassProc, 1, DWORD_PTR(this));
        SendMessageW(item, WM_SETFONT, WPARAM(font_), FALSE);
        EnableWindow(item, IsWindowEnabled(hwnd_));
        items_.push_back(item);
    }
}

int Win32Window::ItemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (SendMessageW(items_[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return int(i);
    return -1;
}

// Only the selected item is a tab stop.
void Win32Window::SetItemIndex(int index) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool selected = int(i) == index;
        SendMessageW(items_[i], BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR style = GetWindowLongPtrW(items_[i], GWL_STYLE);
        SetWindowLongPtrW(items_[i], GWL_STYLE, selected ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
    }
    NotifySelection(hwnd_);
}

int Win32Window::FocusedItem() const {
    const auto at = std::find(items_.begin(), items_.end(), GetFocus());
    return at == items_.end() ? -1 : int(at - items_.begin());
}

void Win32Window::FocusItemByKey(int item, bool) {
    if (item < 0 || item >= int(items_.size())) return;
    SetItemIndex(item);
    ::SetFocus(items_[std::size_t(item)]);
    BringIntoSight(items_[std::size_t(item)]);
}

void Win32Window::SetItemGeometry(int item, int left, int top, int width, int height) {
    if (item >= 0 && item < int(items_.size())) MoveWindow(items_[std::size_t(item)], left, top, width, height, TRUE);
}

bool Win32Window::ShowsFocusMark() const {
    Win32Window* form = Of(GetAncestor(hwnd_, GA_ROOT));
    return form && form->focusMarked_ && GetFocus() == hwnd_;
}

// The face and the painted controls on it, drawn off screen and then shown at once.
void Win32Window::PaintContainer(HDC target, const RECT& dirty) const {
    RECT client{};
    GetClientRect(client_ ? client_ : hwnd_, &client);
    const int width = dirty.right - dirty.left, height = dirty.bottom - dirty.top;
    if (width <= 0 || height <= 0) return;
    const HDC dc = CreateCompatibleDC(target);
    const HBITMAP bitmap = MakeColourBitmap(width, height);
    const HGDIOBJ before = SelectObject(dc, bitmap);
    SetViewportOrgEx(dc, -dirty.left, -dirty.top, nullptr);
    GdiCanvas canvas(dc, dirty);
    PaintClient(canvas);
    // A static text or group box that the arrow keys reached: the mark runs round its edge.
    if (ShowsFocusMark()) {
        ::SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        DrawFocusRect(dc, &client);
    }
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(target, dirty.left, dirty.top, width, height, dc, 0, 0, SRCCOPY);
    SelectObject(dc, before);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// A push button: its face with the bevel (sunk while held down), the glyph and the caption
// centred together, the extra frame while Enter would click it, and the focus mark.
void Win32Window::DrawButton(const DRAWITEMSTRUCT& item) const {
    const HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const auto& button = static_cast<const TButton&>(Control());  // only a button asks for a push button
    const bool enabled = !(item.itemState & ODS_DISABLED);
    const bool pressed = item.itemState & ODS_SELECTED;
    FillRect(dc, &rect, BrushOf(button.Color()));
    if (button.ShowsEnterFrame()) {
        FrameRect(dc, &rect, BrushOf(clWindowFrame));
        InflateRect(&rect, -1, -1);
    }
    if (pressed) {
        FrameRect(dc, &rect, BrushOf(clBtnShadow));
    } else {
        const auto line = [dc](int x1, int y1, int x2, int y2, TColor colour) {
            const HPEN pen = CreatePen(PS_SOLID, 1, Colorref(colour));
            const HGDIOBJ before = SelectObject(dc, pen);
            MoveToEx(dc, x1, y1, nullptr);
            LineTo(dc, x2, y2);
            SelectObject(dc, before);
            DeleteObject(pen);
        };
        const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
        line(l, b, l, t, clBtnHighlight);
        line(l, t, r, t, clBtnHighlight);
        line(l, b, r, b, cl3DDkShadow);
        line(r, t, r, b + 1, cl3DDkShadow);
        line(l + 1, b - 1, r - 1, b - 1, clBtnShadow);
        line(r - 1, t + 1, r - 1, b, clBtnShadow);
    }
    const std::wstring caption = Wide(button.Caption());
    const HGDIOBJ oldFont = SelectObject(dc, font_);
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), int(caption.size()), &measured, DT_SINGLELINE | DT_CALCRECT);
    const bool glyph = glyph_ != backend::ButtonGlyph::None;
    const int glyphWidth = glyph ? GlyphSide() : 0;
    const int gap = glyph && !caption.empty() ? TButton::kGlyphSpacing : 0;
    const int group = glyphWidth + gap + int(measured.right);
    const int shift = pressed ? 1 : 0;
    const int left = int(item.rcItem.left + item.rcItem.right - group) / 2 + shift;
    const int middle = int(item.rcItem.top + item.rcItem.bottom) / 2 + shift;
    if (glyph) DrawGlyph(dc, glyph_, left, middle - glyphWidth / 2, enabled);
    RECT text{left + glyphWidth + gap, middle - int(measured.bottom) / 2, left + group, middle - int(measured.bottom) / 2 + int(measured.bottom)};
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) {
        // Engraved: the caption in white, one pixel down and right, under it in grey.
        OffsetRect(&text, 1, 1);
        ::SetTextColor(dc, Colorref(clBtnHighlight));
        DrawTextW(dc, caption.c_str(), int(caption.size()), &text, DT_SINGLELINE);
        OffsetRect(&text, -1, -1);
    }
    ::SetTextColor(dc, Colorref(enabled ? button.Font().Color() : clBtnShadow));
    DrawTextW(dc, caption.c_str(), int(caption.size()), &text, DT_SINGLELINE);
    SelectObject(dc, oldFont);
    if (ShowsFocusMark()) {
        RECT mark = item.rcItem;
        InflateRect(&mark, -3, -3);
        ::SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        DrawFocusRect(dc, &mark);
    }
}

// The colours of a native control's face and text: its control's.
LRESULT Win32Window::ColourFor(HWND child, HDC dc) {
    Win32Window* window = Of(child);
    if (!window) return 0;
    const TWinControl& control = window->Control();
    const bool edit = window->kind_ == backend::WindowKind::Edit;
    ::SetTextColor(dc, Colorref(edit ? window->textColor_ : control.Font().Color()));
    SetBkColor(dc, Colorref(control.Color()));
    return LRESULT(BrushOf(control.Color()));
}

void Win32Window::FocusArrived(HWND from) {
    TForm* form = FormOf(hwnd_);
    backend::FocusMoved(FormOf(from), ControlOf(from) == &Control() ? nullptr : ControlOf(from), form, &Control());
    InvalidateRect(GetFocus(), nullptr, FALSE);
    NotifyFocus(hwnd_);
}

void Win32Window::FocusGone(HWND to) {
    InvalidateRect(hwnd_, nullptr, FALSE);
    for (HWND item : items_) InvalidateRect(item, nullptr, FALSE);
    // A move to another control is told when it arrives there.
    TWinControl* next = ControlOf(to);
    if (!next || next->AsForm()) backend::FocusMoved(FormOf(hwnd_), &Control(), FormOf(to), nullptr);
}

// The arrows of an up-down, up above down, each a scroll bar's arrow button, drawn pushed while
// the control shows it pressed.
void Win32Window::PaintUpDown(HDC dc) const {
    const auto& upDown = static_cast<const TUpDown&>(Control());  // only an up-down asks
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int half = client.bottom / 2;
    const std::optional<TUDBtnType> pressed = upDown.ShownPressed();
    const UINT inactive = upDown.Enabled() ? 0 : DFCS_INACTIVE;
    RECT up{0, 0, client.right, half}, down{0, half, client.right, client.bottom};
    DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP | inactive | (pressed == TUDBtnType::btNext ? DFCS_PUSHED : 0));
    DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN | inactive | (pressed == TUDBtnType::btPrev ? DFCS_PUSHED : 0));
}

// The up-down's arrow under a point of its client area, if any.
std::optional<TUDBtnType> Win32Window::ArrowAt(LPARAM point) const {
    const int x = short(LOWORD(point)), y = short(HIWORD(point));
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom) return std::nullopt;
    return y < client.bottom / 2 ? TUDBtnType::btNext : TUDBtnType::btPrev;
}

// The pointer on an up-down goes to the control, which times the steps of a held arrow.
bool Win32Window::UpDownPointer(UINT message, LPARAM point) {
    auto& upDown = static_cast<TUpDown&>(Control());  // only an up-down asks
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (const std::optional<TUDBtnType> arrow = ArrowAt(point)) {
            SetCapture(hwnd_);
            upDown.ArrowPressed(*arrow);
        }
        break;
    case WM_MOUSEMOVE:
        if (GetCapture() == hwnd_) upDown.PointerOver(ArrowAt(point));
        break;
    // A window coming up over the up-down (an error box) cancels its mode: the held arrow is let go.
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        if (GetCapture() == hwnd_) ReleaseCapture();
        break;
    case WM_CAPTURECHANGED:
        upDown.ArrowReleased();
        break;
    default:
        return false;
    }
    InvalidateRect(hwnd_, nullptr, FALSE);
    return true;
}

LRESULT Win32Window::Default(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ownClass_ ? DefWindowProcW(hwnd, message, wParam, lParam) : DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT Win32Window::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    using enum backend::WindowKind;
    const bool painted = kind_ == Container || kind_ == RadioGroup || (kind_ == Form && hwnd == client_);
    const bool item = std::find(items_.begin(), items_.end(), hwnd) != items_.end();
    if (kind_ == UpDown && UpDownPointer(message, lParam)) return 0;
    switch (message) {
    case WM_ERASEBKGND:
        if (painted && !item) return 1;
        if (kind_ == Form && hwnd == hwnd_) {
            RECT rect{};
            GetClientRect(hwnd, &rect);
            FillRect(HDC(wParam), &rect, BrushOf(static_cast<TForm&>(Control()).Brush().Color()));
            return 1;
        }
        break;
    case WM_PAINT:
        if (kind_ == UpDown) {
            PAINTSTRUCT paint;
            PaintUpDown(BeginPaint(hwnd, &paint));
            EndPaint(hwnd, &paint);
            return 0;
        }
        if (painted && !item) {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(hwnd, &paint);
            PaintContainer(dc, paint.rcPaint);
            EndPaint(hwnd, &paint);
            return 0;
        }
        break;
    case WM_PRINTCLIENT:
        if (painted && !item) {
            RECT rect{};
            GetClientRect(hwnd, &rect);
            PaintContainer(HDC(wParam), rect);
            return 0;
        }
        break;
    case WM_DRAWITEM: {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (Win32Window* button = Of(draw->hwndItem)) {
            button->DrawButton(*draw);
            return TRUE;
        }
        break;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED) {
            Win32Window* source = Of(HWND(lParam));
            if (source && source->kind_ == PushButton) {
                static_cast<TButton&>(source->Control()).Click();  // only a button asks for a push button
                return 0;
            }
            if (source && source->kind_ == RadioGroup) {
                const auto at = std::find(source->items_.begin(), source->items_.end(), HWND(lParam));
                if (at != source->items_.end()) source->SetItemIndex(int(at - source->items_.begin()));
                return 0;
            }
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush = ColourFor(HWND(lParam), HDC(wParam))) return brush;
        break;
    case WM_SETFOCUS:
        if (hwnd != client_ && !(kind_ == Form && hwnd == hwnd_)) {
            const LRESULT result = Default(hwnd, message, wParam, lParam);
            FocusArrived(HWND(wParam));
            return result;
        }
        break;
    case WM_KILLFOCUS:
        if (hwnd != client_ && !(kind_ == Form && hwnd == hwnd_)) {
            const LRESULT result = Default(hwnd, message, wParam, lParam);
            FocusGone(HWND(wParam));
            return result;
        }
        break;
    case WM_GETDLGCODE:
        // The form's dialog keys decide what every key does; a control keeps none for itself.
        return 0;
    case WM_GETOBJECT:
        if (const LRESULT result = AnswerAccessible(Control(), hwnd, wParam, lParam)) return result;
        break;
    case WM_SIZE:
        if (kind_ == Form && hwnd == hwnd_) LayOutForm();
        break;
    case WM_DPICHANGED:
        if (kind_ == Form && hwnd == hwnd_) {
            FollowDensity(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        }
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (kind_ == Form && hwnd == hwnd_ && lParam == 0) {
            Scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (kind_ == Form && hwnd == hwnd_) {
            Close();
            return 0;
        }
        break;
    case WM_NCDESTROY:
        RemovePropW(hwnd, kWindowProperty);
        if (hwnd == hwnd_) {
            if (!ownClass_) RemoveWindowSubclass(hwnd, SubclassProc, 1);
            const LRESULT result = Default(hwnd, message, wParam, lParam);
            hwnd_ = nullptr;
            return result;
        }
        if (hwnd == client_) client_ = nullptr;
        std::erase(items_, hwnd);
        break;
    default:
        break;
    }
    return Default(hwnd, message, wParam, lParam);
}

}  // namespace vcl::win32
