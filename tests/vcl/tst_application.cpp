// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the title from the program file's name, and how errors that escape a
// handler are shown (or, for EAbort, dropped) while the program goes on: in the real message
// box, and on stderr while there is no application object.

#include "tests/support/test_application.h"

#include "vcl/button.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "widget_host.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <utility>

using namespace vcl;

namespace {

// A button of 75 x 25 at (left, 10) on form.
TButton* AddButton(TForm& form, int left) {
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(left, 10, 75, 25);
    return button;
}

}  // namespace

class TstApplication : public QObject {
    Q_OBJECT
    static constexpr const char* kDigits = "0123456789";
    TFont early_ = [] {
        TFont font;
        font.SetName("Courier New");
        font.SetHeight(-19);
        font.SetStyle(unsigned(TFontStyle::fsBold));
        return font;
    }();
    int earlyWidth_ = 0;

    // The digits' width in the program's own face for that font.
    static int OwnMonoWidth() {
        QFont face("Lumetra Mono");
        face.setPixelSize(19);
        face.setBold(true);
        face.setHintingPreference(QFont::PreferVerticalHinting);
        return QFontMetrics(face).horizontalAdvance(kDigits);
    }

private slots:
    // A text is measured here before the application registers the program's faces.
    void initTestCase() {
        earlyWidth_ = TextExtent(early_, kDigits).Width;
        TestApplication();
    }
    void init() { ShownMessageBoxes().clear(); }

    // Once the faces are registered, a font measured before them measures again in its own
    // face, and so does every later font of the same description. (Without system fonts the
    // early width is a fallback face's.)
    void textsMeasuredBeforeTheFacesAreMeasuredAgain() {
        const int width = OwnMonoWidth();
        TFont later;
        later.Assign(early_);
        QCOMPARE(TextExtent(later, kDigits).Width, width);
        QCOMPARE(TextExtent(early_, kDigits).Width, width);
        qInfo("measured before the faces were registered: %d pixels, after: %d", earlyWidth_, width);
    }

    // A face whose file does not load is named, and its font is drawn in a system face; the
    // program's own faces, registered again, draw theirs as before.
    void faceThatDoesNotLoadIsNamed() {
        static const unsigned char notAFont[] = {'n', 'o', ' ', 'f', 'o', 'n', 't'};
        static const TFontFace broken[] = {{"Courier New", "Broken Mono", notAFont}};
        TestApplication().Initialize(broken);
        QCOMPARE(TestApplication().FacesNotLoaded().size(), std::size_t(1));
        QCOMPARE(TestApplication().FacesNotLoaded().front().Family, std::string_view("Broken Mono"));
        TestApplication().Initialize(lumetra::FontFaces());
        QVERIFY(TestApplication().FacesNotLoaded().empty());
        QCOMPARE(TextExtent(early_, kDigits).Width, OwnMonoWidth());
    }

    void programTitleComesFromItsFile() {
        QCOMPARE(QString::fromStdString(TestApplication().Title()), "tst_vcl_application");
    }

    // An error leaving a click handler is shown with the title as caption; what the handler
    // changed before stays changed, and the next click runs as usual. EAbort shows nothing.
    void handlerErrorsAreShownAndProgramGoesOn() {
        TForm form(&TestApplication());
        TButton* button = AddButton(form, 10);
        form.Show();
        int runs = 0;
        button->OnClick = [&](TObject*) {
            ++runs;
            if (runs == 1) StrToInt64Probe();
            if (runs == 2) throw EAbort();
        };
        QWidget* widget = vcl::detail::HostOf(*button).Widget();
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(runs, 1);
        QCOMPARE(ShownMessageBoxes().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ShownMessageBoxes()[0].Caption), "tst_vcl_application");
        QCOMPARE(QString::fromStdString(ShownMessageBoxes()[0].Text), "'x' ist kein gültiger Integerwert.");
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(runs, 2);
        QCOMPARE(ShownMessageBoxes().size(), std::size_t(1));
        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(runs, 3);
    }

    // Something thrown that is not a standard exception is shown too, with a message of its own.
    void errorsThatAreNoStandardException() {
        TForm form(&TestApplication());
        TButton* button = AddButton(form, 10);
        form.Show();
        int runs = 0;
        button->OnClick = [&](TObject*) {
            if (++runs == 1) throw 42;
        };
        QTest::mouseClick(vcl::detail::HostOf(*button).Widget(), Qt::LeftButton);
        QCOMPARE(ShownMessageBoxes().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ShownMessageBoxes()[0].Text), "Unbekannter Fehler.");
        QTest::mouseClick(vcl::detail::HostOf(*button).Widget(), Qt::LeftButton);
        QCOMPARE(runs, 2);
        QCOMPARE(ShownMessageBoxes().size(), std::size_t(1));
    }

    // The real message box, once: the stop icon, one OK button, the title as caption and the
    // message as text, drawn. While it is open the window takes no input (a click on one of its
    // buttons runs nothing); once it is dismissed, the control that had the focus has it again.
    void errorBoxIsModalAndGivesTheFocusBack() {
        TForm form(&TestApplication());
        form.SetBounds(100, 100, 300, 100);
        TButton* failing = AddButton(form, 10);
        TButton* other = AddButton(form, 100);
        int otherClicks = 0;
        other->OnClick = [&](TObject*) { ++otherClicks; };
        failing->OnClick = [](TObject*) { throw EConvertError("'x' ist kein gültiger Integerwert"); };
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(vcl::detail::HostOf(form).Widget()));
        // A click as the window system delivers it, which is what a modal box blocks.
        QWindow* window = vcl::detail::HostOf(form).Widget()->windowHandle();
        const auto clickOther = [&] {
            QTest::mouseClick(window, Qt::LeftButton, {}, vcl::detail::HostOf(*other).Widget()->mapTo(vcl::detail::HostOf(form).Widget(), QPoint(30, 12)));
        };
        clickOther();
        QCOMPARE(otherClicks, 1);

        struct Seen {
            bool box = false;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            int buttons = 0;
            bool okButton = false;
            QString caption, text;
            int otherClicks = -1;
            bool textInked = false;
            bool menu = false;
        } seen;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = {true, box->icon(), int(box->buttons().size()), box->button(QMessageBox::Ok) != nullptr,
                    box->windowTitle(), box->text(), -1};
            // The text is drawn, in a face the program has: its label shows dark pixels.
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text() == box->text()) {
                    const QImage image = label->grab().toImage();
                    for (int y = 0; y < image.height() && !seen.textInked; ++y)
                        for (int x = 0; x < image.width() && !seen.textInked; ++x) seen.textInked = qGray(image.pixel(x, y)) < 100;
                }
            // The box's text can be selected, but it has no menu (the toolkit's is English).
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* popup = QApplication::activePopupWidget()) seen.menu = true, popup->close();
            });
            closer.start(20);
            for (QWidget* widget : box->findChildren<QWidget*>()) {
                if (!widget->isVisible()) continue;
                const QPoint centre = widget->rect().center();
                QTest::mouseClick(box->windowHandle(), Qt::RightButton, {}, widget->mapTo(box, centre));
                QContextMenuEvent byKey(QContextMenuEvent::Keyboard, centre, widget->mapToGlobal(centre));
                QApplication::sendEvent(widget, &byKey);
            }
            QTest::qWait(50);
            clickOther();
            seen.otherClicks = otherClicks;
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        });
        const auto hook = std::exchange(TestApplication().OnShowMessageBox, nullptr);
        failing->SetFocus();
        QTest::keyClick(vcl::detail::HostOf(*failing).Widget(), Qt::Key_Space);
        TestApplication().OnShowMessageBox = hook;

        QVERIFY(seen.box);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, 1);
        QVERIFY(seen.okButton);
        QCOMPARE(seen.caption, "tst_vcl_application");
        QCOMPARE(seen.text, "'x' ist kein gültiger Integerwert.");
        QVERIFY(seen.textInked);
        QCOMPARE(seen.otherClicks, 1);  // the window took no input
        QVERIFY(!seen.menu);
        QVERIFY(!QApplication::activeModalWidget());
        // (Activating the window again is the window system's part; the window keeps its focus.)
        QCOMPARE(vcl::detail::HostOf(form).Widget()->focusWidget(), vcl::detail::HostOf(*failing).Widget());
        clickOther();
        QCOMPARE(otherClicks, 2);
    }

private:
    static void StrToInt64Probe() { throw EConvertError("'x' ist kein gültiger Integerwert"); }
};

QTEST_MAIN(TstApplication)
#include "tst_application.moc"
