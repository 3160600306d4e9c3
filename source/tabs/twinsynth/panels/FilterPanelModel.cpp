/*
 * Supplies the constant data from which the filter panels of the three instruments are set up:
 * type names, firmware gates and the cells of the compact and wide layouts. Each Model points at
 * one of two name lists and holds its own cell arrays, whose entries stand in Role order. cellsFor
 * then picks one of those arrays by the layout and by whether the scaling selector shows. The
 * Ostral5 shares the Ostral8's names and compact cells, so an edit to either reaches both models.
 */
#include "FilterPanelModel.h"

namespace FilterPanelModel
{
namespace
{
using C = SoundPanel::Cell;
// Stands in the scaling entry of a layout that has no place for the selector, so the array still
// has one entry for each Role.
constexpr C none{};

const char* const zarnelTypes[] = { "Standard", "Standard Notch", "Classic", "Classic Notch",
                                    "Ladder", "Ladder Hybrid", "Ladder Phaser", "Sallen Key" };
// Both arrays are indexed by the type's value: type 4, "Ladder", takes curve 2. A name added
// without a curve stops the build here.
static_assert (std::size (zarnelTypes) == std::size (zarnelCurveKinds));

// Order matters twice: the Ostral5 offers entries 0 to 3, and the Ostral8's firstDriveType of 6
// points at "Ladder 24dB LP".
const char* const ostralTypes[] = {
    "Reso LP",
    "Balanced LP",
    "Balanced HP",
    "Balanced Phase",
    "SVF LP/BP/HP",
    "SVF LP/Notch/HP",
    "Ladder 24dB LP",
    "Ladder 18cB LP",
    "Ladder 12dB LP",
    "Ladder 6dB LP",
    "Ladder 24dB HP",
    "Ladder 18cB HP",
    "Ladder 12dB HP",
    "Ladder 6dB HP",
    "Lad 12dB/12dB BP",
    "Lad 6dB/6dB BP",
    "Lad 6dB/12dB BP",
    "Lad 12dB/6dB BP",
    "Lad 6dB/18dB BP",
    "Lad 18dB/6dB BP",
    "Ladder Notch",
    "Ladder Notch Alt",
    "Lad LP+Notch",
    "Lad LP+Notch Alt",
    "Lad LP+Notch+Reso",
    "Lad BP+Notch",
    "Lad BP+Notch+Reso",
    "Ladder Phaser",
    "Lad HP+Notch",
    "Lad HP+Notch+Reso",
    "Ladder Peaking",
};
static_assert (std::size (ostralTypes) == 31);

constexpr SoundPanel::Grid compactGrid{ 36, 16, true };
// 72 rows by 40 columns: the morph cell { 54, 20, 20, 18 } starts at row 54, column 20, and ends
// exactly at the last row and column.
constexpr SoundPanel::Grid wideGrid{ 72, 40, false };

//                        title          picture         cutoff           resonance        morph            type             scaling
constexpr Cells ostralCompact{ C{ 0, 0, 14, 4 }, C{ 5, 2, 12, 6 }, C{ 14, 0, 16, 14 }, C{ 29, 1, 4, 6 }, C{ 29, 11, 4, 6 }, C{ 31, 5, 6, 4 }, none };
} // namespace

const char* const scalingNames[3] = { "Legacy", "Relative", "Bipolar" };

// The two gates differ, so firmware 3.0 offers types 4 to 7 while the scaling selector still waits
// for 3.1 and the wide layout uses wideWithoutScaling.
const Model zarnel8{
    .widgets = Widgets::zarnel8Own,
    .nrpnStatus = 0xb1,
    .frameColour = 0x19,
    .typeNames = zarnelTypes,
    .numTypeNames = (int) std::size (zarnelTypes),
    .typesBeforeGate = 4,
    .typeGate = "3.0",
    .scalingGate = "3.1",
    .hasScaling = true,
    .firstDriveType = 0,
    .compactGrid = compactGrid,
    .compact = { C{ 0, 0, 14, 4 }, C{ 5, 2, 12, 6 }, C{ 14, 0, 16, 14 }, C{ 29, 2, 4, 6 }, C{ 29, 10, 4, 6 }, C{ 31, 6, 4, 4 }, none },
    .wideGrid = wideGrid,
    .wideWithScaling = { C{ 0, 0, 10, 6 }, C{ 3, 5, 30, 16 }, C{ 33, 0, 20, 18 }, C{ 54, 0, 20, 18 }, C{ 54, 20, 20, 18 }, C{ 22, 10, 20, 12 }, C{ 36, 24, 12, 12 } },
    .wideWithoutScaling = { C{ 0, 0, 10, 6 }, C{ 3, 5, 30, 12 }, C{ 18, 10, 20, 22 }, C{ 54, 0, 20, 18 }, C{ 54, 20, 20, 18 }, C{ 42, 10, 20, 12 }, none },
    .wideTitle = WideTitle::restyled,
};

// One firmware version opens both types 4 to 30 and the scaling selector. The third knob is a
// morph for types 0 to 5 and a drive from type 6 on.
const Model ostral8{
    .widgets = Widgets::ostral8Kit,
    .nrpnStatus = 0xb0,
    .frameColour = 0x09,
    .typeNames = ostralTypes,
    .numTypeNames = (int) std::size (ostralTypes),
    .typesBeforeGate = 4,
    .typeGate = "2.0",
    .scalingGate = "2.0",
    .hasScaling = true,
    .firstDriveType = 6,
    .compactGrid = compactGrid,
    .compact = ostralCompact,
    .wideGrid = wideGrid,
    .wideWithScaling = { C{ 0, 0, 10, 6 }, C{ 3, 5, 30, 16 }, C{ 33, 0, 20, 18 }, C{ 54, 0, 20, 18 }, C{ 54, 20, 20, 18 }, C{ 22, 9, 22, 12 }, C{ 36, 24, 12, 12 } },
    .wideWithoutScaling = { C{ 0, 0, 10, 6 }, C{ 3, 5, 30, 12 }, C{ 18, 10, 20, 22 }, C{ 54, 0, 20, 18 }, C{ 54, 20, 20, 18 }, C{ 42, 9, 22, 12 }, none },
    .wideTitle = WideTitle::leftAsItIs,
};

// The Ostral5 knows the first four Ostral types only; its resonance and morph cells run two rows
// past the grid's 24, as the instrument's own editor lays them out.
const Model ostral5{
    .widgets = Widgets::ostral5Kit,
    .nrpnStatus = 0xb0,
    .frameColour = 0x09,
    .typeNames = ostralTypes,
    .numTypeNames = 4,
    .typesBeforeGate = 4,
    .typeGate = nullptr,
    .scalingGate = nullptr,
    .hasScaling = false,
    .firstDriveType = 0,
    .compactGrid = compactGrid,
    .compact = ostralCompact,
    .wideGrid = { 24, 8, false },
    .wideWithScaling = { C{ 0, 0, 2, 2 }, C{ 1, 1, 6, 4 }, C{ 6, 2, 4, 8 }, C{ 18, 0, 4, 8 }, C{ 18, 4, 4, 8 }, C{ 14, 2, 4, 4 }, none },
    .wideWithoutScaling = { C{ 0, 0, 2, 2 }, C{ 1, 1, 6, 4 }, C{ 6, 2, 4, 8 }, C{ 18, 0, 4, 8 }, C{ 18, 4, 4, 8 }, C{ 14, 2, 4, 4 }, none },
    .wideTitle = WideTitle::sharedFont,
};
} // namespace FilterPanelModel
