// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bare board: the window's board done with plain Qt widgets, one per thing on the screen. Per
// position a QPushButton, a QLabel "2", three disc widgets and a QLabel weight; the read-outs as
// QLabels, the count as a QLineEdit, four QRadioButtons in a QGroupBox and the confirm button
// (205 widgets in all). Its Switch, Step and Reset make the same visible changes as the window's
// handlers: it is the floor the window's operations are measured against.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

namespace bench {

// Builds a fixed tree of Qt widgets for 32 binary positions and changes it by direct calls. Column
// i stands for the exponent 31 - i, so the leftmost is the highest. The constructor ends in Reset,
// which leaves only the last column showing; Confirm enables the position buttons, Step shows or
// hides one column, and Switch adds or removes a column's weight. The count and the running total
// are kept as numbers and written to the read-outs whenever they change.
class BareBoard {
public:
    static constexpr int kCount = 32;

    BareBoard() : top_(new QWidget) {
        top_->setWindowTitle("Bare board");
        top_->resize(1169, 606);
        panel_ = new QWidget(top_.get());
        panel_->setGeometry(8, 8, 1145, 569);
        for (int i = 0; i < kCount; ++i) {
            const int x = 40 + 32 * i;
            Column& c = columns_[std::size_t(i)];
            c.base = Label(panel_, "2", QRect(x + 4, 73, 16, 21));
            c.button = new QPushButton(QString::number(kCount - 1 - i), panel_);
            c.button->setGeometry(x, 45, 30, 25);
            // Siblings created later lie on top: white covers navy exactly, and the indicator sits
            // 5 pixels inside both.
            c.navy = Disc(panel_, Qt::darkBlue, QRect(x, 80, 26, 26));
            c.white = Disc(panel_, Qt::white, QRect(x, 80, 26, 26));
            c.indicator = Disc(panel_, Qt::lightGray, QRect(x + 5, 85, 16, 16));
            // The shift is done in 64 bits because the weight of column 0, 2147483648, does not
            // fit a signed 32-bit integer. The labels are 90 pixels wide but the columns only 32
            // apart, so they run down eight rows before starting again at the top.
            c.weight = Label(panel_, QString::number(std::int64_t(1) << (kCount - 1 - i)), QRect(x, 110 + 20 * (i % 8), 90, 17));
        }
        lastExponent_ = Label(panel_, "0", QRect(600, 456, 40, 21));
        lastValue_ = Label(panel_, "0", QRect(280, 504, 120, 21));
        total_ = Label(panel_, "0", QRect(360, 544, 120, 21));
        highest_ = Label(panel_, "0", QRect(1000, 470, 40, 17));
        auto* group = new QGroupBox("Farbwahl", panel_);
        group->setGeometry(864, 432, 137, 113);
        for (int i = 0; i < 4; ++i) {
            colours_[std::size_t(i)] = new QRadioButton(group);
            colours_[std::size_t(i)]->setGeometry(8, 15 + 23 * i, 127, 23);
        }
        colours_[0]->setChecked(true);
        confirm_ = new QPushButton("Farbwahl OK?", panel_);
        confirm_->setGeometry(664, 456, 177, 25);
        count_ = new QLineEdit("1", panel_);
        count_->setGeometry(1056, 432, 49, 31);
        // Reset touches widgets from all the groups above, so it has to come after they are
        // created.
        Reset();
    }

    QWidget* TopLevel() const { return top_.get(); }
    std::int64_t Total() const { return runningTotal_; }

    QWidget* Panel() const { return panel_; }
    QPushButton* PositionButton(int i) const { return columns_[std::size_t(i)].button; }
    QPushButton* ConfirmButton() const { return confirm_; }
    QLineEdit* CountEdit() const { return count_; }
    int Count() const { return n_; }

    // What confirming the colour does: the colours and the confirm button are done with, every
    // position button can be switched.
    void Confirm() {
        confirm_->setEnabled(false);
        for (QRadioButton* colour : colours_) colour->setEnabled(false);
        for (Column& c : columns_) c.button->setEnabled(true);
    }

    // Confirmed and stepped to all 32 positions.
    void Open() {
        Confirm();
        while (n_ < kCount) Step(true);
    }

    // Two calls with the same i restore the total. For i = 29 the exponent is 2 and the weight 4:
    // a total of 0 becomes 4, then 0 again.
    void Switch(int i) {
        Column& c = columns_[std::size_t(i)];
        lastExponent_->setText(QString::number(kCount - 1 - i));
        if (!c.on) {
            c.weight->show();
            SetColour(c.indicator, Qt::yellow);
            lastValue_->setText(c.weight->text());
            runningTotal_ += lastValue_->text().toLongLong();
        } else {
            c.weight->hide();
            SetColour(c.indicator, Qt::lightGray);
            lastValue_->setText("0");
            // The weight is read from its own label, which keeps its text while hidden; lastValue_
            // already shows 0 here.
            runningTotal_ -= c.weight->text().toLongLong();
        }
        c.on = !c.on;
        total_->setText(QString::number(runningTotal_));
    }

    // The range is the caller's to keep: a step up from 32 would index outside columns_.
    void Step(bool up) {
        n_ += up ? 1 : -1;
        count_->setText(QString::number(n_));
        highest_->setText(QString::number(n_ - 1));
        // n_ has already changed here. Going from 1 to 2 shows column 32 - 2 = 30, and going back
        // to 1 hides column 32 - 1 - 1 = 30.
        Column& c = columns_[std::size_t(up ? kCount - n_ : kCount - 1 - n_)];
        for (QWidget* widget : {c.white, c.navy, c.indicator, static_cast<QWidget*>(c.button), static_cast<QWidget*>(c.base)})
            widget->setVisible(up);
    }

    void Reset() {
        runningTotal_ = 0;
        lastValue_->setText("0");
        total_->setText("0");
        confirm_->setEnabled(true);
        for (QRadioButton* colour : colours_) colour->setEnabled(true);
        n_ = 1;
        count_->setText("1");
        highest_->setText("0");
        colours_[0]->setChecked(true);
        for (Column& c : columns_) {
            SetColour(c.indicator, Qt::lightGray);
            c.on = false;
            c.button->setEnabled(false);
            c.weight->hide();
        }
        // The last column is left out, so one position stays showing. Widgets hidden explicitly
        // stay hidden when the top-level widget is shown later.
        for (int i = 0; i < kCount - 1; ++i) {
            Column& c = columns_[std::size_t(i)];
            for (QWidget* widget : {c.white, c.navy, c.indicator, static_cast<QWidget*>(c.button), static_cast<QWidget*>(c.base)})
                widget->hide();
        }
    }

private:
    struct Column {
        QPushButton* button;
        QLabel* base;
        QWidget* navy;
        QWidget* white;
        QWidget* indicator;
        QLabel* weight;
        bool on = false;
    };

    static QLabel* Label(QWidget* parent, const QString& text, const QRect& geometry) {
        auto* label = new QLabel(text, parent);
        label->setGeometry(geometry);
        return label;
    }
    static QWidget* Disc(QWidget* parent, const QColor& colour, const QRect& geometry) {
        auto* disc = new QWidget(parent);
        // Without this a plain child widget would not fill itself with the palette colour that
        // SetColour sets.
        disc->setAutoFillBackground(true);
        disc->setGeometry(geometry);
        SetColour(disc, colour);
        return disc;
    }
    static void SetColour(QWidget* widget, const QColor& colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
    }

    // Owns the whole tree: the raw pointers below are descendants of this widget, and Qt deletes
    // them with it.
    std::unique_ptr<QWidget> top_;
    QWidget* panel_;
    std::array<Column, kCount> columns_{};
    std::array<QRadioButton*, 4> colours_{};
    QLabel *lastExponent_, *lastValue_, *total_, *highest_;
    QPushButton* confirm_;
    QLineEdit* count_;
    // The columns showing are 32 - n_ to 31.
    int n_ = 1;
    // Sum of the weights of the columns that are on; with all 32 on it is 4294967295, hence the 64
    // bits.
    std::int64_t runningTotal_ = 0;
};

}  // namespace bench
