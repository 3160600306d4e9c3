/*
 * Builds each model's list of animation destinations at compile time from small blocks of entries,
 * and looks a list up by model code. Blocks that models have in common are written once and joined
 * in the order the chooser shows them. forModel() hands out a pointer and a size into these
 * constant arrays, so a list stays valid for the whole run and nobody has to free it.
 */
#include "AnimationDestinations.h"
#include "core/SysExHeader.h"
#include "core/FindRow.h"

#include <array>

namespace AnimationDestinations
{
namespace
{
template <std::size_t N>
using Block = std::array<Entry, N>;

/** The blocks in one list's order, joined at compile time. */
template <std::size_t... Sizes>
constexpr auto join (const Block<Sizes>&... blocks)
{
    // The result is as long as all the blocks together. The fold below runs from left to right and
    // next carries on from block to block, so the order of the arguments is the order of the list.
    Block<(Sizes + ...)> all{};
    std::size_t next = 0;
    auto append = [&] (const auto& block) {
        for (const auto& entry : block)
            all[next++] = entry;
    };
    (append (blocks), ...);
    return all;
}

// Comes first in every join, which keeps "-" at the top of each list.
constexpr Block<1> noDestination{ { { "-", none } } };
constexpr Block<3> filter{ { { "Cutoff", 34 }, { "Reso", 35 }, { "Morph", 33 } } };

constexpr Block<9> zarnelOscillators{ { { "Wave1", 16 }, { "Wave2", 17 }, { "Mix", 18 }, { "Tune1", 14 }, { "Fine1", 15 }, { "Tune2", 30 }, { "Fine2", 31 }, { "OscMod", 19 }, { "Spread", 20 } } };
// The same nine numbers as the Zarnel8's under other names and in another order: 19 is "OscMod"
// there and "Osc1 B" here. A number can be named only together with its model.
constexpr Block<9> ostralOscillators{ { { "Osc1 A", 16 }, { "Osc1 B", 19 }, { "Tune1", 14 }, { "Fine1", 15 }, { "Osc2 A", 17 }, { "Osc2 B", 20 }, { "Tune2", 30 }, { "Fine2", 31 }, { "OscMix", 18 } } };

constexpr Block<1> glide{ { { "Glide", 5 } } };
constexpr Block<6> twoLfos{ { { "LFO1-Depth", 37 }, { "LFO1-Rate", 36 }, { "LFO1-Shape", 39 }, { "LFO2-Depth", 48 }, { "LFO2-Rate", 47 }, { "LFO2-Shape", 50 } } };
// Joined into the Ostral8's list only. The Zarnel8 routes controllers 3, 13 and 21 to its
// oscillator panel.
constexpr Block<3> thirdLfo{ { { "LFO3-Depth", 13 }, { "LFO3-Rate", 3 }, { "LFO3-Shape", 21 } } };

constexpr Block<15> envelopes{ { { "FEG-Depth", 32 }, { "FEG-Attack", 22 }, { "FEG-Decay", 23 }, { "FEG-Sustain", 24 }, { "FEG-Release", 25 }, { "AEG-Depth", 51 }, { "AEG-Attack", 26 }, { "AEG-Decay", 27 }, { "AEG-Sustain", 28 }, { "AEG-Release", 29 }, { "MEG-Depth", 49 }, { "MEG-Attack", 43 }, { "MEG-Decay", 44 }, { "MEG-Sustain", 45 }, { "MEG-Release", 46 } } };

constexpr Block<2> zarnelEffectLevels{ { { "Distortion", 12 }, { "FX Level", 73 } } };
constexpr Block<1> ostralEffectLevel{ { { "FX Amount", 73 } } };
/** Parameters A to F of slot n (1 to 3) are 129 + 7 (n - 1) + k; 135 and 142 are not used. */
constexpr Block<18> effectSlots{ { { "FX1-A", 129 }, { "FX1-B", 130 }, { "FX1-C", 131 }, { "FX1-D", 132 }, { "FX1-E", 133 }, { "FX1-F", 134 }, { "FX2-A", 136 }, { "FX2-B", 137 }, { "FX2-C", 138 }, { "FX2-D", 139 }, { "FX2-E", 140 }, { "FX2-F", 141 }, { "FX3-A", 143 }, { "FX3-B", 144 }, { "FX3-C", 145 }, { "FX3-D", 146 }, { "FX3-E", 147 }, { "FX3-F", 148 } } };
// These take the numbers of parameters A to D of slots 1 and 2, so 136 is "DLY-Time" here and
// "FX2-A" on the other two models.
constexpr Block<8> ostral5Effects{ { { "CHR-Depth", 129 }, { "CHR-Rate", 130 }, { "CHR-Feedback", 131 }, { "CHR-Mix", 132 }, { "DLY-Time", 136 }, { "DLY-Feedback", 137 }, { "DLY-Filter", 138 }, { "DLY-Mix", 139 } } };

constexpr Block<8> depths{ { { "Note Depth", 155 }, { "Velo Depth", 156 }, { "Expr Depth", 157 }, { "AftT Depth", 158 }, { "X+ Depth", 159 }, { "X- Depth", 160 }, { "Y+ Depth", 161 }, { "Y- Depth", 162 } } };
/** The Ostral5 has a Z axis where the others have the expression pedal. */
constexpr Block<8> ostral5Depths{ { { "Note Depth", 155 }, { "Velo Depth", 156 }, { "Z Depth", 157 }, { "AftT Depth", 158 }, { "X+ Depth", 159 }, { "X- Depth", 160 }, { "Y+ Depth", 161 }, { "Y- Depth", 162 } } };

constexpr auto zarnel8List = join (noDestination, filter, zarnelOscillators, glide, twoLfos, envelopes, zarnelEffectLevels,
                                   effectSlots, depths);
constexpr auto ostral8List = join (noDestination, filter, ostralOscillators, glide, twoLfos, thirdLfo, envelopes,
                                   ostralEffectLevel, effectSlots, depths);
constexpr auto ostral5List = join (noDestination, filter, ostralOscillators, glide, twoLfos, envelopes, ostral5Effects,
                                   ostral5Depths);

// The sizes catch an entry lost or added by accident: 1 + 3 + 9 + 1 + 6 + 15 + 2 + 18 + 8 = 63. A
// deliberate change to a shared block alters the count of each list that joins it.
static_assert (zarnel8List.size() == 63);
static_assert (ostral8List.size() == 65);
static_assert (ostral5List.size() == 51);

struct ModelList
{
    int modelCode;
    List list;
};

// A model missing from this table gets an empty list.
constexpr ModelList lists[] = {
    { DeviceModel::zarnel8, { zarnel8List.data(), zarnel8List.size() } },
    { DeviceModel::ostral8, { ostral8List.data(), ostral8List.size() } },
    { DeviceModel::ostral5, { ostral5List.data(), ostral5List.size() } },
};
} // namespace

List forModel (int modelCode) noexcept
{
    // With no row the result has a null pointer and size 0, so begin() equals end() and a loop
    // over it does nothing.
    const auto* row = findRow (lists, modelCode);
    return row != nullptr ? row->list : List{};
}
} // namespace AnimationDestinations
