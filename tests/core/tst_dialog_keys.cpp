// SPDX-License-Identifier: GPL-3.0-or-later
// The form's dialog keys, wherever the focus is and with no toolkit: Enter clicks the focused
// button or else the Default one, Esc the Cancel one, an accelerator letter its button (alone or
// with Alt), + and - step the up-down that takes them; a focused field that takes typed text
// keeps plain letters, + and -; a button that cannot take input is not clicked, but the key
// is still the form's.

#include "vcl/backend.h"
#include "vcl/bit_btn.h"
#include "vcl/button.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/up_down.h"

#include <gtest/gtest.h>

#include <string>

using namespace vcl;
using backend::Key;
using backend::KeyPress;

namespace {

// OK (Default), Abbrechen (Cancel), "&Mehr" (accelerator m), an edit and a count stepped by + and -.
struct Dialog {
    TForm form{nullptr};
    TButton* ok = Make<TButton>("OK");
    TButton* cancel = Make<TButton>("&Abbrechen");
    TButton* more = Make<TButton>("&Mehr");
    TEdit* edit = Make<TEdit>("");
    TUpDown* count = Make<TUpDown>("");
    std::string clicked;

    Dialog() {
        ok->SetDefault(true);
        cancel->SetCancel(true);
        count->SetPlusMinusKeys(true);
        form.Show();
    }
    template <class T>
    T* Make(const char* caption) {
        auto* control = new T(&form);
        control->SetParent(&form);
        if constexpr (std::is_base_of_v<TButton, T>) {
            control->SetCaption(caption);
            control->OnClick = [this, caption](TObject*) { clicked += caption; };
        }
        return control;
    }
};

KeyPress Press(Key code, char letter = 0) { return {.Code = code, .Letter = letter}; }
KeyPress WithAlt(KeyPress key) { return key.Alt = true, key; }
KeyPress WithCtrl(KeyPress key) { return key.Ctrl = true, key; }

}  // namespace

TEST(DialogKeys, EachKeyReachesItsControl) {
    const struct {
        const char* what;
        const char* focus;  // "ok", "cancel", "edit" or "" for none
        KeyPress key;
        bool used;
        const char* clicked;
        int count;
    } cases[] = {
        {"Enter, no focus", "", Press(Key::Return), true, "OK", 0},
        {"keypad Enter", "", Press(Key::Enter), true, "OK", 0},
        {"Enter on a focused button", "cancel", Press(Key::Return), true, "&Abbrechen", 0},
        {"Enter in the edit", "edit", Press(Key::Return), true, "OK", 0},
        {"Esc", "ok", Press(Key::Escape), true, "&Abbrechen", 0},
        {"accelerator", "", Press(Key::Letter, 'm'), true, "&Mehr", 0},
        {"no button has the letter", "", Press(Key::Letter, 'x'), false, "", 0},
        {"letter in the edit", "edit", Press(Key::Letter, 'm'), false, "", 0},
        {"Alt+letter in the edit", "edit", WithAlt(Press(Key::Letter, 'm')), true, "&Mehr", 0},
        {"Ctrl+letter", "", WithCtrl(Press(Key::Letter, 'm')), false, "", 0},
        {"+", "ok", Press(Key::Plus), true, "", 1},
        {"-", "ok", Press(Key::Minus), true, "", 0},
        {"+ in the edit", "edit", Press(Key::Plus), false, "", 0},
        {"Ctrl++", "", WithCtrl(Press(Key::Plus)), false, "", 0},
    };
    for (const auto& c : cases) {
        Dialog d;
        const std::string focus = c.focus;
        if (focus == "ok") d.ok->SetFocus();
        if (focus == "cancel") d.cancel->SetFocus();
        if (focus == "edit") d.edit->SetFocus();
        EXPECT_EQ(backend::FormKey(d.form, c.key), c.used) << c.what;
        EXPECT_EQ(d.clicked, c.clicked) << c.what;
        EXPECT_EQ(d.count->Position(), c.count) << c.what;
    }
}

// A control that cannot take input is passed over by its key: a disabled Default button still
// takes Enter (nothing is clicked), a disabled count lets + go on to the focused control.
TEST(DialogKeys, ControlsThatCannotTakeInputDoNothing) {
    Dialog d;
    d.ok->SetEnabled(false);
    d.count->SetEnabled(false);
    EXPECT_TRUE(backend::FormKey(d.form, Press(Key::Return)));
    EXPECT_FALSE(backend::FormKey(d.form, Press(Key::Plus)));
    EXPECT_EQ(d.clicked, "");
    EXPECT_EQ(d.count->Position(), 0);
}

// The Enter frame follows the focus: on the Default button until another button has the focus.
TEST(DialogKeys, EnterWouldClickFollowsTheFocus) {
    Dialog d;
    EXPECT_TRUE(d.form.EnterWouldClick(*d.ok));
    d.cancel->SetFocus();
    EXPECT_TRUE(d.form.EnterWouldClick(*d.cancel));
    EXPECT_FALSE(d.form.EnterWouldClick(*d.ok));
    d.edit->SetFocus();
    EXPECT_TRUE(d.form.EnterWouldClick(*d.ok));
}

// The frame that shows Enter's target is drawn on bitmap buttons only: a plain button that
// Enter would click, as the Default or with the focus, keeps its face.
TEST(DialogKeys, OnlyABitmapButtonShowsTheEnterFrame) {
    Dialog d;
    auto* next = d.Make<TBitBtn>("Weiter");
    next->SetKind(TBitBtnKind::bkOK);  // a Default button too
    EXPECT_TRUE(next->ShowsEnterFrame());
    EXPECT_FALSE(d.ok->ShowsEnterFrame());
    d.cancel->SetFocus();
    EXPECT_TRUE(d.form.EnterWouldClick(*d.cancel));
    EXPECT_FALSE(d.cancel->ShowsEnterFrame());
    EXPECT_FALSE(next->ShowsEnterFrame());
    next->SetFocus();
    EXPECT_TRUE(next->ShowsEnterFrame());
}
