// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TForm1: the program's one window. Its description (unit1.cpp) builds the window and every
// fixed control in nesting order, each with its name, place, size, text, font and further
// properties, and binds the handlers; FormCreate then adds the 32 position columns to Panel1 and
// leaves the board in its start state. The handlers hand each event to the board.
//
// The controls are public members named as in the description, so that the board and the tests
// reach them directly; the form finds them by name as well (FindComponent).

#include "board/bit_board.h"
#include "board/position_tables.h"

#include "vcl/bit_btn.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/group_box.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "vcl/radio_group.h"
#include "vcl/shape.h"
#include "vcl/static_text.h"
#include "vcl/status_bar.h"
#include "vcl/up_down.h"

#include <optional>
#include <vector>

namespace lumetra {

struct FontKey;

class TForm1 : public vcl::TForm {
public:
    // The height of a line of text in the window's font that the layout was designed for.
    static constexpr int kDesignTextHeight = 13;

    explicit TForm1(vcl::TComponent* owner);
    // Lays the fixed controls out as if a line of the window's font were textHeight pixels high
    // (the real height is measured by the other constructor).
    TForm1(vcl::TComponent* owner, int textHeight);

    // On the window.
    vcl::TPanel* Panel1 = nullptr;
    vcl::TStatusBar* StatusBar1 = nullptr;
    vcl::TStaticText* StaticText6 = nullptr;
    vcl::TStaticText* StaticText7 = nullptr;
    // In Panel1.
    vcl::TLabel* lblOutput = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;
    vcl::TStaticText* StaticText1 = nullptr;
    vcl::TStaticText* StaticText2 = nullptr;
    vcl::TStaticText* StaticText3 = nullptr;
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TStaticText* StaticText8 = nullptr;
    vcl::TStaticText* StaticText9 = nullptr;
    vcl::TStaticText* StaticText10 = nullptr;
    vcl::TStaticText* StaticText11 = nullptr;
    // In GroupBox1.
    vcl::TLabel* Label1 = nullptr;
    vcl::TBitBtn* BitBtn1 = nullptr;
    vcl::TBitBtn* BitBtn2 = nullptr;
    vcl::TBitBtn* BitBtn3 = nullptr;
    vcl::TUpDown* UpDown1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TStaticText* StaticText4 = nullptr;
    vcl::TStaticText* StaticText5 = nullptr;
    vcl::TRadioGroup* RadioGroup1 = nullptr;

    // The controls of the 32 position columns, filled by FormCreate.
    PositionTables Tables;

    // Handlers, bound to their events by the description (position buttons: by FormCreate).
    void FormCreate(vcl::TObject* sender);
    void PositionButtonClick(vcl::TObject* sender);
    void BitBtn1Click(vcl::TObject* sender);
    void UpDown1Click(vcl::TObject* sender, vcl::TUDBtnType button);
    void BitBtn2Click(vcl::TObject* sender);

    const BitBoard& Board() const { return *board_; }

private:
    // A fixed control as the description gives it: its designed place and size, and its own
    // font, if it has one.
    struct Designed {
        vcl::TControl* Control;
        int Left, Top, Width, Height;
        const FontKey* Font = nullptr;
    };

    void CreateControls();
    // The fixed controls laid out again for the window's font as the display's density now
    // makes it, as at a start on that display; the window keeps its place and the board its state.
    void FollowDensity();
    // A designed length (place, size or font height) for the measured text height.
    int Scaled(int designed) const;
    void SetOwnFont(vcl::TControl& control, const FontKey& key);
    template <class T>
    T* Make(vcl::TWinControl* parent, const char* name, int left, int top, int width, int height);

    int textHeight_;
    std::vector<Designed> designed_;
    // Made once the fixed controls exist: the board holds on to them.
    std::optional<BitBoard> board_;
};

}  // namespace lumetra
