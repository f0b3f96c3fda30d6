#pragma once

// Lumetra's own icons, as XPM data: three indicator lamps (lit, off, lit) above the digits
// "1 0 1", the way the program shows a number built from its bits.
namespace lumetra::icons {

// 32 x 32 in the classic 16-colour palette, transparent corners ("None").
extern const char* const kApplication[];
// 32 x 32 full-colour version of the same picture, shown in the title bar.
extern const char* const kWindow[];

}  // namespace lumetra::icons
