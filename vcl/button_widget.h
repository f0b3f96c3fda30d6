#pragma once
// The Qt widget behind TButton and TBitBtn (private to the layer).

#include "button.h"

#include <QPushButton>

namespace vcl::detail {

class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(TButton& button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TButton* button_;
};

}  // namespace vcl::detail
