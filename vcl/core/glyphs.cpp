// SPDX-License-Identifier: GPL-3.0-or-later
// Button glyph art, kept as XPM so it compiles straight into the program.
//
// Layout of every image: "36 18 <colours> 1", normal picture on the left half of each row,
// greyed picture on the right half. '.' is the key colour (olive, #808000) in all three
// glyphs; '@' (grey) and '+' (white) are only used by the greyed pictures.

#include "vcl/glyphs.h"

namespace vcl::glyphs {

// "OK": a green check mark with a dark green outline and a lighter upper edge.
const char* const kOk[] = {
    "36 18 6 1",
    ". c #808000",
    "o c #004000",
    "g c #00A000",
    "l c #40E040",
    "@ c #808080",
    "+ c #FFFFFF",
    "....................................",
    "....................................",
    "....................................",
    ".............ooo...............@@@..",
    "............olllo.............@@@@@.",
    "...........olgggo............@@@@@@+",
    "..........olgggo............@@@@@@++",
    "..ooo....olgggo.....@@@....@@@@@@++.",
    ".olllo..olgggo.....@@@@@..@@@@@@++..",
    ".olggloolgggo......@@@@@@@@@@@@++...",
    "..olggllgggo........@@@@@@@@@@++....",
    "...olgggggo..........@@@@@@@@++.....",
    "....olgggo............@@@@@@++......",
    ".....olgo..............@@@@++.......",
    "......oo................@@++........",
    ".........................++.........",
    "....................................",
    "....................................",
};

// "No"/"Cancel": a red ring crossed by a diagonal bar, outlined in dark red.
const char* const kNo[] = {
    "36 18 5 1",
    ". c #808000",
    "o c #800000",
    "r c #FF0000",
    "@ c #808080",
    "+ c #FFFFFF",
    "......ooooo.............@@@@@.......",
    "....oorrrrroo.........@@@@@@@@@.....",
    "...orrrrrrrrro.......@@@@@@@@@@@....",
    "..orrrroooorrro.....@@@@@@@@@@@@@...",
    ".orrrro....orrro...@@@@@@++++@@@@@..",
    ".orrrrro....orro...@@@@@@@....@@@@+.",
    "orrrorrro....orro.@@@@@@@@@....@@@@.",
    "orro.orrro...orro.@@@@+@@@@@...@@@@+",
    "orro..orrro..orro.@@@@+.@@@@@..@@@@+",
    "orro...orrro.orro.@@@@+..@@@@@.@@@@+",
    "orro....orrrorrro.@@@@+...@@@@@@@@@+",
    ".orro....orrrrro...@@@@....@@@@@@@++",
    ".orrro....orrrro...@@@@@....@@@@@@+.",
    "..orrroooorrrro.....@@@@@@@@@@@@@++.",
    "...orrrrrrrrro.......@@@@@@@@@@@++..",
    "....oorrrrroo.........@@@@@@@@@++...",
    "......ooooo............+@@@@@+++....",
    ".........................+++++......",
};

// "Close": a door standing open in its frame, the leaf swung out towards the
// viewer with a brass knob, the dark doorway behind it.
const char* const kClose[] = {
    "36 18 8 1",
    ". c #808000",
    "o c #000000",
    "h c #E0A060",
    "b c #A05020",
    "s c #703010",
    "y c #FFFF00",
    "@ c #808080",
    "+ c #FFFFFF",
    "..ooo...............@@@.............",
    "..ohbooooooooooo....@++@@@@@@@@@@@..",
    "..ohbbbohhhhhhho....@+..+@+++++++@+.",
    "..ohbbbohoooooho....@+...@+@@@@@.@+.",
    "..ohssbohoooooho....@+@@.@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohyybohoooooho....@+.++@+@@@@@+@+.",
    "..ohyybohoooooho....@+...@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@.@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohssbohoooooho....@+@@+@+@@@@@+@+.",
    "..ohbbbohoooooho....@+.++@+@@@@@+@+.",
    "..ohbooooooooooo....@+.@@@@@@@@@@@+.",
    "..ooo...............@@@.+++++++++++.",
    ".....................+++............",
};

}  // namespace vcl::glyphs
