// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_window.h"

#include "focus_mark.h"
#include "glyph_icon.h"
#include "qt_values.h"
#include "vcl/bit_btn.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace vcl::detail {

namespace {

// The Qt widget behind TButton and TBitBtn; a click, by mouse or key, goes to the button's Click().
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(TButton& button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TButton* button_;
};

// The style keeps each button face it draws in a cache, keyed by the option's state, size and
// palette; each widget's palette is a copy of its own, though with the application's colours. With
// the application's palette itself, and without the flags that change nothing the style draws
// here, buttons of one size share one face: drawn once for the window instead of once a button,
// and not again when the window is activated and a button takes the focus.
void ShareStyleCache(QStyleOptionButton& option) {
    const QPalette& shared = QGuiApplication::palette();
    if (option.palette != shared) return;
    const QPalette::ColorGroup group = option.palette.currentColorGroup();
    option.palette = shared;
    option.palette.setCurrentColorGroup(group);
    // An active window's colours are an inactive one's.
    if (shared.isEqual(QPalette::Active, QPalette::Inactive)) option.state &= ~QStyle::State_Active;
    // The style shows the focus only once the keyboard has moved it.
    if (!(option.state & QStyle::State_KeyboardFocusChange)) option.state &= ~QStyle::State_HasFocus;
}

ButtonWidget::ButtonWidget(TButton& button) : button_(&button) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { button_->Click(); });
}

void ButtonWidget::paintEvent(QPaintEvent*) {
    const bool marked = ShowsFocusMark(*this);
    // The focus mark lies 3 pixels inside the edge, within the bevel and clear of the Enter frame.
    const QRect markArea = rect().adjusted(3, 3, -3, -3);
    const bool bitmap = button_->HasGlyph();
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (marked) option.state &= ~QStyle::State_HasFocus;  // the mark replaces the style's focus look
    ShareStyleCache(option);
    if (!bitmap) {
        painter.drawControl(QStyle::CE_PushButton, option);
        if (marked) PaintFocusMark(painter, markArea);
        return;
    }
    // The style draws the face (and the focus, where no mark is shown); glyph and caption are
    // placed here, since the style's own layout puts less than 4 pixels between them and the
    // pair off centre.
    const QString caption = option.text;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) textFlags |= Qt::TextHideMnemonic;
    const QSize glyph = iconSize();
    const int captionWidth = caption.isEmpty() ? 0 : fontMetrics().size(textFlags, caption).width();
    const int groupWidth = glyph.width() + (caption.isEmpty() ? 0 : TButton::kGlyphSpacing + captionWidth);
    QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        contents.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const int left = contents.left() + (contents.width() - groupWidth) / 2;
    const QPixmap picture = icon().pixmap(glyph, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(QRect(QPoint(left, contents.top() + (contents.height() - glyph.height()) / 2), glyph), picture);
    const QRect captionArea(left + glyph.width() + TButton::kGlyphSpacing, contents.top(), captionWidth, contents.height());
    style()->drawItemText(&painter, captionArea, textFlags, option.palette, isEnabled(), caption, QPalette::ButtonText);

    // The extra frame while Enter would click the button.
    if (button_->ShowsEnterFrame()) {
        painter.setPen(QPen(ToQColor(clWindowFrame), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (marked) PaintFocusMark(painter, markArea);
}

}  // namespace

ButtonWindow::ButtonWindow(TButton& button) : WidgetHost(button, new ButtonWidget(button)) {}

QPushButton* ButtonWindow::PushButton() const { return static_cast<QPushButton*>(Widget()); }  // made above

void ButtonWindow::SetCaption(const std::string& caption) { PushButton()->setText(ToQString(caption)); }

void ButtonWindow::SetGlyph(backend::ButtonGlyph glyph) {
    PushButton()->setIcon(GlyphIcon(glyph));
    PushButton()->setIconSize(QSize(TBitBtn::kGlyphSize, TBitBtn::kGlyphSize));
}

}  // namespace vcl::detail
