// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows backend: the controls as Win32's own windows (see win32_window.h), the painted
// ones drawn with GDI, and what a screen reader needs told through Windows' accessibility
// interfaces.

#include "gdi_fonts.h"
#include "win32_accessibility.h"
#include "win32_session.h"
#include "win32_timer.h"
#include "win32_window.h"
#include "vcl/form.h"
#include "vcl/up_down.h"

namespace vcl::win32 {

namespace {

// Passes the layer's calls on to the Win32 parts. The factory calls hand the caller a new object
// to own, while calls about a changed control become accessibility notices that carry just the
// control and the kind of change. The class has no data of its own, so one shared instance from
// TheBackend is enough.
class Win32Backend : public backend::Backend {
public:
    std::unique_ptr<backend::LoadedFont> LoadFont(const backend::FontRequest& request) override {
        return std::make_unique<GdiFont>(request);
    }
    std::unique_ptr<backend::NativeWindow> CreateWindow(backend::WindowKind kind, TWinControl& control) override {
        return std::make_unique<Win32Window>(kind, control);
    }
    std::unique_ptr<backend::Timer> CreateTimer(std::function<void()> elapsed) override { return MakeTimer(std::move(elapsed)); }
    void VisibilityChanged(const TControl& control) override { NotifyChange(control, Change::State); }
    void CaptionChanged(const TControl& control, const std::string&) override { NotifyChange(control, Change::Name); }
    // Change has no kind for colour, so a new brush is told as State.
    void BrushChanged(const TControl& control) override { NotifyChange(control, Change::State); }
    void FocusLeft(const TForm& form) override { NotifyFocusOnForm(form); }
    void ControlDestroyed(const TControl& control) override { ForgetControl(control); }
    void PositionChanged(const TUpDown& upDown) override { NotifyChange(upDown, Change::Value); }
    void Stepped(const TUpDown&, bool) override {}
    void Announce(const TForm&, std::string) override {}
    // The command line and the failure wording go unused. The session's constructor registers the
    // window classes, so it has to run before the first CreateWindow.
    std::unique_ptr<backend::Session> StartSession(int, char**, TDisplayFailureWording) override {
        return std::make_unique<Win32Session>();
    }
};

}  // namespace

}  // namespace vcl::win32

vcl::backend::Backend& vcl::backend::TheBackend() {
    // Built on the first call; later calls return the same object.
    static win32::Win32Backend windows;
    return windows;
}
