// SPDX-License-Identifier: GPL-3.0-or-later
// Components and controls: ownership, names, tags, inherited fonts and colours, and labels and
// static texts sizing themselves to their text.

#include "tests/support/test_application.h"

#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "vcl/shape.h"
#include "vcl/static_text.h"
#include "widget_host.h"

#include <QPushButton>
#include <QtTest>

using namespace vcl;

namespace {

class Probe : public TComponent {
public:
    Probe(TComponent* owner, int& freed) : TComponent(owner), freed_(freed) {}
    ~Probe() override { ++freed_; }

private:
    int& freed_;
};


}  // namespace

class TstComponents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

    void ownerFreesWhatItOwns() {
        int freed = 0;
        {
            TComponent owner(nullptr);
            auto* child = new Probe(&owner, freed);
            new Probe(child, freed);  // owned by the child, freed with it
            new Probe(&owner, freed);
            QCOMPARE(owner.ComponentCount(), 2);
        }
        QCOMPARE(freed, 3);
    }

    void componentFreedFirstLeavesItsOwner() {
        int freed = 0;
        TComponent owner(nullptr);
        auto* probe = new Probe(&owner, freed);
        delete probe;
        QCOMPARE(owner.ComponentCount(), 0);
        QCOMPARE(freed, 1);
    }

    // The owner and the parent of a control can differ, and a container can go first: the
    // controls it held stay whole, without a parent, and go on working; placed in another
    // container they show again, with what they hold.
    void containerFreedFirstLeavesItsControlsWhole() {
        TForm form(&TestApplication());
        form.SetClientSize(200, 100);
        auto* outer = new TPanel(&form);
        outer->SetParent(&form);
        outer->SetBounds(0, 0, 200, 100);
        auto* inner = new TPanel(&form);
        inner->SetParent(outer);
        inner->SetBounds(10, 10, 100, 60);
        auto* button = new TButton(&form);
        button->SetParent(inner);
        auto* label = new TLabel(&form);
        label->SetParent(outer);
        auto* text = new TStaticText(&form);
        text->SetParent(outer);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(vcl::detail::HostOf(form).Widget()));
        button->SetFocus();
        QVERIFY(button->Focused());

        delete outer;
        QCOMPARE(inner->Parent(), nullptr);
        QCOMPARE(label->Parent(), nullptr);
        QCOMPARE(text->Parent(), nullptr);
        QCOMPARE(button->Parent(), inner);
        QCOMPARE(QApplication::focusWidget(), nullptr);
        for (TControl* control : std::initializer_list<TControl*>{inner, button, label, text}) {
            control->SetEnabled(false);
            control->SetVisible(false);
            control->SetVisible(true);
            control->SetEnabled(true);
        }
        button->SetCaption("1");
        label->SetCaption("2");
        text->SetCaption("3");
        QVERIFY(!vcl::detail::HostOf(*inner).Widget()->isVisible());  // no window of its own

        inner->SetParent(&form);
        QCOMPARE(vcl::detail::HostOf(*inner).Widget()->parentWidget(), vcl::detail::HostOf(form).Client());
        QVERIFY(vcl::detail::HostOf(*button).Widget()->isVisible());
        QCOMPARE(static_cast<QPushButton*>(vcl::detail::HostOf(*button).Widget())->text(), QString("1"));
    }

    void findsComponentsByNameWithoutRegardToCase() {
        TForm form(&TestApplication());
        auto* panel = new TPanel(&form);
        panel->SetName("Panel1");
        panel->SetTag(7);
        QCOMPARE(form.FindComponent("panel1"), panel);
        QCOMPARE(form.FindComponent("Panel2"), nullptr);
        QCOMPARE(panel->Tag(), 7);
        // Windowed controls carry their name into Qt too.
        QCOMPARE(vcl::detail::HostOf(*panel).Widget()->objectName(), QString("Panel1"));
    }

    // A control without a font of its own follows its parent's, until its own font is changed;
    // the parts not changed (here the character set) stay those taken from the parent.
    void fontFollowsParentUntilChanged() {
        TForm form(&TestApplication());
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->Font().SetCharset(TFontCharset::ANSI_CHARSET);
        auto* label = new TLabel(&form);
        label->SetParent(panel);
        QVERIFY(label->ParentFont());
        QCOMPARE(label->Font().Charset(), TFontCharset::ANSI_CHARSET);
        label->Font().SetSize(13);
        label->Font().SetName("Courier New");
        QVERIFY(!label->ParentFont());
        QCOMPARE(label->Font().Height(), -17);  // 13 points at 96 pixels per inch
        panel->Font().SetHeight(-30);
        QCOMPARE(label->Font().Height(), -17);
        QCOMPARE(label->Font().Charset(), TFontCharset::ANSI_CHARSET);
        auto* other = new TLabel(&form);
        other->SetParent(panel);
        QCOMPARE(other->Font().Height(), -30);
    }

    // A copy of a control's font or brush is a value of its own: changing it leaves the control
    // as it was (still following its parent's font); Assign is how a control takes a font over.
    void copiesOfFontsAndBrushesAreIndependent() {
        TForm form(&TestApplication());
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetCaption("0");
        const int height = label->Height();
        TFont copy = label->Font();
        copy.SetHeight(-40);
        QCOMPARE(label->Font().Height(), -11);
        QCOMPARE(label->Height(), height);
        QVERIFY(label->ParentFont());
        label->Font().Assign(copy);
        QCOMPARE(label->Font().Height(), -40);
        QVERIFY(label->Height() > height);
        copy.SetColor(clRed);
        QCOMPARE(label->Font().Color(), clWindowText);

        TShape shape(&form);
        int changes = 0;
        shape.Brush().OnChange = [&changes] { ++changes; };
        TBrush brush = shape.Brush();
        brush.SetColor(clRed);
        QCOMPARE(shape.Brush().Color(), clWhite);
        QCOMPARE(changes, 0);
    }

    void colourFollowsParent() {
        TForm form(&TestApplication());
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetColor(clYellow);
        auto* label = new TLabel(&form);
        label->SetParent(panel);
        QCOMPARE(label->Color(), clYellow);
    }

    // Labels take the size of their text whenever caption or font change, and keep their Left,
    // also when centred.
    void labelSizesItselfToItsText() {
        TForm form(&TestApplication());
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->Font().SetName("Courier New");
        label->Font().SetHeight(-19);
        label->Font().SetStyle(unsigned(TFontStyle::fsBold));
        label->SetBounds(608, 456, 16, 5);
        label->SetAlignment(TAlignment::taCenter);
        label->SetCaption("0");
        QCOMPARE(label->Left(), 608);
        QCOMPARE(label->Width(), 11);
        QCOMPARE(label->Height(), 22);
        label->SetCaption("2147483648");
        QCOMPARE(label->Left(), 608);
        QVERIFY(label->Width() > 10 * 11);
        label->Font().SetHeight(-11);
        QCOMPARE(label->Height(), TextExtent(label->Font(), "0").Height);
    }

    void staticTextSizesItselfToItsText() {
        TForm form(&TestApplication());
        auto* text = new TStaticText(&form);
        text->SetParent(&form);
        text->SetBounds(728, 16, 10, 10);
        text->SetCaption("Begonnen am:");
        QCOMPARE(text->Left(), 728);
        QCOMPARE(text->Width(), TextExtent(text->Font(), "Begonnen am:").Width);
        QCOMPARE(text->Height(), 17);  // a 13-pixel line and two pixels above and below
        QVERIFY(!text->TabStop());
    }

    // The faces the window names are drawn by the program's own faces of the same metrics
    // (CTest runs this also with no font on the system); a missing face would otherwise pass
    // silently with a different look.
    void fontFacesResolve_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("lineHeight");
        QTest::addColumn<int>("zeroWidth");
        QTest::newRow("window font") << "MS Sans Serif" << -11 << false << "DejaVu Sans Condensed" << 13 << 6;
        QTest::newRow("read-outs") << "Courier New" << -19 << true << "Lumetra Mono" << 22 << 11;
        QTest::newRow("headings") << "Times New Roman" << -16 << true << "Lumetra Serif" << 17 << 8;
    }
    void fontFacesResolve() {
        QFETCH(QString, face);
        QFETCH(int, height);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        QFETCH(int, lineHeight);
        QFETCH(int, zeroWidth);
        TFont font;
        font.SetName(face.toStdString());
        font.SetHeight(height);
        font.SetStyle(bold ? unsigned(TFontStyle::fsBold) : 0u);
        QCOMPARE(QFontInfo(detail::ToQFont(font)).family(), family);
        QCOMPARE(TextExtent(font, "0").Height, lineHeight);
        QCOMPARE(TextExtent(font, "0").Width, zeroWidth);
    }
};

QTEST_MAIN(TstComponents)
#include "tst_components.moc"
