// SPDX-License-Identifier: GPL-3.0-or-later
// The form: OnCreate, its designed place and client size, scroll bars below the controls'
// extent, the bottom-aligned status bar, and closing.

#include "tests/support/test_application.h"

#include "vcl/accessibility.h"
#include "vcl/exceptions.h"
#include "vcl/form.h"
#include "vcl/label.h"
#include "vcl/panel.h"
#include "vcl/status_bar.h"
#include "widget_host.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

using namespace vcl;

namespace {

// A form whose description is a panel of 300 x 200 at (8, 8) and a status bar.
class DescribedForm : public TForm {
public:
    DescribedForm(TComponent* owner, bool failInCreate) : TForm(owner) {
        SetBounds(281, 114, 400, 300);
        SetClientSize(330, 240);
        Panel1->SetParent(this);
        Panel1->SetBounds(8, 8, 300, 200);
        StatusBar1->SetParent(this);
        OnCreate = [this, failInCreate](TObject* sender) {
            QCOMPARE(sender, this);
            panelExistedInCreate = Panel1->Parent() == this;
            visibleInCreate = vcl::detail::HostOf(*this).Widget()->isVisible();
            if (failInCreate) throw Exception("Kein Fenster?");
        };
        DoCreate();
    }
    TPanel* Panel1 = new TPanel(this);
    TStatusBar* StatusBar1 = new TStatusBar(this);
    bool panelExistedInCreate = false;
    bool visibleInCreate = true;
};

QScrollArea* ScrollArea(const TForm& form) { return vcl::detail::HostOf(form).Widget()->findChild<QScrollArea*>(); }

}  // namespace

class TstForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestApplication(); }
    void init() { ShownMessageBoxes().clear(); }

    void onCreateRunsAfterDescriptionBeforeShow() {
        DescribedForm form(&TestApplication(), false);
        QVERIFY(form.panelExistedInCreate);
        QVERIFY(!form.visibleInCreate);
        QVERIFY(ShownMessageBoxes().empty());
    }

    // An error in OnCreate is shown like any handler's, and the window opens all the same.
    void errorInCreateIsShownAndWindowOpens() {
        DescribedForm form(&TestApplication(), true);
        QCOMPARE(ShownMessageBoxes().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(ShownMessageBoxes()[0].Text), "Kein Fenster?.");
        form.Show();
        QVERIFY(vcl::detail::HostOf(form).Widget()->isVisible());
    }

    void opensAtDesignedPlaceAndClientSize() {
        DescribedForm form(&TestApplication(), false);
        form.Show();
        QWidget* window = vcl::detail::HostOf(form).Widget();
        QCOMPARE(window->pos(), QPoint(281, 114));
        QCOMPARE(window->size(), QSize(330, 240));
        QCOMPARE(form.ClientWidth(), 330);
    }

    // The status bar keeps its height and follows the bottom edge and the width; below the
    // controls' extent (here 308 x 208 plus the bar) scroll bars appear above the bar and nothing
    // else moves.
    void statusBarFollowsAndScrollBarsAppear() {
        DescribedForm form(&TestApplication(), false);
        form.Show();
        QCOMPARE(form.StatusBar1->Top(), 240 - 19);
        QCOMPARE(form.StatusBar1->Width(), 330);
        QVERIFY(static_cast<QStatusBar*>(vcl::detail::HostOf(*form.StatusBar1).Widget())->isSizeGripEnabled());
        vcl::detail::HostOf(form).Widget()->resize(500, 400);
        QCOMPARE(form.StatusBar1->Top(), 400 - 19);
        QCOMPARE(form.StatusBar1->Width(), 500);
        QVERIFY(!ScrollArea(form)->horizontalScrollBar()->isVisible());
        vcl::detail::HostOf(form).Widget()->resize(200, 150);
        QTRY_VERIFY(ScrollArea(form)->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(ScrollArea(form)->verticalScrollBar()->isVisible());
        // The bar stays below the scrolled area: the view reaches the controls' extent.
        QCOMPARE(ScrollArea(form)->verticalScrollBar()->maximum() + ScrollArea(form)->viewport()->height(), 208);
        QCOMPARE(form.StatusBar1->Top(), 150 - 19);
        QCOMPARE(form.StatusBar1->Width(), 200);
        QCOMPARE(form.Panel1->Left(), 8);
        QCOMPARE(vcl::detail::HostOf(*form.Panel1).Widget()->pos(), QPoint(8, 8));
    }

    void closeHidesWindow() {
        DescribedForm form(&TestApplication(), false);
        form.Show();
        form.Close();
        QVERIFY(!vcl::detail::HostOf(form).Widget()->isVisible());
    }

    // The form owns its describer and drops it before it frees its controls: a describer that
    // reads a derived form's members is never asked once they are gone, with no removal by hand
    // (a control asks for its name as it goes, as a screen reader's bridge does).
    void describerGoesBeforeTheControls() {
        struct AskingLabel : TLabel {
            using TLabel::TLabel;
            ~AskingLabel() override { AccessibleInfo(*this); }
        };
        struct Described : TForm {
            Described(bool& gone, bool& askedLate) : TForm(&TestApplication()), gone_(gone) {
                (new AskingLabel(this))->SetParent(this);
                SetAccessibleDescriber(*this, [&gone, &askedLate](const TControl&, TAccessibleInfo&) {
                    if (gone) askedLate = true;
                });
            }
            ~Described() override { gone_ = true; }
            bool& gone_;
        };
        bool gone = false, askedLate = false;
        delete new Described(gone, askedLate);
        QVERIFY(gone);
        QVERIFY(!askedLate);
    }
};

QTEST_MAIN(TstForm)
#include "tst_form.moc"
