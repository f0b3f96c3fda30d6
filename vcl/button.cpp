/*
 * Implements a push button on top of a QPushButton. The constructor attaches the widget first,
 * since later calls such as SetCaption reach it through the host. A click in Qt comes back through
 * the widget's pointer to TButton::Click, which sets the form's modal result and then runs
 * OnClick. While painting, the widget asks the form whether Enter would click this button.
 */
#include "vcl/button.h"

#include "vcl/bit_btn.h"
#include "vcl/form.h"
#include "vcl/handler_call.h"
#include "vcl/qt_values.h"
#include "vcl/widget_host.h"

#include <QPainter>
#include <QPushButton>

#include <cctype>

namespace vcl {

namespace {

// The Qt widget behind TButton and TBitBtn.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(TButton& button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TButton* button_;
};

ButtonWidget::ButtonWidget(TButton& button) : button_(&button) {
    setFocusPolicy(Qt::StrongFocus);
    // In a QDialog, Qt would otherwise let Enter press a focused button by its own rules; here the
    // form decides.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { button_->Click(); });
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The extra frame of a bitmap button while Enter would click it.
    const auto* bitBtn = dynamic_cast<const TBitBtn*>(button_);
    const TForm* form = button_->ParentForm();
    if (bitBtn && form && form->EnterWouldClick(*button_)) {
        QPainter painter(this);
        painter.setPen(QPen(detail::ToQColor(clWindowFrame), 0));
        // An outline drawn by QPainter reaches one pixel past the rectangle's width and height, so
        // a 75 by 25 button needs 74 by 24.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace

TButton::TButton(TComponent* owner) : TWinControl(owner) {
    Attach(std::make_unique<detail::WidgetHost>(*this, new ButtonWidget(*this)));
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QPushButton*>(Host().Widget())->setText(detail::ToQString(caption));
}

void TButton::SetDefault(bool value) {
    default_ = value;
    Invalidate();
}

// "S&chließen" gives 'c'; "A&&B" gives 0, as does an ampersand at the very end.
char TButton::Accelerator() const {
    for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
        if (caption_[i] != '&') continue;
        if (caption_[i + 1] != '&') return char(std::tolower(static_cast<unsigned char>(caption_[i + 1])));
        ++i;  // "&&" is a literal ampersand
    }
    return 0;
}

void TButton::Click() {
    // Set before OnClick runs, so the handler can still change it; 0 leaves the form's result
    // alone.
    if (TForm* form = ParentForm(); form && modalResult_ != 0) form->SetModalResult(modalResult_);
    detail::Invoke([this] {
        if (OnClick) OnClick(this);
    });
}

}  // namespace vcl
