// SPDX-License-Identifier: GPL-3.0-or-later
// What graphic and windowed controls paint, checked on rendered pixels: circle geometry,
// stacking by placement and creation order, opaque labels, panel bevel, form brush; and that
// every change of look reaches the screen, down to the controls a partial repaint must redraw.

#include "tests/support/screen_check.h"
#include "tests/support/test_application.h"

#include "vcl/button.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "qt_values.h"
#include "vcl/shape.h"
#include "vcl/static_text.h"
#include "widget_host.h"

#include <QtTest>

#include <fontconfig/fontconfig.h>

using namespace vcl;

namespace {

QRgb Rgb(TColor color) { return detail::ToQColor(color).rgb(); }

// A form with a panel filling it, 300 x 200, shown offscreen.
struct Board {
    TForm form{&TestApplication()};
    TPanel* panel = new TPanel(&form);

    Board() {
        form.SetClientSize(300, 200);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, 300, 200);
        form.Show();
        exposed = QTest::qWaitForWindowExposed(W());
    }
    bool exposed = false;
    QWidget* W() const { return vcl::detail::HostOf(*panel).Widget(); }
    TShape* Circle(int left, int top, int width, TColor color) {
        auto* shape = new TShape(&form);
        shape->SetParent(panel);
        shape->SetBounds(left, top, width, 65);
        shape->SetShape(TShapeType::stCircle);
        shape->Brush().SetColor(color);
        return shape;
    }
    QImage Grab() const { return W()->grab().toImage(); }
};

}  // namespace

class TstPainting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

    // A 26 x 65 circle shape at (40, 80) draws a circle of diameter 26 from x 40 to 65 and
    // y 99 to 124, outlined in black, and leaves the rest of its rectangle unpainted.
    void circleGeometry_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("expected");
        QTest::newRow("centre") << 53 << 112 << "brush";
        QTest::newRow("left outline") << 40 << 112 << "pen";
        QTest::newRow("right outline") << 65 << 112 << "pen";
        QTest::newRow("top outline") << 53 << 99 << "pen";
        QTest::newRow("bottom outline") << 53 << 124 << "pen";
        QTest::newRow("just inside left") << 41 << 112 << "brush";
        QTest::newRow("above circle, inside rectangle") << 53 << 90 << "panel";
        QTest::newRow("corner of circle's square") << 41 << 100 << "panel";
        QTest::newRow("right of circle") << 66 << 112 << "panel";
    }
    void circleGeometry() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, expected);
        Board board;
        board.Circle(40, 80, 26, clWhite);
        const QImage image = board.Grab();
        const QRgb want = expected == "brush" ? Rgb(clWhite) : expected == "pen" ? Rgb(clBlack) : Rgb(clBtnFace);
        QCOMPARE(image.pixel(x, y), want);
    }

    // A later-placed graphic control lies over an earlier one; a hidden one shows what lies
    // beneath; brush colours read back exactly as written.
    void graphicControlsStackInPlacementOrder() {
        Board board;
        TShape* navy = board.Circle(40, 80, 26, clNavy);
        TShape* white = board.Circle(40, 80, 26, clWhite);
        TShape* indicator = board.Circle(45, 80, 16, clSilver);
        QImage image = board.Grab();
        QCOMPARE(image.pixel(53, 112), Rgb(clSilver));
        QCOMPARE(image.pixel(42, 112), Rgb(clWhite));  // the ring between indicator and white edge
        indicator->Brush().SetColor(clRed);
        QCOMPARE(indicator->Brush().Color(), clRed);
        QCOMPARE(board.Grab().pixel(53, 112), Rgb(clRed));
        white->Hide();
        indicator->Hide();
        QCOMPARE(board.Grab().pixel(53, 112), Rgb(clNavy));
        navy->Hide();
        QCOMPARE(board.Grab().pixel(53, 112), Rgb(clBtnFace));
    }

    // Windowed controls lie above every graphic control of their parent, whatever the order.
    void windowedControlsLieAboveGraphicOnes() {
        Board board;
        auto* button = new TButton(&board.form);
        button->SetParent(board.panel);
        button->SetBounds(40, 100, 30, 25);
        board.Circle(40, 80, 26, clRed);  // placed after the button, under it all the same
        QVERIFY(board.Grab().pixel(53, 112) != Rgb(clRed));
    }

    // A label fills its rectangle with its parent's colour before its text, hiding what is
    // beneath.
    void labelsAreOpaque() {
        Board board;
        board.Circle(0, 0, 65, clRed);
        auto* label = new TLabel(&board.form);
        label->SetParent(board.panel);
        label->SetBounds(20, 20, 0, 0);
        label->SetCaption("1");
        const QImage image = board.Grab();
        QCOMPARE(image.pixel(20, 20), Rgb(clBtnFace));
        bool hasInk = false;
        for (int x = 20; x < 20 + label->Width(); ++x)
            for (int y = 20; y < 20 + label->Height(); ++y) hasInk |= qGray(image.pixel(x, y)) < 100;
        QVERIFY(hasInk);
    }

    // A character beyond the program's faces draws in a face of the system that has it, not as
    // the faces' empty box: two such characters look different, a character no face has at all
    // looks like neither. The window's own texts need no such face (the look tests show it).
    void charactersBeyondTheFacesDraw() {
        // Kept to the end: fontconfig does not free all it parsed when a configuration goes.
        static FcConfig* const system = FcInitLoadConfigAndFonts();
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":charset=3a9 3a3"));
        FcObjectSet* file = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* faces = FcFontList(system, pattern, file);
        const bool systemHasThem = faces && faces->nfont > 0;
        FcFontSetDestroy(faces);
        FcObjectSetDestroy(file);
        FcPatternDestroy(pattern);
        if (!systemHasThem) QSKIP("no face of the system has Greek capitals");

        Board board;
        QVERIFY(board.exposed);
        auto textImage = [&](const char* caption) {
            auto* label = new TLabel(&board.form);
            label->SetParent(board.panel);
            label->SetBounds(20, 20, 0, 0);
            label->SetCaption(caption);
            const QImage image = board.Grab().copy(20, 20, 12, 13);
            delete label;
            return image;
        };
        const QImage omega = textImage("\u03A9"), sigma = textImage("\u03A3"), none = textImage("\U0010FFFD");
        QVERIFY(omega != sigma);
        QVERIFY(omega != none);
    }

    // A change of a text's font that keeps its size (colour, underline) still reaches the screen.
    void fontChangeRepaintsText_data() {
        QTest::addColumn<bool>("staticText");
        QTest::addColumn<bool>("underline");
        QTest::newRow("label, colour") << false << false;
        QTest::newRow("label, underline") << false << true;
        QTest::newRow("static text, colour") << true << false;
        QTest::newRow("static text, underline") << true << true;
    }
    void fontChangeRepaintsText() {
        QFETCH(bool, staticText);
        QFETCH(bool, underline);
        Board board;
        QVERIFY(board.exposed);
        TControl* text = nullptr;
        if (staticText) {
            auto* st = new TStaticText(&board.form);
            st->SetParent(board.panel);
            st->SetBounds(20, 20, 0, 0);
            st->SetCaption("Gesetzte Bits");
            text = st;
        } else {
            auto* label = new TLabel(&board.form);
            label->SetParent(board.panel);
            label->SetBounds(20, 20, 0, 0);
            label->SetCaption("Gesetzte Bits");
            text = label;
        }
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
        const int width = text->Width(), height = text->Height();
        if (underline)
            text->Font().SetStyle(unsigned(TFontStyle::fsUnderline));
        else
            text->Font().SetColor(clRed);
        QCOMPARE(text->Width(), width);  // the size stays: nothing else asks for a repaint
        QCOMPARE(text->Height(), height);
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
    }

    // The panel repaints only the graphic controls inside the changed region, and every one of
    // them that lies there: recolouring the lowest of three stacked circles, or hiding the top
    // one, or changing a label over a circle, leaves the screen as a full repaint draws it.
    void partialRepaintsMatchFullPaint() {
        Board board;
        QVERIFY(board.exposed);
        TShape* navy = board.Circle(40, 80, 26, clNavy);
        board.Circle(40, 80, 26, clWhite);
        TShape* indicator = board.Circle(45, 80, 16, clSilver);
        auto* label = new TLabel(&board.form);
        label->SetParent(board.panel);
        label->SetBounds(48, 100, 0, 0);
        label->SetCaption("1");
        board.Circle(200, 10, 40, clYellow);  // far away: outside every changed region
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
        navy->Brush().SetColor(clRed);
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
        indicator->Hide();
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
        label->SetCaption("1024");
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
        label->Hide();
        QVERIFY(ScreenShowsCurrentLook(*board.W()));
    }

    void panelHasRaisedBevel() {
        Board board;
        const QImage image = board.Grab();
        QCOMPARE(image.pixel(0, 100), Rgb(clBtnHighlight));
        QCOMPARE(image.pixel(150, 0), Rgb(clBtnHighlight));
        QCOMPARE(image.pixel(299, 100), Rgb(clBtnShadow));
        QCOMPARE(image.pixel(150, 199), Rgb(clBtnShadow));
        QCOMPARE(image.pixel(150, 100), Rgb(clBtnFace));
    }

    // An edit is framed by the sunken border of two pixels: the outer ring shadow above and
    // left and highlight below and right, the inner ring dark shadow above and left and face
    // below and right. Its text is greyed while it is disabled.
    void editHasSunkenBorder_data() {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    void editHasSunkenBorder() {
        QFETCH(bool, enabled);
        Board board;
        auto* edit = new TEdit(&board.form);
        edit->SetParent(board.panel);
        edit->SetBounds(20, 20, 49, 31);
        edit->Font().SetName("Courier New");
        edit->Font().SetHeight(-21);
        edit->Font().SetStyle(TFontStyles(TFontStyle::fsBold));
        edit->SetText("1");
        edit->SetEnabled(enabled);
        const QImage image = vcl::detail::HostOf(*edit).Widget()->grab().toImage();
        const struct {
            QPoint at;
            TColor color;
        } edges[] = {
            {{0, 15}, clBtnShadow},     {{24, 0}, clBtnShadow},     {{1, 15}, cl3DDkShadow},
            {{24, 1}, cl3DDkShadow},    {{48, 15}, clBtnHighlight}, {{24, 30}, clBtnHighlight},
            {{47, 15}, clBtnFace},      {{24, 29}, clBtnFace},      {{1, 1}, cl3DDkShadow},
            {{48, 0}, clBtnHighlight},  {{0, 30}, clBtnHighlight},  {{47, 1}, clBtnFace},
        };
        for (const auto& edge : edges)
            QVERIFY2(image.pixel(edge.at) == Rgb(edge.color),
                     qPrintable(QString("at %1,%2: %3").arg(edge.at.x()).arg(edge.at.y()).arg(image.pixel(edge.at), 0, 16)));
        int darkest = 255;
        for (int y = 2; y < 29; ++y)
            for (int x = 2; x < 47; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
        if (enabled)
            QVERIFY2(darkest < 40, qPrintable(QString("darkest ink %1").arg(darkest)));
        else
            QVERIFY2(darkest > 80 && darkest < 200, qPrintable(QString("darkest ink %1").arg(darkest)));
    }

    // The form's brush fills the client area that no control covers; its Color stays.
    void formBrushFillsUncoveredArea() {
        TForm form(&TestApplication());
        form.SetClientSize(200, 100);
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(8, 8, 100, 50);
        form.Brush().SetColor(clSilver);
        form.Show();
        const QImage image = vcl::detail::HostOf(form).Client()->grab().toImage();
        QCOMPARE(image.pixel(2, 2), Rgb(clSilver));
        QCOMPARE(image.pixel(150, 80), Rgb(clSilver));
        QCOMPARE(image.pixel(50, 30), Rgb(clBtnFace));
        QCOMPARE(form.Color(), clBtnFace);
    }
};

QTEST_MAIN(TstPainting)
#include "tst_painting.moc"
