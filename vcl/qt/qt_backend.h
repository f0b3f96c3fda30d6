// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop backend: the component layer realised with Qt Widgets.

#include "vcl/backend.h"
#include "vcl/loaded_font.h"

namespace vcl::detail {

class QtBackend : public backend::Backend {
public:
    std::unique_ptr<backend::LoadedFont> LoadFont(const backend::FontRequest& request) override;
    std::unique_ptr<backend::NativeWindow> CreateWindow(backend::WindowKind kind, TWinControl& control) override;
    std::unique_ptr<backend::Timer> CreateTimer(std::function<void()> elapsed) override;

    void VisibilityChanged(const TControl& control) override;
    void CaptionChanged(const TControl& control, const std::string& before) override;
    void BrushChanged(const TControl& control) override;
    void FocusLeft(const TForm& form) override;
    void ControlDestroyed(const TControl& control) override;

    void PositionChanged(const TUpDown& upDown) override;
    // The core tells a step's news through Announce.
    void Stepped(const TUpDown&, bool) override {}

    void Announce(const TForm& form, std::string text) override;
    // While the toolkit's bridge to the accessibility bus is active.
    bool ReaderListening() const override;
    std::unique_ptr<backend::Session> StartSession(int argc, char** argv, TDisplayFailureWording word) override;
};

}  // namespace vcl::detail
