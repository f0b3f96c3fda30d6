// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/radio_group.h"

#include "focus_mark.h"
#include "qt_graphics.h"
#include "qt_values.h"
#include "radio_items.h"
#include "widget_host.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vcl {

namespace {

// One item of a radio group. With the focus mark shown, the mark frames the item's text where
// the style would put its own focus look.
class ItemButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!detail::ShowsFocusMark(*this)) {
            QRadioButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_RadioButton, option);
        const QRect text = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
        detail::PaintFocusMark(painter, text & rect());
    }
};

}  // namespace

namespace detail {

std::vector<QRadioButton*> RadioItems(const TRadioGroup& group) {
    std::vector<QRadioButton*> buttons;
    for (QObject* child : detail::HostOf(group).Widget()->children())
        if (auto* button = qobject_cast<QRadioButton*>(child)) buttons.push_back(button);
    return buttons;
}

}  // namespace detail

TRadioGroup::TRadioGroup(TComponent* owner) : TGroupBox(owner) {}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    for (QRadioButton* button : detail::RadioItems(*this)) delete button;
    items_ = items;
    for (const std::string& item : items_) {
        auto* button = new ItemButton(detail::ToQString(item), detail::HostOf(*this).Widget());
        button->setFocusPolicy(Qt::StrongFocus);
        button->setFont(detail::ToQFont(Font()));
        button->show();
    }
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const {
    const auto buttons = detail::RadioItems(*this);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) return int(i);
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    const auto buttons = detail::RadioItems(*this);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QRadioButton* button = buttons[i];
        // Exclusive buttons refuse to be unchecked one by one; switch that off while setting.
        button->setAutoExclusive(false);
        button->setChecked(int(i) == index);
        button->setAutoExclusive(true);
    }
}

void TRadioGroup::BoundsChanged() {
    TGroupBox::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TGroupBox::FontChanged();
    for (QRadioButton* button : detail::RadioItems(*this)) button->setFont(detail::ToQFont(Font()));
    ArrangeButtons();
}

// The items share the height below the caption line evenly, one row each, with what does not
// divide evenly split above and below.
void TRadioGroup::ArrangeButtons() {
    const auto buttons = detail::RadioItems(*this);
    if (buttons.empty()) return;
    const int textHeight = TextExtent(Font(), {}).Height;
    const int count = int(buttons.size());
    const int space = Height() - textHeight - 5;
    const int rowHeight = space / count;
    const int topMargin = textHeight + 1 + (space % count) / 2;
    for (int i = 0; i < count; ++i)
        buttons[std::size_t(i)]->setGeometry(8, topMargin + i * rowHeight, Width() - 10, rowHeight);
}

}  // namespace vcl
