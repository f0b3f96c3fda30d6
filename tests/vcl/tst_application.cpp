// The application object: the title from the program file's name, and how errors that escape a
// handler are shown (or, for EAbort, dropped) while the program goes on.

#include "tests/support/test_application.h"

#include "vcl/button.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "vcl/widget_host.h"

#include <QtTest>

using namespace vcl;

class TstApplication : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }
    void init() { ShownMessageBoxes().clear(); }

    void titleFromPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("first character keeps its case") << "/usr/bin/lumetra" << "lumetra";
        QTest::newRow("capitals") << "/opt/LUMETRA" << "Lumetra";
        QTest::newRow("first kept small") << "/opt/lUMETRA" << "lumetra";
        QTest::newRow("cut at first full stop") << "/opt/Binaer.Rechner.exe" << "Binaer";
        QTest::newRow("backslash separator") << "C:\\Programme\\PROJECT1.EXE" << "Project1";
        QTest::newRow("umlaut") << "/opt/ÜBUNG" << "Übung";
        QTest::newRow("full stop in folder only") << "/opt/v1.2/Lumetra" << "Lumetra";
    }
    void titleFromPath() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(QString::fromStdString(TitleFromPath(path.toStdString())), title);
    }

    void programTitleComesFromItsFile() {
        QCOMPARE(QString::fromStdString(TestApplication().Title()), "tst_vcl_application");
    }

    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("ends in letter") << "'x' ist kein gültiger Integerwert" << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("ends in digit") << "Fehler 7" << "Fehler 7.";
        QTest::newRow("ends in full stop") << "Fertig." << "Fertig.";
        QTest::newRow("ends in !") << "Halt!" << "Halt!";
        QTest::newRow("ends in )") << "(so)" << "(so)";
        QTest::newRow("ends in ?") << "Wirklich?" << "Wirklich?.";
        QTest::newRow("empty") << "" << "";
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), text);
    }

    // An error leaving a click handler is shown with the title as caption; what the handler
    // changed before stays changed, and the next click runs as usual. EAbort shows nothing.
    void handlerErrorsAreShownAndProgramGoesOn() {
        TForm form(&TestApplication());
        auto* button = new TButton(&form);
        button->SetParent(&form);
        button->SetBounds(0, 0, 75, 25);
        form.Show();
        int runs = 0;
        button->OnClick = [&](TObject*) {
            ++runs;
            if (runs == 1) StrToInt64Probe();
            if (runs == 2) throw EAbort();
        };
        QWidget* widget = button->Host().Widget();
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

private:
    static void StrToInt64Probe() { throw EConvertError("'x' ist kein gültiger Integerwert"); }
};

QTEST_MAIN(TstApplication)
#include "tst_application.moc"
