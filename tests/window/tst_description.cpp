// SPDX-License-Identifier: GPL-3.0-or-later
// The window description: the window's own properties, every fixed control with its class,
// parent, place, size, text, font and tab order, the further properties that the window opens
// with, the event bindings, and the scaling of the fixed controls for another line height.

#include "tests/window/window_test.h"
#include "qt_graphics.h"
#include "qt_values.h"

#include <QApplication>
#include <QIcon>
#include <QRawFont>

#include <map>

using namespace vcl;

namespace {

// One row of kFonts, the five font properties that fixedControls() compares. The heights are
// negative as the VCL writes them: pixels of character height, without the leading that a positive
// height would include.
struct ExpectedFont {
    const char* name;
    int height;
    TFontStyles style;
    TColor color;
    TFontCharset charset;
};

// A single TFontStyle has to be converted to the set type explicitly, while the | of two styles in
// kBoldItalic already gives a set.
constexpr TFontStyles kBold = TFontStyles(TFontStyle::fsBold);
constexpr TFontStyles kBoldItalic = TFontStyle::fsBold | TFontStyle::fsItalic;
constexpr auto kAnsi = TFontCharset::ANSI_CHARSET;
constexpr auto kDefault = TFontCharset::DEFAULT_CHARSET;

// The letters stand in the font column of fixedControls_data(). "A" is more than a set of values:
// it also tells fixedControls() to expect ParentFont. "H" and "I" differ from it in colour alone,
// yet count as fonts of the control's own. Look-ups use at(), so a letter missing here throws
// instead of comparing with an empty font.
const std::map<QString, ExpectedFont> kFonts = {
    {"A", {"MS Sans Serif", -11, 0, clWindowText, kDefault}},
    {"B", {"Courier New", -19, kBold, clMaroon, kAnsi}},
    {"C", {"Courier New", -19, kBold, clWindowText, kAnsi}},
    {"D", {"Courier New", -21, kBold, clWindowText, kAnsi}},
    {"E", {"Times New Roman", -21, kBoldItalic, clMaroon, kAnsi}},
    {"F", {"Times New Roman", -16, kBoldItalic, clGreen, kAnsi}},
    {"G", {"Times New Roman", -16, kBoldItalic, clNavy, kAnsi}},
    {"H", {"MS Sans Serif", -11, 0, clGreen, kDefault}},
    {"I", {"MS Sans Serif", -11, 0, clRed, kDefault}},
};

// A dynamic_cast also succeeds for a base class, so a derived class has to be asked for before its
// base: TRadioGroup before TGroupBox, or RadioGroup1 would be reported as a group box. A class not
// listed gives "?", which matches no row and so fails the comparison.
QString ClassOf(const TComponent* c) {
    if (dynamic_cast<const TBitBtn*>(c)) return "TBitBtn";
    if (dynamic_cast<const TRadioGroup*>(c)) return "TRadioGroup";
    if (dynamic_cast<const TGroupBox*>(c)) return "TGroupBox";
    if (dynamic_cast<const TPanel*>(c)) return "TPanel";
    if (dynamic_cast<const TStaticText*>(c)) return "TStaticText";
    if (dynamic_cast<const TLabel*>(c)) return "TLabel";
    if (dynamic_cast<const TEdit*>(c)) return "TEdit";
    if (dynamic_cast<const TUpDown*>(c)) return "TUpDown";
    if (dynamic_cast<const TStatusBar*>(c)) return "TStatusBar";
    return "?";
}

// Here the base classes are enough: TButton also catches the bitmap buttons, and TGroupBox the
// radio group, whose text is its caption and not its items. A control of another class, such as a
// panel or an up-down, gives a null QString, which compares equal to the "" in its row.
QString TextOf(const TComponent* c) {
    if (auto* x = dynamic_cast<const TButton*>(c)) return QString::fromStdString(x->Caption());
    if (auto* x = dynamic_cast<const TGroupBox*>(c)) return QString::fromStdString(x->Caption());
    if (auto* x = dynamic_cast<const TStaticText*>(c)) return QString::fromStdString(x->Caption());
    if (auto* x = dynamic_cast<const TLabel*>(c)) return QString::fromStdString(x->Caption());
    if (auto* x = dynamic_cast<const TEdit*>(c)) return QString::fromStdString(x->Text());
    return {};
}

}  // namespace

// The tests read the one shared Form1, except scaledForAnotherLineHeight(), which builds windows
// of its own.
class TstDescription : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so rows don't depend on
    // one another.
    void cleanup() { RestoreWindow(); }

    void windowProperties() {
        QCOMPARE(Form1->Name(), std::string("Form1"));
        QCOMPARE(Form1->Caption(), std::string("Lumetra"));
        QCOMPARE(W(Form1)->windowTitle(), QString("Lumetra"));
        QCOMPARE(W(Form1)->pos(), QPoint(281, 114));
        QCOMPARE(W(Form1)->size(), QSize(1169, 606));
        QCOMPARE(Form1->ClientWidth(), 1169);
        QCOMPARE(Form1->ClientHeight(), 606);
        QCOMPARE(Form1->Color(), clBtnFace);
        QCOMPARE(Form1->Brush().Color(), clSilver);  // set by FormCreate
        const ExpectedFont& a = kFonts.at("A");
        QCOMPARE(Form1->Font().Name(), std::string(a.name));
        QCOMPARE(Form1->Font().Height(), a.height);
        // A widget without an icon of its own reports the application's, so a non-null icon alone
        // would prove nothing about the window. The differing cache keys show that these are two
        // separate icons.
        QVERIFY(!W(Form1)->windowIcon().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
        QVERIFY(W(Form1)->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());
        QVERIFY(Start().errors.empty());  // building the window raised nothing
    }

    // Every fixed control as the window description gives it. Width -1: sized to its text.
    void fixedControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("tabOrder");
        // The values must be streamed in the order of the addColumn calls above, with matching
        // types. The name serves twice, as the row's tag and as the component to look up.
        const auto row = [](const char* name, const char* cls, const char* parent, QRect place, const char* text,
                            const char* font, int tabOrder) {
            QTest::newRow(name) << name << cls << parent << place << QString::fromUtf8(text) << font << tabOrder;
        };
        // Places are relative to the parent, and tab orders start again at 0 within each parent.
        row("Panel1", "TPanel", "Form1", {8, 8, 1145, 569}, "", "A", 0);
        row("StatusBar1", "TStatusBar", "Form1", {0, 587, 1169, 19}, "", "A", 1);
        // This caption and the next belong to the form although they appear on the panel, so their
        // places include the panel's offset of 8: top 504 here is 8 + 496, level with Label3, and
        // 544 is 8 + 536, level with Label4.
        row("StaticText6", "TStaticText", "Form1", {264, 504, -1, -1}, "Aktuell geschaltener Bitwert:", "F", 2);
        row("StaticText7", "TStaticText", "Form1", {120, 544, -1, -1}, "Aktuell geschaltener Gesamtwert:", "F", 3);
        // Labels are graphic controls without a window to focus, hence the tab order of -1.
        row("lblOutput", "TLabel", "Panel1", {608, 456, 11, 22}, "0", "B", -1);
        row("Label3", "TLabel", "Panel1", {472, 496, 11, 22}, "0", "B", -1);
        row("Label4", "TLabel", "Panel1", {344, 536, 11, 22}, "0", "B", -1);
        row("StaticText1", "TStaticText", "Panel1", {432, 456, -1, -1}, "Aktuell geschaltenes Bit:", "F", 0);
        row("StaticText2", "TStaticText", "Panel1", {16, 16, -1, -1}, "Binärrechnung", "E", 1);
        row("StaticText3", "TStaticText", "Panel1", {528, 16, -1, -1}, "Gesetzte Bits", "G", 2);
        row("GroupBox1", "TGroupBox", "Panel1", {640, 408, 481, 153}, "Gruppensteuerung", "A", 3);
        row("StaticText8", "TStaticText", "Panel1", {728, 16, -1, -1}, "Begonnen am:", "A", 4);
        row("StaticText9", "TStaticText", "Panel1", {816, 16, -1, -1}, "04.03.2017", "H", 5);
        row("StaticText10", "TStaticText", "Panel1", {888, 16, -1, -1}, "Aktueller Arbeitsstand", "A", 6);
        row("StaticText11", "TStaticText", "Panel1", {1016, 16, -1, -1}, "24.03.2017", "I", 7);
        row("Label1", "TLabel", "GroupBox1", {416, 96, 11, 22}, "0", "C", -1);
        row("BitBtn1", "TBitBtn", "GroupBox1", {24, 48, 177, 25}, "Farbwahl OK?", "A", 0);
        row("BitBtn2", "TBitBtn", "GroupBox1", {24, 80, 177, 25}, "RESET", "A", 1);
        row("BitBtn3", "TBitBtn", "GroupBox1", {24, 112, 177, 25}, "S&chließen", "A", 2);
        row("UpDown1", "TUpDown", "GroupBox1", {384, 24, 25, 33}, "", "A", 3);
        row("Edit1", "TEdit", "GroupBox1", {416, 24, 49, 31}, "1", "D", 4);
        row("StaticText4", "TStaticText", "GroupBox1", {368, 8, -1, -1}, "Anzahl der Bitstellen", "A", 5);
        row("StaticText5", "TStaticText", "GroupBox1", {368, 64, -1, -1}, "höchste Potenz von 2", "A", 6);
        row("RadioGroup1", "TRadioGroup", "GroupBox1", {224, 24, 137, 113}, "Farbwahl", "A", 7);
    }
    void fixedControls() {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, text);
        QFETCH(QString, font);
        QFETCH(int, tabOrder);

        // Form1 owns the nested controls too, so a search by name finds them at whatever depth
        // they are placed. A missing name or a component that is no control both end as null, and
        // the check below stops the row before it is used.
        auto* control = dynamic_cast<TControl*>(Form1->FindComponent(name.toStdString()));
        QVERIFY(control);
        QCOMPARE(control->Owner(), Form1);
        QCOMPARE(ClassOf(control), cls);
        QVERIFY(control->Parent());
        QCOMPARE(QString::fromStdString(control->Parent()->Name()), parent);
        QCOMPARE(control->Left(), place.x());
        QCOMPARE(control->Top(), place.y());
        // A width of -1 leaves out the height as well, since both then depend on the measured
        // text.
        if (place.width() >= 0) {
            QCOMPARE(control->Width(), place.width());
            QCOMPARE(control->Height(), place.height());
        }
        QCOMPARE(TextOf(control), text);

        const ExpectedFont& f = kFonts.at(font);
        QCOMPARE(control->Font().Name(), std::string(f.name));
        QCOMPARE(control->Font().Height(), f.height);
        QCOMPARE(control->Font().Style(), f.style);
        QCOMPARE(control->Font().Color(), f.color);
        QCOMPARE(control->Font().Charset(), f.charset);
        // Font A is the window's own: such a control takes it from its parent.
        QCOMPARE(control->ParentFont(), font == "A");

        if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
            QCOMPARE(windowed->TabOrder(), tabOrder);
            QCOMPARE(W(windowed)->objectName(), name);  // tests and tools find it by name
            // Only the corner is compared, as it is known for the controls sized to their text
            // too.
            QCOMPARE(W(windowed)->geometry().topLeft(), place.topLeft());
        } else {
            // Catches a row that gives a tab order to a control that can't have one.
            QCOMPARE(tabOrder, -1);
        }
    }

    // Each read-out caption stands left of its value without covering it, and every static
    // text lies inside its parent.
    void textsFitTheirPlaces_data() {
        QTest::addColumn<QString>("text");
        // The limits are the Left values of the controls to the right, which count from the panel;
        // kPanelLeft turns them into window coordinates.
        QTest::addColumn<int>("endsBefore");  // window x, or -1: its parent's client width
        QTest::newRow("StaticText1 before lblOutput") << "StaticText1" << 608 + kPanelLeft;
        QTest::newRow("StaticText6 before Label3") << "StaticText6" << 472 + kPanelLeft;
        QTest::newRow("StaticText7 before Label4") << "StaticText7" << 344 + kPanelLeft;
        QTest::newRow("StaticText3 before StaticText8") << "StaticText3" << 728 + kPanelLeft;
        QTest::newRow("StaticText8 before StaticText9") << "StaticText8" << 816 + kPanelLeft;
        QTest::newRow("StaticText10 before StaticText11") << "StaticText10" << 1016 + kPanelLeft;
        QTest::newRow("StaticText11 in Panel1") << "StaticText11" << -1;
        QTest::newRow("StaticText4 in GroupBox1") << "StaticText4" << -1;
        QTest::newRow("StaticText5 in GroupBox1") << "StaticText5" << -1;
    }
    void textsFitTheirPlaces() {
        QFETCH(QString, text);
        QFETCH(int, endsBefore);
        // The cast is unchecked, so each row has to name an existing static text.
        auto* control = static_cast<TStaticText*>(Form1->FindComponent(text.toStdString()));
        const QWidget* widget = W(control);
        // The point at x = width is the first column right of the widget, so a text may touch its
        // neighbour. StaticText1 starts at 432 and lblOutput at 608, which leaves it up to 176
        // pixels.
        const int right = widget->mapTo(W(Form1), QPoint(widget->width(), 0)).x();
        if (endsBefore < 0) {
            const QWidget* parent = widget->parentWidget();
            // QRect::right() is the last column inside, left + width - 1, and two columns at the
            // parent's edge must stay free. In GroupBox1, 481 wide, the last column may be 478 at
            // most, so StaticText4, starting at 368, may be 111 wide.
            QVERIFY2(widget->geometry().right() < parent->width() - 2,
                     qPrintable(QString("ends at %1 in a parent %2 wide").arg(widget->geometry().right()).arg(parent->width())));
        } else {
            QVERIFY2(right <= endsBefore, qPrintable(QString("ends at %1").arg(right)));
        }
    }

    // The program carries its faces cut down to Latin-1 and common punctuation: a text with a
    // character outside them would quietly be drawn in another face, with another look.
    void everyTextIsInTheFaceThatDrawsIt() {
        // The form's components include the position columns, so their captions are checked as
        // well.
        for (int i = 0; i < Form1->ComponentCount(); ++i) {
            const auto* control = dynamic_cast<const TControl*>(Form1->Components(i));
            if (!control) continue;
            QStringList texts{TextOf(control)};
            // The items are strings of the group and not components, so the loop over components
            // would miss them.
            if (auto* group = dynamic_cast<const TRadioGroup*>(control))
                for (const std::string& item : group->Items()) texts << QString::fromStdString(item);
            // A QRawFont is one physical face and does no font merging, so it answers for that
            // face alone, where drawing through a QFont would silently fall back to another.
            const QRawFont face = QRawFont::fromFont(detail::ToQFont(control->Font()));
            for (const QString& text : texts)
                for (const char32_t character : text.toUcs4())
                    QVERIFY2(face.supportsCharacter(character),
                             qPrintable(QString("%1: \"%2\" in %3").arg(QString::fromStdString(control->Name()), text, face.familyName())));
        }
    }

    // The values of the description beyond the board's start state (tested with the board),
    // and the roles the bitmap buttons' kinds give.
    void furtherProperties() {
        QCOMPARE(Form1->UpDown1->Min(), 1);
        QCOMPARE(Form1->UpDown1->Max(), 32);
        QCOMPARE(Form1->UpDown1->Position(), 1);
        QVERIFY(!Form1->UpDown1->Enabled());
        QVERIFY(!Form1->UpDown1->TabStop());
        QVERIFY(!Form1->Edit1->Enabled());
        QCOMPARE(Form1->RadioGroup1->Items(), (std::vector<std::string>{"Gelb", "Rot", "Grün", "Blau"}));
        QCOMPARE(Form1->StaticText3->Alignment(), TAlignment::taCenter);
        QCOMPARE(Form1->StatusBar1->Align(), TAlign::alBottom);

        QCOMPARE(Form1->BitBtn1->Kind(), TBitBtnKind::bkOK);
        QCOMPARE(Form1->BitBtn2->Kind(), TBitBtnKind::bkNo);
        QCOMPARE(Form1->BitBtn3->Kind(), TBitBtnKind::bkClose);
        QVERIFY(Form1->BitBtn1->Default() && !Form1->BitBtn1->Cancel());
        QVERIFY(Form1->BitBtn2->Cancel() && !Form1->BitBtn2->Default());
        // The accelerator is the letter after the ampersand in "S&chließen", in lower case.
        QCOMPARE(Form1->BitBtn3->Accelerator(), 'c');
        for (TBitBtn* b : {Form1->BitBtn1, Form1->BitBtn2, Form1->BitBtn3}) QVERIFY(b->Enabled() && b->Visible());
        // BitBtn3 closes the window by its kind, with no handler of the program.
        QVERIFY(!Form1->BitBtn3->OnClick);
    }

    // Where a line of the window's font is not 13 pixels high, the fixed controls scale with
    // it, their own fonts included, and the window's client size with them; the columns don't.
    void scaledForAnotherLineHeight_data() {
        // Doubling keeps every value whole; 12 gives fractions and so tests the rounding.
        QTest::addColumn<int>("textHeight");
        QTest::newRow("twice as high") << 26;
        QTest::newRow("one pixel lower") << 12;
    }
    void scaledForAnotherLineHeight() {
        QFETCH(int, textHeight);
        // Dividing by 13.0 keeps the fraction for lround: at 12, 1145 gives 1056.9 and so 1057,
        // where integer division would give 1056. Halves round away from zero, so negative font
        // heights scale like positive ones: -19 gives -17.5 and so -18.
        const auto s = [&](int v) { return int(std::lround(v * textHeight / 13.0)); };
        auto* form = new lumetra::TForm1(vcl::Application, textHeight);
        const auto bounds = [](const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
        QCOMPARE(bounds(form->Panel1), QRect(s(8), s(8), s(1145), s(569)));
        QCOMPARE(bounds(form->GroupBox1), QRect(s(640), s(408), s(481), s(153)));
        QCOMPARE(bounds(form->BitBtn1), QRect(s(24), s(48), s(177), s(25)));
        QCOMPARE(bounds(form->Edit1), QRect(s(416), s(24), s(49), s(31)));
        // Only the height is compared, because the bar is aligned to the bottom and its top
        // follows from the window. At 12 the window is 559 high and the bar 18, which puts its top
        // at 541, while scaling 587 by itself would give 542.
        QCOMPARE(form->StatusBar1->Height(), s(19));
        QCOMPARE(QPoint(form->StaticText7->Left(), form->StaticText7->Top()), QPoint(s(120), s(544)));
        QCOMPARE(QPoint(form->lblOutput->Left(), form->lblOutput->Top()), QPoint(s(608), s(456)));
        QCOMPARE(form->lblOutput->Font().Height(), s(-19));
        QCOMPARE(form->Edit1->Font().Height(), s(-21));
        // This font is as high as the window's but is the control's own, so it scales while the
        // window's doesn't.
        QCOMPARE(form->StaticText9->Font().Height(), s(-11));
        QCOMPARE(W(form)->size(), QSize(s(1169), s(606)));
        // The window's own font is the measure, not scaled by it.
        QCOMPARE(form->Font().Height(), -11);

        const lumetra::PositionTables& t = form->Tables;
        // The last column at its unscaled place: 40 + 32 * 31 = 1032.
        QCOMPARE(bounds(t.PositionButtons[31]), QRect(1032, 45, 30, 25));
        QCOMPARE(QPoint(t.WeightLabels[0]->Left(), t.WeightLabels[0]->Top()), QPoint(48, 535));
        QCOMPARE(t.BaseLabels[0]->Font().Height(), -17);
        // The application is the owner, but the window is deleted here so that it doesn't stay
        // beside Form1 for the tests that follow.
        delete form;
    }
};

LUMETRA_WINDOW_TEST_MAIN(TstDescription)
#include "tst_description.moc"
