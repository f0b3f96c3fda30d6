// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/unit1.h"

#include "window/accessible_names.h"
#include "window/icons.h"
#include "window/position_columns.h"

#include <algorithm>
#include <cmath>

namespace lumetra {

using namespace vcl;

// A font of the window description: face, height (negative: character height in pixels
// without internal leading), style, colour and character set.
struct FontKey {
    const char* name;
    int height;
    TFontStyles style;
    TColor color;
    TFontCharset charset;
};

namespace {

constexpr TFontStyles kRegular = 0;
constexpr TFontStyles kBold = TFontStyles(TFontStyle::fsBold);
constexpr TFontStyles kBoldItalic = TFontStyle::fsBold | TFontStyle::fsItalic;
constexpr TFontCharset kDefault = TFontCharset::DEFAULT_CHARSET;
constexpr TFontCharset kAnsi = TFontCharset::ANSI_CHARSET;

// The window's fonts. A is the window's own; every control without a key of its own shows it.
//                        face               height  style        colour        character set
constexpr FontKey kFontA{"MS Sans Serif",    -11,    kRegular,    clWindowText, kDefault};
constexpr FontKey kFontB{"Courier New",      -19,    kBold,       clMaroon,     kAnsi};
constexpr FontKey kFontC{"Courier New",      -19,    kBold,       clWindowText, kAnsi};
constexpr FontKey kFontD{"Courier New",      -21,    kBold,       clWindowText, kAnsi};
constexpr FontKey kFontE{"Times New Roman",  -21,    kBoldItalic, clMaroon,     kAnsi};
constexpr FontKey kFontF{"Times New Roman",  -16,    kBoldItalic, clGreen,      kAnsi};
constexpr FontKey kFontG{"Times New Roman",  -16,    kBoldItalic, clNavy,       kAnsi};
constexpr FontKey kFontH{"MS Sans Serif",    -11,    kRegular,    clGreen,      kDefault};
constexpr FontKey kFontI{"MS Sans Serif",    -11,    kRegular,    clRed,        kDefault};

TFont ToFont(const FontKey& key, int height) {
    TFont font;
    font.SetName(key.name);
    font.SetHeight(height);
    font.SetStyle(key.style);
    font.SetColor(key.color);
    font.SetCharset(key.charset);
    return font;
}

// The height of a line of text in the window's font on this display.
int WindowTextHeight() { return TextExtent(ToFont(kFontA, kFontA.height), "0").Height; }

// The client size the layout was designed for.
constexpr int kClientWidth = 1169, kClientHeight = 606;

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm1(owner, WindowTextHeight()) {}

TForm1::TForm1(TComponent* owner, int textHeight) : TForm(owner), textHeight_(textHeight) {
    SetName("Form1");
    SetCaption("Lumetra");
    // The designed screen place and outer size; the layout rests on the client size.
    SetBounds(281, 114, 1177, 640);
    SetClientSize(Scaled(kClientWidth), Scaled(kClientHeight));
    SetColor(clBtnFace);
    Font().Assign(ToFont(kFontA, kFontA.height));
    SetIcon(icons::kWindow, icons::kLargerPictures);
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnDensityChanged = [this](TObject*) { FollowDensity(); };

    CreateControls();
    SetAccessibleDescriber(*this, [this](const TControl& control, TAccessibleInfo& info) {
        DescribeForScreenReader(*this, control, info);
    });
    SetAccessibleNarration(*this, {
                                      .State = [this] { return StateText(SpokenBoardOf(*this)); },
                                      .Stepped = [this](const TUpDown&, bool moved, bool up) {
                                          return StepText(SpokenStepOf(*this, moved, up));
                                      },
                                      .Closing = ClosingText(),
                                  });

    board_.emplace(Tables, BoardControls{
                               .BitBtn1 = BitBtn1,
                               .RadioGroup1 = RadioGroup1,
                               .UpDown1 = UpDown1,
                               .Edit1 = Edit1,
                               .Label1 = Label1,
                               .lblOutput = lblOutput,
                               .Label3 = Label3,
                               .Label4 = Label4,
                           });
    DoCreate();
}

// The fixed controls in nesting and creation order. Creation order is also the stacking order
// of windowed siblings (later on top) and their tab order. A control with no font line shows
// the window's font A; a label or static text sizes itself to its text, so the Width and
// Height given here are what its text measured when the window was designed. A text gets its
// font before its caption, so that it measures the caption once, in the font it shows.
void TForm1::CreateControls() {
    // ---- On the window --------------------------------------------------------------------
    //                                 name           Left  Top  Width Height
    Panel1 = Make<TPanel>(this,          "Panel1",        8,    8,  1145,  569);
    // Its look is the panel's own: a raised outer bevel of one pixel, clBtnFace, no caption.

    StatusBar1 = Make<TStatusBar>(this,  "StatusBar1",    0,  587,  1169,   19);
    StatusBar1->SetAlign(TAlign::alBottom);  // follows the window's width and bottom edge

    // The captions of two read-out rows in Panel1. They are the window's own children, made
    // after Panel1 and so shown above it.
    StaticText6 = Make<TStaticText>(this, "StaticText6", 264,  504,   201,   23);
    SetOwnFont(*StaticText6, kFontF);
    StaticText6->SetCaption("Aktuell geschaltener Bitwert:");

    StaticText7 = Make<TStaticText>(this, "StaticText7", 120,  544,   230,   23);
    SetOwnFont(*StaticText7, kFontF);
    StaticText7->SetCaption("Aktuell geschaltener Gesamtwert:");

    // ---- In Panel1 --------------------------------------------------------------------------
    //                                     name            Left  Top  Width Height
    lblOutput = Make<TLabel>(Panel1,         "lblOutput",    608,  456,   11,   22);
    SetOwnFont(*lblOutput, kFontB);
    lblOutput->SetCaption("0");

    Label3 = Make<TLabel>(Panel1,            "Label3",       472,  496,   11,   22);
    SetOwnFont(*Label3, kFontB);
    Label3->SetCaption("0");

    Label4 = Make<TLabel>(Panel1,            "Label4",       344,  536,   11,   22);
    SetOwnFont(*Label4, kFontB);
    Label4->SetCaption("0");

    StaticText1 = Make<TStaticText>(Panel1,  "StaticText1",  432,  456,  172,   23);
    SetOwnFont(*StaticText1, kFontF);
    StaticText1->SetCaption("Aktuell geschaltenes Bit:");

    StaticText2 = Make<TStaticText>(Panel1,  "StaticText2",   16,   16,  140,   28);
    SetOwnFont(*StaticText2, kFontE);
    StaticText2->SetCaption("Binärrechnung");

    StaticText3 = Make<TStaticText>(Panel1,  "StaticText3",  528,   16,   90,   23);
    SetOwnFont(*StaticText3, kFontG);
    StaticText3->SetCaption("Gesetzte Bits");
    StaticText3->SetAlignment(TAlignment::taCenter);

    GroupBox1 = Make<TGroupBox>(Panel1,      "GroupBox1",    640,  408,  481,  153);
    GroupBox1->SetCaption("Gruppensteuerung");

    StaticText8 = Make<TStaticText>(Panel1,  "StaticText8",  728,   16,   73,   17);
    StaticText8->SetCaption("Begonnen am:");

    StaticText9 = Make<TStaticText>(Panel1,  "StaticText9",  816,   16,   58,   17);
    SetOwnFont(*StaticText9, kFontH);
    StaticText9->SetCaption("04.03.2017");

    StaticText10 = Make<TStaticText>(Panel1, "StaticText10", 888,   16,  106,   17);
    StaticText10->SetCaption("Aktueller Arbeitsstand");

    StaticText11 = Make<TStaticText>(Panel1, "StaticText11", 1016,  16,   58,   17);
    SetOwnFont(*StaticText11, kFontI);
    StaticText11->SetCaption("24.03.2017");

    // ---- In GroupBox1 -----------------------------------------------------------------------
    //                                       name           Left  Top  Width Height
    Label1 = Make<TLabel>(GroupBox1,           "Label1",       416,   96,   11,   22);
    SetOwnFont(*Label1, kFontC);
    Label1->SetCaption("0");

    // A bitmap button's kind comes after its caption: the kind's standard caption shows only on
    // a button without one of its own (BitBtn3), worded here, since the layer speaks no language.
    TBitBtn::SetStandardCaption(TBitBtnKind::bkClose, "S&chließen");
    BitBtn1 = Make<TBitBtn>(GroupBox1,         "BitBtn1",       24,   48,  177,   25);
    BitBtn1->SetCaption("Farbwahl OK?");
    BitBtn1->SetKind(TBitBtnKind::bkOK);
    BitBtn1->OnClick = [this](TObject* sender) { BitBtn1Click(sender); };

    BitBtn2 = Make<TBitBtn>(GroupBox1,         "BitBtn2",       24,   80,  177,   25);
    BitBtn2->SetCaption("RESET");
    BitBtn2->SetKind(TBitBtnKind::bkNo);
    BitBtn2->OnClick = [this](TObject* sender) { BitBtn2Click(sender); };

    BitBtn3 = Make<TBitBtn>(GroupBox1,         "BitBtn3",       24,  112,  177,   25);
    BitBtn3->SetKind(TBitBtnKind::bkClose);  // closes the window, no handler

    // Steps by one and stops at 1 and at 32 (it does not wrap round).
    UpDown1 = Make<TUpDown>(GroupBox1,         "UpDown1",      384,   24,   25,   33);
    UpDown1->SetMin(1);
    UpDown1->SetMax(32);
    UpDown1->SetPosition(1);
    UpDown1->SetPlusMinusKeys(true);  // a keyboard-only user steps the count too
    UpDown1->SetEnabled(false);
    UpDown1->OnClick = [this](TObject* sender, TUDBtnType button) { UpDown1Click(sender, button); };

    // Only displays the number of positions in play; never enabled.
    Edit1 = Make<TEdit>(GroupBox1,             "Edit1",        416,   24,   49,   31);
    Edit1->SetText("1");
    SetOwnFont(*Edit1, kFontD);
    Edit1->SetEnabled(false);

    StaticText4 = Make<TStaticText>(GroupBox1, "StaticText4",  368,    8,   99,   17);
    StaticText4->SetCaption("Anzahl der Bitstellen");

    StaticText5 = Make<TStaticText>(GroupBox1, "StaticText5",  368,   64,  108,   17);
    StaticText5->SetCaption("höchste Potenz von 2");

    RadioGroup1 = Make<TRadioGroup>(GroupBox1, "RadioGroup1",  224,   24,  137,  113);
    RadioGroup1->SetCaption("Farbwahl");
    RadioGroup1->SetItems({"Gelb", "Rot", "Grün", "Blau"});
    RadioGroup1->SetItemIndex(0);
}

// A control of class T owned by the window, named, placed in parent at its designed place.
template <class T>
T* TForm1::Make(TWinControl* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new T(this);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
    designed_.push_back({control, left, top, width, height});
    return control;
}

void TForm1::SetOwnFont(TControl& control, const FontKey& key) {
    std::find_if(designed_.begin(), designed_.end(), [&](const Designed& d) { return d.Control == &control; })->Font = &key;
    control.Font().Assign(ToFont(key, Scaled(key.height)));
}

// Each text then measures its caption again in its font (TForm::OnDensityChanged).
void TForm1::FollowDensity() {
    textHeight_ = WindowTextHeight();
    SetClientSize(Scaled(kClientWidth), Scaled(kClientHeight));
    for (const Designed& d : designed_) {
        d.Control->SetBounds(Scaled(d.Left), Scaled(d.Top), Scaled(d.Width), Scaled(d.Height));
        if (d.Font) d.Control->Font().Assign(ToFont(*d.Font, Scaled(d.Font->height)));
    }
}

// Where the window's font does not have the designed line height, the fixed controls grow or
// shrink with it, rounded to the nearest pixel; the position columns keep their places.
int TForm1::Scaled(int designed) const {
    if (textHeight_ == kDesignTextHeight) return designed;
    return int(std::lround(double(designed) * textHeight_ / kDesignTextHeight));
}

// ---- Handlers ------------------------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
    CreatePositionColumns(*this, *Panel1, Tables, [this](TObject* sender) { PositionButtonClick(sender); });
    board_->StartStatePass();
}

void TForm1::PositionButtonClick(TObject* sender) { board_->SwitchPosition(sender); }

// Confirming disables the focused button: a screen reader hears what now holds and what comes next.
void TForm1::BitBtn1Click(TObject*) {
    board_->ConfirmColour();
    Announce(*this, "Farbe " + RadioGroup1->Items().at(std::size_t(RadioGroup1->ItemIndex())) +
                        " bestätigt. Plus und Minus ändern die Anzahl der Bitstellen, Tab führt zu den Bits.");
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) { board_->StepCount(); }

void TForm1::BitBtn2Click(TObject*) {
    board_->Reset();
    Announce(*this, "Zurückgesetzt: alle Bits aus, Gesamtwert 0. Farbe wählen und mit Enter bestätigen.");
}

}  // namespace lumetra
