// Push buttons and bitmap buttons: what a click does, the kinds' roles and captions, the
// glyphs, and the frame that marks the button Enter would click.

#include "tests/support/test_application.h"

#include "vcl/bit_btn.h"
#include "vcl/form.h"
#include "vcl/qt_values.h"
#include "vcl/static_text.h"
#include "vcl/widget_host.h"

#include <QPushButton>
#include <QtTest>

using namespace vcl;

namespace {

QWidget* W(const TWinControl& control) { return control.Host().Widget(); }

struct ButtonForm {
    TForm form{&TestApplication()};
    TBitBtn* ok = Make(TBitBtnKind::bkOK, "Farbwahl OK?", 10);
    TBitBtn* no = Make(TBitBtnKind::bkNo, "RESET", 40);
    TBitBtn* close = Make(TBitBtnKind::bkClose, "", 70);
    TStaticText* text = new TStaticText(&form);

    ButtonForm() {
        form.SetClientSize(300, 200);
        text->SetParent(&form);
        text->SetBounds(200, 10, 0, 0);
        text->SetCaption("Text");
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

}  // namespace

class TstButtons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }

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
