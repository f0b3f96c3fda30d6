// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend: the controls as elements of a page (see page_window.h), painted controls
// on canvases, and what a screen reader needs told from the page's own semantics.

#include "page_accessibility.h"
#include "page_fonts.h"
#include "page_session.h"
#include "page_timers.h"
#include "page_window.h"
#include "vcl/backend.h"
#include "vcl/form.h"
#include "vcl/up_down.h"

namespace vcl::web {

namespace {

class WebBackend : public backend::Backend {
public:
    std::unique_ptr<backend::LoadedFont> LoadFont(const backend::FontRequest& request) override {
        return std::make_unique<PageFont>(request);
    }
    std::unique_ptr<backend::NativeWindow> CreateWindow(backend::WindowKind kind, TWinControl& control) override {
        return std::make_unique<PageWindow>(kind, control);
    }
    std::unique_ptr<backend::Timer> CreateTimer(std::function<void()> elapsed) override {
        return MakeTimer(std::move(elapsed));
    }
    // The page is brought up to date after every input as a whole (UpdateAccessibility), so a
    // single change needs no telling.
    void VisibilityChanged(const TControl&) override {}
    void CaptionChanged(const TControl&, const std::string&) override {}
    void BrushChanged(const TControl&) override {}
    void FocusLeft(const TForm&) override {}
    void PositionChanged(const TUpDown&) override {}
    // The count is stepped from anywhere (+ and -), never focused: the news says what the step
    // did, in the form's words, as on the desktop.
    void Stepped(const TUpDown& upDown, bool moved) override {
        if (const TForm* form = upDown.ParentForm()) QueueNews(*form, backend::SteppedNarration(upDown, moved));
    }
    void ControlDestroyed(const TControl& control) override { ForgetControl(control); }
    void Announce(const TForm& form, std::string text) override { QueueNews(form, std::move(text)); }
    std::unique_ptr<backend::Session> StartSession(int, char**, TDisplayFailureWording) override {
        return std::make_unique<PageSession>();
    }
};

}  // namespace

}  // namespace vcl::web

vcl::backend::Backend& vcl::backend::TheBackend() {
    static web::WebBackend web;
    return web;
}
