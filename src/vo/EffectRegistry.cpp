/*
 * Holds the fixed table of shapes and hands out a view of it without copying. ApplicationVO looks
 * rows up by using the id as an index, and its deck points straight at them, so each id must equal
 * its row's position, counted from 0.
 */
#include "vo/EffectRegistry.h"

#include <array>

namespace zepta {

// The table is static, so the span and pointers into it stay valid after the call. Sets must not
// decrease down the list, as the last row tells how many there are. The array's size has to match
// the rows: too large a count would leave a default row at the end, just where that number is
// read.
std::span<const EffectRow> effectRegistry()
{
    // clang-format off
    static const std::array<EffectRow, 40> rows{{
        {0, "Effect_5", "Space", 0},
        {1, "Effect_8", "Fold", 0},
        {2, "Effect_12", "Optimist", 0},
        {3, "Effect_15", "Klotz", 0},
        {4, "Effect_16", "Laurie", 0},
        {5, "Effect_11", "Skit", 0},
        {6, "Effect_14", "Neverland", 0},
        {7, "Effect_18", "Drift", 0},
        {8, "Effect_19", "Mellow", 0},
        {9, "Effect_20", "Junior", 0},
        {10, "Effect_33", "Origami", 1},
        {11, "Effect_25", "Poser", 1},
        {12, "Effect_22", "Pingpong", 1},
        {13, "Effect_31", "Zack", 1},
        {14, "Effect_34", "Volte", 1},
        {15, "Effect_32", "Crystal", 1},
        {16, "Effect_24", "Moshi", 1},
        {17, "Effect_23", "Moment", 1},
        {18, "Effect_39", "Elements", 1},
        {19, "Effect_37", "Shizzle", 1},
        {20, "Effect_43", "Wiener", 2},
        {21, "Effect_29", "Miami", 2},
        {22, "Effect_26", "Pax", 2},
        {23, "Effect_28", "Melon", 2},
        {24, "Effect_27", "Smile", 2},
        {25, "Effect_42", "Aurora", 2},
        {26, "Effect_36", "Agents", 2},
        {27, "Effect_40", "Pane", 2},
        {28, "Effect_41", "Cream", 2},
        {29, "Effect_35", "Loop", 2},
        {30, "Effect_44", "Duo", 3},
        {31, "Effect_46", "Ohm", 3},
        {32, "Effect_47", "Kiebitz", 3},
        {33, "Effect_48", "Stijl", 3},
        {34, "Effect_50", "Jazz", 3},
        {35, "Effect_52", "Berserker", 3},
        {36, "Effect_55", "Tictac", 3},
        {37, "Effect_60", "Spring", 3},
        {38, "Effect_58", "Cancan", 3},
        {39, "Effect_53", "Rimini", 3},
    }};
    // clang-format on
    return rows;
}

} // namespace zepta
