// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_items.h"

#include "focus_mark.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "vcl/radio_group.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vcl::detail {

namespace {

// One item of a radio group. With the focus mark shown, the mark frames the item's text where
// the style would put its own focus look.
class ItemButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Without the focus mark the stock painting runs unchanged; otherwise the item is drawn in the
    // steps below.
    void paintEvent(QPaintEvent* event) override {
        if (!ShowsFocusMark(*this)) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // Clearing the focus state keeps the style from drawing its own focus look beneath the
        // mark.
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_RadioButton, option);
        // Intersecting with rect() keeps the frame inside the button when the text is wider than
        // it.
        const QRect text = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        PaintFocusMark(painter, text & rect());
    }
};

}  // namespace

RadioItemsWindow::RadioItemsWindow(TWinControl& control) : WidgetHost(control, new ContainerWidget(control)) {}

// Rebuilt from the widget's children at each call, so there is no separate list to keep in step.
// Positions in the result are the item numbers used by the other methods.
std::vector<QRadioButton*> RadioItemsWindow::Items() const {
    std::vector<QRadioButton*> buttons;
    for (QObject* child : Widget()->children())
        if (auto* button = qobject_cast<QRadioButton*>(child)) buttons.push_back(button);
    return buttons;
}

// Each button was given a font of its own in SetItems, so changing the host's font alone would not
// reach them.
void RadioItemsWindow::SetFont(const TFont& font) {
    WidgetHost::SetFont(font);
    for (QRadioButton* button : Items()) button->setFont(ToQFont(font));
}

// Replaces every button, so the old selection is lost and ItemIndex gives -1 afterwards. The new
// buttons still need SetItemGeometry.
void RadioItemsWindow::SetItems(const std::vector<std::string>& items) {
    // Deleting a button removes it from the widget's children, so the loop walks the copy that
    // Items returns.
    for (QRadioButton* button : Items()) delete button;
    for (const std::string& item : items) {
        auto* button = new ItemButton(ToQString(item), Widget());
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFont(ToQFont(Control().Font()));
        // Qt leaves a child hidden when it is added to a parent already on screen, hence the
        // explicit show.
        button->show();
    }
}

int RadioItemsWindow::ItemIndex() const {
    const auto buttons = Items();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return int(i);
    return -1;
}

// An index matching no item, such as -1, unchecks them all.
void RadioItemsWindow::SetItemIndex(int index) {
    const auto buttons = Items();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = buttons[i];
        // Exclusive buttons refuse to be unchecked one by one; switch that off while setting.
        button->setAutoExclusive(false);
        button->setChecked(int(i) == index);
        button->setAutoExclusive(true);
    }
}

// Gives -1 when the focus is outside the group's buttons.
int RadioItemsWindow::FocusedItem() const {
    const auto buttons = Items();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == QApplication::focusWidget()) return int(i);
    return -1;
}

// An item out of range, negative included, makes at() throw std::out_of_range. Checking the button
// unchecks its siblings, as they are auto-exclusive.
void RadioItemsWindow::FocusItemByKey(int item, bool forward) {
    QRadioButton* button = Items().at(std::size_t(item));
    button->setChecked(true);
    FocusWidgetByKey(button, forward);
}

void RadioItemsWindow::SetItemGeometry(int item, int left, int top, int width, int height) {
    Items().at(std::size_t(item))->setGeometry(left, top, width, height);
}

std::vector<QRadioButton*> RadioItems(const TRadioGroup& group) {
    return static_cast<const RadioItemsWindow&>(group.Native()).Items();  // the backend made it for the group
}

}  // namespace vcl::detail
