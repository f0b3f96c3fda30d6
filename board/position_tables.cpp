// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/position_tables.h"

#include "vcl/conversions.h"

namespace lumetra {

std::string WeightCaption(int exponent) {
    const double weight = double(vcl::Exp(exponent * vcl::Ln(2.0L)));
    // SwitchPosition parses this text back with StrToInt64 as the amount to add, so zero decimals
    // matter: exponent 3 must give "8".
    return vcl::FloatToStrF(weight, vcl::TFloatFormat::ffFixed, 19, 0);
}

}  // namespace lumetra
