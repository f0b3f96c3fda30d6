// SPDX-License-Identifier: GPL-3.0-or-later
// On a display of device pixel ratio 2 (Qt scales the whole window), the button glyphs are
// drawn from pictures made for that ratio rather than enlarged from their 18 x 18 pictures, and
// the circles are anti-aliased.

#include "../support/test_application.h"
#include "vcl/shape.h"
#include "widget_host.h"
#include "window/unit1.h"

#include <QPushButton>
#include <QtTest>

#include <set>

class DensityTest : public QObject {
    Q_OBJECT

    lumetra::TForm1* form_ = nullptr;

    QWidget* Widget(const QString& name) const {
        return vcl::detail::HostOf(*dynamic_cast<vcl::TWinControl*>(form_->FindComponent(name.toStdString()))).Widget();
    }

private slots:
    void initTestCase() {
        TestApplication().CreateForm(form_);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(vcl::detail::HostOf(*form_).Widget()));
        QCOMPARE(vcl::detail::HostOf(*form_).Widget()->devicePixelRatio(), 2.0);
    }

    void glyphsAreMadeForTheRatio_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<qreal>("ratio");
        for (const char* button : {"BitBtn1", "BitBtn2", "BitBtn3"})
            for (const qreal ratio : {1.25, 1.5, 2.0})
                QTest::addRow("%s at %.2f", button, ratio) << QString(button) << ratio;
    }
    void glyphsAreMadeForTheRatio() {
        QFETCH(QString, button);
        QFETCH(qreal, ratio);
        const QIcon icon = qobject_cast<QPushButton*>(Widget(button))->icon();
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage picture = icon.pixmap(QSize(18, 18), ratio, mode).toImage();
            QCOMPARE(picture.size(), QSize(qRound(18 * ratio), qRound(18 * ratio)));
            // Not the 18 x 18 picture enlarged: that would hold no pixel the enlargement lacks.
            const QImage enlarged = icon.pixmap(QSize(18, 18), 1.0, mode)
                                        .toImage()
                                        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(picture.format());
            QVERIFY(picture != enlarged);
        }
    }

    // The button shows the picture made for ratio 2 pixel for pixel, not a scaled copy.
    void buttonShowsTheGlyphAtFullResolution() {
        QWidget* button = Widget("BitBtn1");
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage glyph = qobject_cast<QPushButton*>(button)->icon().pixmap(QSize(18, 18), 2.0).toImage().convertToFormat(
            QImage::Format_ARGB32);
        QCOMPARE(glyph.size(), QSize(36, 36));
        const auto showsAt = [&](int left, int top) {
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    if (qAlpha(glyph.pixel(x, y)) == 255 && shown.pixel(left + x, top + y) != glyph.pixel(x, y))
                        return false;
            return true;
        };
        bool found = false;
        for (int top = 0; !found && top + glyph.height() <= shown.height(); ++top)
            for (int left = 0; !found && left + glyph.width() <= shown.width(); ++left) found = showsAt(left, top);
        QVERIFY(found);
    }

    void circlesAreSmooth() {
        const vcl::TShape* disc = form_->Tables.WhiteDiscs[31];
        const QImage panel = Widget("Panel1")->grab().toImage();
        const vcl::TRect figure = disc->FigureRect();
        std::set<QRgb> colours;
        for (int y = 2 * (disc->Top() + figure.Top); y < 2 * (disc->Top() + figure.Bottom); ++y)
            for (int x = 2 * (disc->Left() + figure.Left); x < 2 * (disc->Left() + figure.Right); ++x)
                colours.insert(panel.pixel(x, y));
        // Panel, outline, white fill and the silver indicator, and shades between them.
        QVERIFY2(colours.size() > 6, qPrintable(QString("%1 colours").arg(colours.size())));
    }

    void windowIconHoldsPicturesForTheRatio() {
        const QIcon icon = vcl::detail::HostOf(*form_).Widget()->windowIcon();
        QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }
};

QTEST_MAIN(DensityTest)
#include "tst_density.moc"
