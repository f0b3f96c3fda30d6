#include "bit_board.h"

#include "conversions.h"

namespace lumetra {

BitBoard::BitBoard(const PositionTables& tables, const BoardControls& controls)
    : tables_(tables), controls_(controls) {}

void BitBoard::StartStatePass() {}
void BitBoard::SwitchPosition(const vcl::TObject*) {}
void BitBoard::ConfirmColour() {}
void BitBoard::StepCount() {}
void BitBoard::Reset() {}

}  // namespace lumetra
