// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons and bitmap buttons: what a click does, the kinds' roles and captions, the
// glyphs, and the frame that marks the button Enter would click.

#include "tests/support/input.h"
#include "tests/support/test_application.h"

#include "vcl/bit_btn.h"
#include "vcl/form.h"
#include "qt_values.h"
#include "vcl/static_text.h"
#include "widget_host.h"

#include <QPainter>
#include <QPushButton>
#include <QtTest>

using namespace vcl;

namespace {


// The first column at or right of from in which some pixel of rows top..bottom differs from
// that row's pixel in column background; -1 if none does.
int FirstInkColumn(const QImage& image, int from, int top, int bottom, int background) {
    for (int x = from; x < image.width(); ++x)
        for (int y = top; y <= bottom; ++y)
            if (image.pixel(x, y) != image.pixel(background, y)) return x;
    return -1;
}

// The first column of an image with a pixel that is not transparent.
int FirstOpaqueColumn(const QImage& image) {
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0) return x;
    return -1;
}

// How far right of the pen's start a line of text in this font first shows ink.
int TextInkOffset(const QFont& font, const QString& text) {
    constexpr int pen = 20;
    QImage image(200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(pen, 0, 180, 60), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text);
    painter.end();
    return FirstInkColumn(image, 0, 0, 59, 0) - pen;
}

struct ButtonForm {
    TForm form{&TestApplication()};
    TBitBtn* ok = Make(TBitBtnKind::bkOK, "Farbwahl OK?", 10);
    TBitBtn* no = Make(TBitBtnKind::bkNo, "RESET", 40);
    TBitBtn* close = Make(TBitBtnKind::bkClose, "", 70);
    TStaticText* text = new TStaticText(&form);
    TButton* plain = new TButton(&form);

    ButtonForm() {
        form.SetClientSize(300, 200);
        text->SetParent(&form);
        text->SetBounds(200, 10, 0, 0);
        text->SetCaption("Text");
        plain->SetParent(&form);
        plain->SetBounds(200, 70, 30, 25);
        plain->SetCaption("0");
        form.Show();
        if (!QTest::qWaitForWindowActive(W(form))) qWarning("window not active");
    }
    TBitBtn* Make(TBitBtnKind kind, const char* caption, int top) {
        auto* button = new TBitBtn(&form);
        button->SetParent(&form);
        button->SetBounds(10, top, 177, 25);
        button->SetCaption(caption);  // the description sets the caption before the kind
        button->SetKind(kind);
        return button;
    }
};

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const std::map<QString, QWidget*>& widgets) : widgets_(widgets) {
        for (const auto& [name, widget] : widgets_) widget->installEventFilter(this);
    }
    // The names of the widgets painted since the last call.
    QStringList Painted() {
        QStringList names;
        for (const auto& [name, widget] : widgets_)
            if (painted_.contains(widget)) names << name;
        painted_.clear();
        return names;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_.insert(watched);
        return false;
    }

private:
    std::map<QString, QWidget*> widgets_;
    QSet<QObject*> painted_;
};

}  // namespace

class TstButtons : public QObject {
    Q_OBJECT
private slots:
    // The program words the close kind's standard caption; the close button here has none of its own.
    void initTestCase() {
        TestApplication();
        TBitBtn::SetStandardCaption(TBitBtnKind::bkClose, "S&chließen");
    }

    void kindsSetRolesAndKeepOwnCaptions_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("isCancel");
        QTest::addColumn<int>("modalResult");
        QTest::newRow("OK kind, own caption") << 0 << "Farbwahl OK?" << true << false << 1;
        QTest::newRow("No kind, own caption") << 1 << "RESET" << false << true << 7;
        QTest::newRow("Close kind, its standard caption") << 2 << "S&chließen" << false << false << 0;
    }
    void kindsSetRolesAndKeepOwnCaptions() {
        QFETCH(int, which);
        QFETCH(QString, caption);
        QFETCH(bool, isDefault);
        QFETCH(bool, isCancel);
        QFETCH(int, modalResult);
        ButtonForm f;
        const TBitBtn* button = std::array{f.ok, f.no, f.close}[std::size_t(which)];
        QCOMPARE(QString::fromStdString(button->Caption()), caption);
        QCOMPARE(button->Default(), isDefault);
        QCOMPARE(button->Cancel(), isCancel);
        QCOMPARE(button->ModalResult(), modalResult);
        QVERIFY(!static_cast<QPushButton*>(W(*button))->icon().isNull());
    }

    // A click stores the modal result in the form first, then runs OnClick with the button as
    // Sender.
    void clickStoresModalResultThenRunsHandler() {
        ButtonForm f;
        int resultSeen = -1;
        TObject* sender = nullptr;
        f.no->OnClick = [&](TObject* s) {
            sender = s;
            resultSeen = f.form.ModalResult();
        };
        QTest::mouseClick(W(*f.no), Qt::LeftButton);
        QCOMPARE(sender, f.no);
        QCOMPARE(resultSeen, 7);
        QVERIFY(W(f.form)->isVisible());  // the form is not modal: the result changes nothing
    }

    void closeKindClosesItsForm() {
        ButtonForm f;
        bool handlerRan = false;
        f.close->OnClick = [&](TObject*) { handlerRan = true; };
        QTest::mouseClick(W(*f.close), Qt::LeftButton);
        QVERIFY(!W(f.form)->isVisible());
        QVERIFY(!handlerRan);
    }

    void disabledButtonTakesNoClick() {
        ButtonForm f;
        int clicks = 0;
        f.ok->OnClick = [&](TObject*) { ++clicks; };
        f.ok->SetEnabled(false);
        QTest::mouseClick(W(*f.ok), Qt::LeftButton);
        QCOMPARE(clicks, 0);
    }

    // The glyph's key colour is transparent, and a disabled button shows the greyed picture.
    void glyphHasTransparentKeyAndGreyedPicture() {
        ButtonForm f;
        const QIcon icon = static_cast<QPushButton*>(W(*f.ok))->icon();
        const QImage normal = icon.pixmap(18, 18, QIcon::Normal).toImage();
        const QImage greyed = icon.pixmap(18, 18, QIcon::Disabled).toImage();
        QCOMPARE(qAlpha(normal.pixel(0, 17)), 0);
        QVERIFY(normal != greyed);
        bool greyOnly = true, hasGreen = false;
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x) {
                const QColor g = greyed.pixelColor(x, y), n = normal.pixelColor(x, y);
                if (g.alpha() && g.hsvSaturation() > 0) greyOnly = false;
                if (n.alpha() && n.green() > 2 * n.red()) hasGreen = true;
            }
        QVERIFY(greyOnly);
        QVERIFY(hasGreen);
    }

    // The glyph (18 pixels) and the caption lie 4 pixels apart, centred together in the button.
    // Measured on the rendered button: each part is found by where its ink begins, set back by
    // where the ink begins inside the part itself (the glyph's transparent columns, the text's
    // side bearing).
    void glyphAndCaptionCentredFourApart_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Farbwahl OK?") << 0;
        QTest::newRow("RESET") << 1;
        QTest::newRow("Schließen") << 2;
    }
    void glyphAndCaptionCentredFourApart() {
        QFETCH(int, which);
        ButtonForm f;
        f.text->SetFocus();
        const TBitBtn* button = std::array{f.ok, f.no, f.close}[std::size_t(which)];
        auto* widget = static_cast<QPushButton*>(W(*button));
        const QImage image = widget->grab().toImage();
        const QImage glyph = widget->icon().pixmap(18, 18).toImage();
        const int glyphInk = FirstOpaqueColumn(glyph);
        const int top = (image.height() - 18) / 2, bottom = top + 17;
        const int glyphLeft = FirstInkColumn(image, 4, top, bottom, 3) - glyphInk;
        const QString caption = QString::fromStdString(button->Caption());
        const int textLeft = FirstInkColumn(image, glyphLeft + 18, top, bottom, 3) - TextInkOffset(widget->font(), caption);
        QCOMPARE(textLeft - (glyphLeft + 18), 4);
        const int textRight = textLeft + QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, caption).width();
        const double offCentre = (glyphLeft + textRight) / 2.0 - image.width() / 2.0;
        QVERIFY2(std::abs(offCentre) <= 0.5, qPrintable(QString("%1 pixels off centre").arg(offCentre)));
    }

    // The frame marks the button Enter would click: the focused push button, or the default
    // button while the focus is on something that is not a push button, or nowhere.
    void enterFrameFollowsTheFocus() {
        ButtonForm f;
        QVERIFY(f.form.EnterWouldClick(*f.ok));  // no focus yet
        QVERIFY(!f.form.EnterWouldClick(*f.no));
        f.no->SetFocus();
        QVERIFY(f.no->Focused());
        QVERIFY(f.form.EnterWouldClick(*f.no));
        QVERIFY(!f.form.EnterWouldClick(*f.ok));
        f.text->SetFocus();
        QVERIFY(f.form.EnterWouldClick(*f.ok));
        const QImage framed = W(*f.ok)->grab().toImage();
        f.no->SetFocus();
        const QImage plain = W(*f.ok)->grab().toImage();
        QCOMPARE(framed.pixel(0, 12), detail::ToQColor(clWindowFrame).rgb());
        QVERIFY(plain.pixel(0, 12) != framed.pixel(0, 12));
    }

    // A focus change repaints the buttons it concerns and no other: the one losing and the one
    // taking the focus, and the default button when its frame comes or goes (as the focus
    // leaves or reaches the push buttons).
    void focusChangeRepaintsOnlyTheButtonsItChanges_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("painted");
        QTest::newRow("button to static text") << "no" << "text" << QStringList{"no", "ok"};
        QTest::newRow("static text to button") << "text" << "no" << QStringList{"no", "ok"};
        QTest::newRow("button to button") << "no" << "close" << QStringList{"close", "no"};
        QTest::newRow("static text to none") << "text" << "none" << QStringList{};
        QTest::newRow("click from static text") << "text" << "click plain" << QStringList{"ok", "plain"};
        QTest::newRow("click from button") << "no" << "click plain" << QStringList{"no", "plain"};
    }
    void focusChangeRepaintsOnlyTheButtonsItChanges() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, painted);
        ButtonForm f;
        const std::map<QString, TWinControl*> controls{
            {"ok", f.ok}, {"no", f.no}, {"close", f.close}, {"text", f.text}, {"plain", f.plain}};
        PaintCounter counter({{"ok", W(*f.ok)}, {"no", W(*f.no)}, {"close", W(*f.close)}, {"plain", W(*f.plain)}});
        controls.at(from)->SetFocus();
        QTest::qWait(20);
        counter.Painted();
        if (to == "none")
            QApplication::focusWidget()->clearFocus();
        else if (to == "click plain")
            QTest::mouseClick(W(*f.plain), Qt::LeftButton);
        else
            controls.at(to)->SetFocus();
        QTest::qWait(20);
        QCOMPARE(counter.Painted(), painted);
    }

    void acceleratorComesFromTheAmpersand_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<char>("letter");
        QTest::newRow("marked") << "S&chließen" << 'c';
        QTest::newRow("capital") << "&Nein" << 'n';
        QTest::newRow("none") << "RESET" << char(0);
        QTest::newRow("literal ampersand") << "A&&B" << char(0);
    }
    void acceleratorComesFromTheAmpersand() {
        QFETCH(QString, caption);
        QFETCH(char, letter);
        TForm form(&TestApplication());
        auto* button = new TButton(&form);
        button->SetCaption(caption.toStdString());
        QCOMPARE(button->Accelerator(), letter);
    }
};

QTEST_MAIN(TstButtons)
#include "tst_buttons.moc"
