// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sees every key before the focused widget does, so that the dialog keys of a form act
// wherever the focus is.

#include <QObject>

namespace vcl::detail {

class DialogKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vcl::detail
