// The modulation matrices of the three tabs as data: sources and destinations in display order
// with their wire values, and which destination each source may reach.

#include "TwinSynthModPanel.h"

#include <array>

namespace
{
using E = TwinSynthModPanel::Entry;

/** A rule table that offers everything, with exceptions written as runs. */
template <int rows, int columns>
struct Rules
{
    // One row of source cells per destination, in the same order ruleFor reads: destination *
    // columns + source. The initialiser is there because a constexpr constructor may not leave the
    // array uninitialised before C++20.
    std::array<juce::uint8, (size_t) (rows* columns)> cells{};

    constexpr Rules()
    {
        // Each pair starts as offered, so a table lists its exceptions alone and a destination
        // without a run is open to all sources.
        for (auto& c : cells)
            c = 1;
    }
    /** Destinations firstDestination..lastDestination get the rule for sources first..last. */
    constexpr Rules& set (int firstDestination, int lastDestination, int firstSource, int lastSource, juce::uint8 rule)
    {
        // Both ranges include their last value, and a later run overwrites an earlier one where
        // they overlap. The tables are built at compile time, so an index past the end of cells
        // fails the build. A source beyond the last column within the array does not: with 11
        // columns, source 11 of destination 0 lands on source 0 of destination 1.
        for (int d = firstDestination; d <= lastDestination; ++d)
            for (int s = firstSource; s <= lastSource; ++s)
                cells[(size_t) (d * columns + s)] = rule;
        // Returning the object lets the runs be chained. The tables are declared with plain auto,
        // so each is a copy of the finished temporary and not a reference to it.
        return *this;
    }
};

// ruleFor hands these numbers out unchanged and setSlotActive compares them with literal 0 and 2,
// so both places have to agree.
constexpr juce::uint8 hidden = 0, greyed = 2;

//==============================================================================
constexpr E zarnelSources[] = { { "-", 127 }, { "LFO1", 0 }, { "LFO2", 1 }, { "MEG", 2 }, { "Note", 3 }, { "Velo", 4 }, { "Expr", 5 }, { "AftT", 6 }, { "X+", 7 }, { "X-", 8 }, { "Y+", 9 }, { "Y-", 10 } };
// The order here is the menu order, while the wire value picks the row in the rule table, so
// entries can be moved without touching the rules. The wires 0 to 52 each appear once. The "-"
// entry, 127, lies outside the 53 rows, and ruleFor therefore answers 1 for it with any source.
constexpr E zarnelDestinations[] = {
    { "-", 127 },
    { "Cutoff", 12 },
    { "Reso", 13 },
    { "Morph", 14 },
    { "Wave1", 0 },
    { "Wave2", 1 },
    { "Mix", 2 },
    { "Tune1", 33 },
    { "Tune2", 4 },
    { "OscMod", 5 },
    { "Spread", 31 },
    { "Glide", 32 },
    { "LFO1-Depth", 10 },
    { "LFO1-Rate", 6 },
    { "LFO1-Shape", 8 },
    { "LFO2-Depth", 11 },
    { "LFO2-Rate", 7 },
    { "LFO2-Shape", 9 },
    { "FEG-Depth", 19 },
    { "FEG-Attack", 15 },
    { "FEG-Decay", 16 },
    { "FEG-Sustain", 17 },
    { "FEG-Release", 18 },
    { "AEG-Depth", 24 },
    { "AEG-Attack", 20 },
    { "AEG-Decay", 21 },
    { "AEG-Sustain", 22 },
    { "AEG-Release", 23 },
    { "MEG-Depth", 29 },
    { "MEG-Attack", 25 },
    { "MEG-Decay", 26 },
    { "MEG-Sustain", 27 },
    { "MEG-Release", 28 },
    { "Distortion", 30 },
    { "FX1-A", 35 },
    { "FX1-B", 36 },
    { "FX1-C", 37 },
    { "FX1-D", 38 },
    { "FX1-E", 39 },
    { "FX1-F", 40 },
    { "FX2-A", 41 },
    { "FX2-B", 42 },
    { "FX2-C", 43 },
    { "FX2-D", 44 },
    { "FX2-E", 45 },
    { "FX2-F", 46 },
    { "FX3-A", 47 },
    { "FX3-B", 48 },
    { "FX3-C", 49 },
    { "FX3-D", 50 },
    { "FX3-E", 51 },
    { "FX3-F", 52 },
    { "FX Level", 34 },
    { "Global-Freq", 3 },
};
// The counts are the table's 11 sources and 53 destinations plus one "-" each. This catches a lost
// or added entry, but not a mistyped wire value.
static_assert (std::size (zarnelSources) == 12 && std::size (zarnelDestinations) == 54);

// Only the four pairs of the fixed routings are held back: Note and AftT to Cutoff, Y+ to
// LFO1-Depth, Velo to AEG-Depth.
constexpr auto zarnelRules = Rules<53, 11>().set (12, 12, 3, 3, greyed).set (12, 12, 6, 6, greyed).set (10, 10, 9, 9, greyed).set (24, 24, 4, 4, greyed);

//==============================================================================
constexpr E ostralSources[] = { { "-", 127 }, { "LFO-1", 0 }, { "LFO-2", 1 }, { "LFO-3", 2 }, { "MEG", 3 }, { "Note", 4 }, { "Velo", 5 }, { "Expr", 6 }, { "AftT", 7 }, { "X+", 8 }, { "X-", 9 }, { "Y+", 10 }, { "Y-", 11 } };
// The empty choice is wire 55 here, inside the 56 rows of the table. No run may cover row 55,
// because setSlotActive falls back to "-" and needs it in the list; the last run stops at 54.
constexpr E ostralDestinations[] = {
    { "-", 55 },
    { "Cutoff", 16 },
    { "Reso", 17 },
    { "Morph", 18 },
    { "Osc1 A", 0 },
    { "Osc1 B", 3 },
    { "Osc1 Pitch", 5 },
    { "Osc2 A", 1 },
    { "Osc2 B", 4 },
    { "Osc2 Pitch", 6 },
    { "Mix", 2 },
    { "Glide", 34 },
    { "LFO1-Depth", 13 },
    { "LFO1-Rate", 7 },
    { "LFO1-Shape", 10 },
    { "LFO2-Depth", 14 },
    { "LFO2-Rate", 8 },
    { "LFO2-Shape", 11 },
    { "LFO3-Depth", 15 },
    { "LFO3-Rate", 9 },
    { "LFO3-Shape", 12 },
    { "FEG-Depth", 23 },
    { "FEG-Attack", 19 },
    { "FEG-Decay", 20 },
    { "FEG-Sustain", 21 },
    { "FEG-Release", 22 },
    { "AEG-Depth", 28 },
    { "AEG-Attack", 24 },
    { "AEG-Decay", 25 },
    { "AEG-Sustain", 26 },
    { "AEG-Release", 27 },
    { "MEG-Depth", 33 },
    { "MEG-Attack", 29 },
    { "MEG-Decay", 30 },
    { "MEG-Sustain", 31 },
    { "MEG-Release", 32 },
    { "FX1-A", 37 },
    { "FX1-B", 38 },
    { "FX1-C", 39 },
    { "FX1-D", 40 },
    { "FX1-E", 41 },
    { "FX1-F", 42 },
    { "FX2-A", 43 },
    { "FX2-B", 44 },
    { "FX2-C", 45 },
    { "FX2-D", 46 },
    { "FX2-E", 47 },
    { "FX2-F", 48 },
    { "FX3-A", 49 },
    { "FX3-B", 50 },
    { "FX3-C", 51 },
    { "FX3-D", 52 },
    { "FX3-E", 53 },
    { "FX3-F", 54 },
    { "FX Amount", 36 },
    { "GlobalPitch", 35 },
};
// There are 12 sources plus "-", whose 127 is outside the table, but 56 destinations with "-"
// included, since it has a row of its own. That is why the table has 12 columns and 56 rows.
static_assert (std::size (ostralSources) == 13 && std::size (ostralDestinations) == 56);

// Sources 0 LFO-1, 1 LFO-2, 2 LFO-3, 3 MEG, 4 Note, 5 Velo, 7 AftT, 10 Y+.
constexpr auto ostralRules = Rules<56, 12>()
                                 .set (7, 7, 0, 5, hidden) // LFO1-Rate
                                 .set (10, 10, 0, 5, hidden) // LFO1-Shape
                                 .set (13, 13, 0, 5, hidden) // LFO1-Depth
                                 .set (13, 13, 10, 10, greyed)
                                 .set (8, 8, 1, 1, hidden) // LFO2-Rate, -Shape, -Depth
                                 .set (11, 11, 1, 1, hidden)
                                 .set (14, 14, 1, 1, hidden)
                                 .set (9, 9, 2, 2, hidden) // LFO3-Rate, -Shape, -Depth
                                 .set (12, 12, 2, 2, hidden)
                                 .set (15, 15, 2, 2, hidden)
                                 .set (16, 16, 3, 3, hidden) // Cutoff
                                 .set (16, 16, 4, 4, greyed)
                                 .set (16, 16, 7, 7, greyed)
                                 .set (19, 34, 3, 3, hidden) // the envelopes and Glide
                                 .set (28, 28, 5, 5, greyed)
                                 .set (36, 54, 1, 5, hidden); // the FX

//==============================================================================
constexpr E ostral5Sources[] = { { "-", 127 }, { "LFO-1", 0 }, { "LFO-2", 1 }, { "MEG", 2 }, { "Note", 3 }, { "Velo", 4 }, { "AftT", 6 }, { "X+", 7 }, { "X-", 8 }, { "Y+", 9 }, { "Y-", 10 }, { "Z", 5 } };
// The empty choice is wire 41, the last row of the table, and the runs stop at 40 so that it
// remains offered. The wires 0 to 40 each appear once above it.
constexpr E ostral5Destinations[] = {
    { "-", 41 },
    { "Cutoff", 13 },
    { "Reso", 14 },
    { "Morph", 15 },
    { "Osc1 A", 0 },
    { "Osc1 B", 3 },
    { "Osc1 Pitch", 5 },
    { "Osc2 A", 1 },
    { "Osc2 B", 4 },
    { "Osc2 Pitch", 6 },
    { "Mix", 2 },
    { "Glide", 31 },
    { "LFO1-Depth", 11 },
    { "LFO1-Rate", 7 },
    { "LFO1-Shape", 9 },
    { "LFO2-Depth", 12 },
    { "LFO2-Rate", 8 },
    { "LFO2-Shape", 10 },
    { "FEG-Depth", 20 },
    { "FEG-Attack", 16 },
    { "FEG-Decay", 17 },
    { "FEG-Sustain", 18 },
    { "FEG-Release", 19 },
    { "AEG-Depth", 25 },
    { "AEG-Attack", 21 },
    { "AEG-Decay", 22 },
    { "AEG-Sustain", 23 },
    { "AEG-Release", 24 },
    { "MEG-Depth", 30 },
    { "MEG-Attack", 26 },
    { "MEG-Decay", 27 },
    { "MEG-Sustain", 28 },
    { "MEG-Release", 29 },
    { "CHR-Depth", 33 },
    { "CHR-Rate", 34 },
    { "CHR-Feedback", 35 },
    { "CHR-Mix", 36 },
    { "DLY-Time", 37 },
    { "DLY-Feedback", 38 },
    { "DLY-Filter", 39 },
    { "DLY-Mix", 40 },
    { "GlobalPitch", 32 },
};
// The sources are 11 wires plus "-", and the destinations are 42 with "-" counted as a row. Z is
// last in the source menu yet has wire 5, so a run over sources 0 to 5 would include it; the runs
// here that start at 0 end at 2 or 4.
static_assert (std::size (ostral5Sources) == 12 && std::size (ostral5Destinations) == 42);

// Sources 0 LFO-1, 1 LFO-2, 2 MEG, 3 Note, 4 Velo, 6 AftT, 9 Y+; the fixed routings' pairs are
// not offered at all.
constexpr auto ostral5Rules = Rules<42, 11>()
                                  .set (13, 13, 2, 3, hidden) // Cutoff
                                  .set (13, 13, 6, 6, hidden)
                                  .set (31, 31, 0, 2, hidden) // Glide
                                  .set (11, 11, 0, 4, hidden) // LFO1-Depth
                                  .set (11, 11, 9, 9, hidden)
                                  .set (7, 7, 0, 4, hidden) // LFO1-Rate, -Shape
                                  .set (9, 9, 0, 4, hidden)
                                  .set (12, 12, 1, 1, hidden) // LFO2-Depth, -Rate
                                  .set (8, 8, 1, 1, hidden)
                                  .set (10, 10, 0, 2, hidden) // LFO2-Shape
                                  .set (16, 30, 2, 2, hidden) // the envelopes
                                  .set (25, 25, 4, 4, hidden)
                                  .set (33, 40, 1, 4, hidden); // chorus and delay
} // namespace

// The rules pointer carries no dimensions, so ruleRows and ruleColumns must repeat the template
// arguments of the table; a wrong column count would make ruleFor read another pair's cell. For
// example, Velo (4) to AEG-Depth (24) reads cell 24 * 11 + 4 = 268, which holds 2, and the entry
// is listed but disabled.
const TwinSynthModPanel::Descriptor TwinSynthModPanel::zarnel8{ .sources = zarnelSources,
                                                                .numSources = (int) std::size (zarnelSources),
                                                                .destinations = zarnelDestinations,
                                                                .numDestinations = (int) std::size (zarnelDestinations),
                                                                .rules = zarnelRules.cells.data(),
                                                                .ruleRows = 53,
                                                                .ruleColumns = 11,
                                                                .bipolarMaximum = 63 };
// As an example of the runs together, source LFO-2 (1) loses the three LFO1 rows 7, 10 and 13, its
// own rows 8, 11 and 14, and the FX rows 36 to 54. That hides 25 of the 56 destinations and leaves
// 31, "-" among them. LFO-1 keeps the FX, because that run starts at source 1.
const TwinSynthModPanel::Descriptor TwinSynthModPanel::ostral8{ .sources = ostralSources,
                                                                .numSources = (int) std::size (ostralSources),
                                                                .destinations = ostralDestinations,
                                                                .numDestinations = (int) std::size (ostralDestinations),
                                                                .rules = ostralRules.cells.data(),
                                                                .ruleRows = 56,
                                                                .ruleColumns = 12,
                                                                .bipolarMaximum = 63 };
// This table holds no 2, so no entry is greyed and a reported pair never brings up presetText.
// Source MEG (2) shows how far the runs reach: rows 7, 9, 10, 11, 13 and 31, the envelope rows 16
// to 30 and the effect rows 33 to 40 are hidden, which leaves 13 of 42 destinations. The bipolar
// maximum of 64 lets Note and AftT to Cutoff use all of 0 to 127 once 63 is added.
const TwinSynthModPanel::Descriptor TwinSynthModPanel::ostral5{ .sources = ostral5Sources,
                                                                .numSources = (int) std::size (ostral5Sources),
                                                                .destinations = ostral5Destinations,
                                                                .numDestinations = (int) std::size (ostral5Destinations),
                                                                .rules = ostral5Rules.cells.data(),
                                                                .ruleRows = 42,
                                                                .ruleColumns = 11,
                                                                .bipolarMaximum = 64 };
