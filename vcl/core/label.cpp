// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/label.h"

namespace vcl {

TLabel::TLabel(TComponent* owner) : TCaptioned(owner) { SetBounds(0, 0, 65, 17); }

}  // namespace vcl
