// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 32 position columns that the window adds to Panel1 when it is created. Each column is a
// button captioned with the exponent, a base label "2", a navy, a white and an indicator disc
// (drawn in that order, so the white disc hides the navy one and the indicator sits inside it),
// and a label with the weight; the weight labels climb in a staircase from left to right.

#include "board/position_tables.h"

#include "vcl/control.h"

namespace vcl {
class TForm;
class TPanel;
}  // namespace vcl

namespace lumetra {

// Creates the six controls of every position, owned by form, in panel, and fills the tables;
// every position button's click runs positionButtonClick. Also sets the form's brush to silver.
void CreatePositionColumns(vcl::TForm& form, vcl::TPanel& panel, PositionTables& tables,
                           const vcl::TNotifyEvent& positionButtonClick);

}  // namespace lumetra
