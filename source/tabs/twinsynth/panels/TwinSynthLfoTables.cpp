// The LFO panels of the three tabs as data: controllers, synchronisation, rate texts and layouts.

#include "TwinSynthLfoPanel.h"

namespace
{
using Region = TwinSynthLfoPanel::RateRegion;
using Shape = TwinSynthLfoPanel::ShapeControl;

// Runs from the shortest division to the longest, to be counted up from a region's first position.
// LFO-1 gives each name 8 positions and LFO-2 gives each 4, so the order and the count of 16
// matter to both.
constexpr const char* zarnelDivisions[] = { "1/64", "1/32T", "1/32", "1/16T", "1/16", "1/8T", "1/8", "1/4T",
                                            "1/4", "1/2T", "1/2", "1T", "1 Bar", "2T", "2 Bar", "4 Bar" };
// The regions below state numNames as a plain 16, while the array takes its size from its strings.
// Dropping or adding a name therefore stops the build here instead of leaving a count that no
// longer matches the table.
static_assert (std::size (zarnelDivisions) == 16);

// Runs from the highest ratio to the lowest, for the synchronised half, where a higher position
// sends a lower value. With 4 positions per name, positions 20 to 23 fall on index 5, "Root".
constexpr const char* frequencyRatios[] = { "f*2.5", "f*2", "f*1.5", "4f/3", "5f/4", "Root", "3f/4", "f/2",
                                            "3f/8", "f/4", "3f/16", "f/8", "f/16", "f/32", "f/64", "f/128" };
// The exact mirror of frequencyRatios: entry i here equals entry 15 - i there. The free half sends
// rising values, so the mirror gives a controller value the same name on both halves. Value 100 is
// position 27 when synchronised (27 / 4 = 6, "3f/4") and position 228 when free ((228 - 192) / 4 =
// 9, also "3f/4"). An edit to one table needs the mirrored edit in the other.
constexpr const char* frequencyRatiosUp[] = { "f/128", "f/64", "f/32", "f/16", "f/8", "3f/16", "f/4", "3f/8",
                                              "f/2", "3f/4", "Root", "5f/4", "4f/3", "f*1.5", "f*2", "f*2.5" };
// Both tables need 16 names, because 16 names of 4 positions fill the 64 positions of their
// regions exactly.
static_assert (std::size (frequencyRatios) == 16 && std::size (frequencyRatiosUp) == 16);

// The twenty divisions of the newer firmware, from the longest.
constexpr const char* zarnelDivisions20[] = { "4 Bar", "2 Bar", "2T", "1 Bar", "1/2D", "1T", "1/2",
                                              "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8", "1/16D",
                                              "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
// Matches zarnelDivisions20 entry for entry, and only the first two are spelled differently ("4
// Bars", "2 bars"). Longest first suits counting down: position 127, which sends 0, takes index 0,
// and the index grows with the value sent.
constexpr const char* ostralDivisions20[] = { "4 Bars", "2 bars", "2T", "1 Bar", "1/2D", "1T", "1/2",
                                              "1/4D", "1/2T", "1/4", "1/8D", "1/4T", "1/8", "1/16D",
                                              "1/8T", "1/16", "1/16T", "1/32", "1/32T", "1/64" };
// Three regions below state 20 as their numNames by hand, so a table of any other length must not
// compile.
static_assert (std::size (zarnelDivisions20) == 20 && std::size (ostralDivisions20) == 20);

// The whole free half without names: the text is the number p - 128, which is also the value sent,
// so position 128 shows 0 and position 255 shows 127. With names null, numNames and perName have
// nothing to select. The region is copied into the tables of Zarnel LFO-1 and of the Ostral
// models, so a change here reaches both.
constexpr Region freeRate{ .first = 128, .last = 255, .caption = "Rate", .names = nullptr, .numNames = 0, .perName = 1, .countDown = false };

// The two regions meet at 127 and 128 and leave no position without a text. In the lower one 16
// names of 8 positions fill 128 exactly, so position 64 gives 64 / 8 = 8, "1/4", and position 127
// gives index 15, "4 Bar".
constexpr Region zarnelLfo1Rate[] = {
    { .first = 0, .last = 127, .caption = "Clock-Div", .names = zarnelDivisions, .numNames = 16, .perName = 8, .countDown = false },
    freeRate,
};
// Both halves are split again by the value sent. Values 64 to 127 carry frequency ratios, at
// positions 0 to 63 when synchronised and 192 to 255 when free. Values 0 to 63 are clock divisions
// at positions 64 to 127 and plain numbers at 128 to 191. The free numbers therefore stop at 63
// (position 191), and position 192, which sends 64, reads "f/128". The four runs must stay
// adjacent to cover 0 to 255.
constexpr Region zarnelLfo2Rate[] = {
    { .first = 0, .last = 63, .caption = "Freq-Div", .names = frequencyRatios, .numNames = 16, .perName = 4, .countDown = false },
    { .first = 64, .last = 127, .caption = "Clock-Div", .names = zarnelDivisions, .numNames = 16, .perName = 4, .countDown = false },
    { .first = 128, .last = 191, .caption = "Rate", .names = nullptr, .numNames = 0, .perName = 1, .countDown = false },
    { .first = 192, .last = 255, .caption = "Freq-Div", .names = frequencyRatiosUp, .numNames = 16, .perName = 4, .countDown = false },
};
// Counts down from 127, so the index is (127 - p) / 6. Position 64 gives 63 / 6 = 10, "1/8D",
// where the older table says "1/4". Twenty names of 6 positions cover only 120 of the 128, so
// positions 0 to 7 would reach index 20 or 21 and are held at the last name, "1/64". The free half
// is not listed and keeps its text.
constexpr Region zarnelLfo1Relabel[] = { { .first = 0, .last = 127, .caption = "Clock-Div", .names = zarnelDivisions20, .numNames = 20, .perName = 6, .countDown = true } };
// The divisions have only half the span here, so each name gets 3 positions: position 100 gives 27
// / 3 = 9, "1/4". Twenty names take 60 of the 64 positions, and 64 to 67 stay at "1/64". Starting
// at 64 leaves the frequency ratios below it untouched, as are the regions from 128 up.
constexpr Region zarnelLfo2Relabel[] = { { .first = 64, .last = 127, .caption = "Clock-Div", .names = zarnelDivisions20, .numNames = 20, .perName = 3, .countDown = true } };

// Shared by all five Ostral descriptors, so an edit changes every one of them. The twenty
// divisions apply at once, without a firmware gate. Position 100 sends 27 and gives 27 / 6 = 4,
// "1/2D"; positions 0 to 7 are held at "1/64".
constexpr Region ostralRate[] = {
    { .first = 0, .last = 127, .caption = "Clock-Div", .names = ostralDivisions20, .numNames = 20, .perName = 6, .countDown = true },
    freeRate,
};
} // namespace

// With syncBit -1, controller 52 belongs to this LFO alone and carries 127 or 0, under the same
// sender code as its other controls. The same number on the Ostral models carries the shared set
// instead. The panel keeps a reference to its descriptor, and the descriptor points into the
// tables above, so all of them need static storage. numRateRegions follows its array, but
// numRelabelRegions is a hand-written 1 and must be changed along with the relabel array.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::zarnelLfo1{ .title = "LFO-1",
                                                                   .senderCode = 2,
                                                                   .shapeCc = 39,
                                                                   .rateCc = 36,
                                                                   .depthCc = 37,
                                                                   .modeCc = 56,
                                                                   .syncCc = 52,
                                                                   .syncBit = -1,
                                                                   .syncSenderCode = 2,
                                                                   .depthMaximum = 63,
                                                                   .shape = Shape::zarnel,
                                                                   .modeButtons = true,
                                                                   .rateRegions = zarnelLfo1Rate,
                                                                   .numRateRegions = (int) std::size (zarnelLfo1Rate),
                                                                   .relabelVersion = "2.4",
                                                                   .relabelRegions = zarnelLfo1Relabel,
                                                                   .numRelabelRegions = 1,
                                                                   .wideRows = 0,
                                                                   .compactTitleColumns = 14 };
// Has its own synchronisation controller, 54, so switching this LFO leaves LFO-1's controller 52
// alone. From firmware 2.4 on, only the clock divisions at positions 64 to 127 change their texts;
// the other three regions stay in force.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::zarnelLfo2{ .title = "LFO-2",
                                                                   .senderCode = 4,
                                                                   .shapeCc = 50,
                                                                   .rateCc = 47,
                                                                   .depthCc = 48,
                                                                   .modeCc = 57,
                                                                   .syncCc = 54,
                                                                   .syncBit = -1,
                                                                   .syncSenderCode = 4,
                                                                   .depthMaximum = 63,
                                                                   .shape = Shape::zarnel,
                                                                   .modeButtons = true,
                                                                   .rateRegions = zarnelLfo2Rate,
                                                                   .numRateRegions = (int) std::size (zarnelLfo2Rate),
                                                                   .relabelVersion = "2.4",
                                                                   .relabelRegions = zarnelLfo2Relabel,
                                                                   .numRelabelRegions = 1,
                                                                   .wideRows = 0,
                                                                   .compactTitleColumns = 16 };

// The shape, rate, depth and mode controllers are those of Zarnel LFO-1, but synchronisation is
// bit 0 of the set all the tab's LFOs share. That set goes out under sender code 0, not under the
// LFO's own code. With LFO-1 and LFO-3 synchronised, bits 0 and 2 are set and the set is 5.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo1{ .title = "LFO-1",
                                                                   .senderCode = 0x2,
                                                                   .shapeCc = 39,
                                                                   .rateCc = 36,
                                                                   .depthCc = 37,
                                                                   .modeCc = 56,
                                                                   .syncCc = 52,
                                                                   .syncBit = 0,
                                                                   .syncSenderCode = 0,
                                                                   .depthMaximum = 63,
                                                                   .shape = Shape::ostral8,
                                                                   .modeButtons = false,
                                                                   .rateRegions = ostralRate,
                                                                   .numRateRegions = (int) std::size (ostralRate),
                                                                   .relabelVersion = nullptr,
                                                                   .relabelRegions = nullptr,
                                                                   .numRelabelRegions = 0,
                                                                   .wideRows = 12,
                                                                   .compactTitleColumns = 16 };
// Bit 1 of the same set. The LFOs of one tab must keep different bits, since two with the same bit
// would switch each other's synchronisation.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo2{ .title = "LFO-2",
                                                                   .senderCode = 0x4,
                                                                   .shapeCc = 50,
                                                                   .rateCc = 47,
                                                                   .depthCc = 48,
                                                                   .modeCc = 57,
                                                                   .syncCc = 52,
                                                                   .syncBit = 1,
                                                                   .syncSenderCode = 0,
                                                                   .depthMaximum = 63,
                                                                   .shape = Shape::ostral8,
                                                                   .modeButtons = false,
                                                                   .rateRegions = ostralRate,
                                                                   .numRateRegions = (int) std::size (ostralRate),
                                                                   .relabelVersion = nullptr,
                                                                   .relabelRegions = nullptr,
                                                                   .numRelabelRegions = 0,
                                                                   .wideRows = 6,
                                                                   .compactTitleColumns = 16 };
// Bit 2 is the highest in use, so the set ranges from 0 to 7. The trigger mode is on controller 54
// here, which is the synchronisation of Zarnel LFO-2, so a controller number has a meaning only
// together with its model.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostralLfo3{ .title = "LFO-3",
                                                                   .senderCode = 0x4,
                                                                   .shapeCc = 21,
                                                                   .rateCc = 3,
                                                                   .depthCc = 13,
                                                                   .modeCc = 54,
                                                                   .syncCc = 52,
                                                                   .syncBit = 2,
                                                                   .syncSenderCode = 0,
                                                                   .depthMaximum = 63,
                                                                   .shape = Shape::ostral8,
                                                                   .modeButtons = false,
                                                                   .rateRegions = ostralRate,
                                                                   .numRateRegions = (int) std::size (ostralRate),
                                                                   .relabelVersion = nullptr,
                                                                   .relabelRegions = nullptr,
                                                                   .numRelabelRegions = 0,
                                                                   .wideRows = 6,
                                                                   .compactTitleColumns = 16 };

// Differs from the Ostral8's LFO-1 only in the wave control and in the depth, which reaches 64
// instead of 63. A change to the controllers, rate texts or layout that concerns both models has
// to be made in both descriptors.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostral5Lfo1{ .title = "LFO-1",
                                                                    .senderCode = 0x2,
                                                                    .shapeCc = 39,
                                                                    .rateCc = 36,
                                                                    .depthCc = 37,
                                                                    .modeCc = 56,
                                                                    .syncCc = 52,
                                                                    .syncBit = 0,
                                                                    .syncSenderCode = 0,
                                                                    .depthMaximum = 64,
                                                                    .shape = Shape::ostral5,
                                                                    .modeButtons = false,
                                                                    .rateRegions = ostralRate,
                                                                    .numRateRegions = (int) std::size (ostralRate),
                                                                    .relabelVersion = nullptr,
                                                                    .relabelRegions = nullptr,
                                                                    .numRelabelRegions = 0,
                                                                    .wideRows = 12,
                                                                    .compactTitleColumns = 16 };
// Stands to the Ostral8's LFO-2 as the descriptor above does to its LFO-1: only the depth maximum
// and the wave control differ. This tab has just two LFOs, so its set uses bits 0 and 1 and ranges
// from 0 to 3.
const TwinSynthLfoPanel::Descriptor TwinSynthLfoPanel::ostral5Lfo2{ .title = "LFO-2",
                                                                    .senderCode = 0x4,
                                                                    .shapeCc = 50,
                                                                    .rateCc = 47,
                                                                    .depthCc = 48,
                                                                    .modeCc = 57,
                                                                    .syncCc = 52,
                                                                    .syncBit = 1,
                                                                    .syncSenderCode = 0,
                                                                    .depthMaximum = 64,
                                                                    .shape = Shape::ostral5,
                                                                    .modeButtons = false,
                                                                    .rateRegions = ostralRate,
                                                                    .numRateRegions = (int) std::size (ostralRate),
                                                                    .relabelVersion = nullptr,
                                                                    .relabelRegions = nullptr,
                                                                    .numRelabelRegions = 0,
                                                                    .wideRows = 6,
                                                                    .compactTitleColumns = 16 };
