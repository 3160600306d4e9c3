// The destinations of the two modulation matrices, in the order their boxes list them.

#include "TrumilFamilyModPage.h"

namespace TrumilFamily::ModPages
{
namespace
{
// Trumil: by source number (LFO1 0, LFO2 1, MOD-EG 2, NOTE 3, VELO 4).
constexpr juce::uint8 lfo1 = 1 << 0, lfo2 = 1 << 1, modEg = 1 << 2, note = 1 << 3, velo = 1 << 4;
// The four named sources other than lfo1, 2 + 4 + 8 + 16 = 30. A row carrying just this mask has
// bit 0 clear, so of the five named sources it stays open to source 0 alone; adding lfo1, as LFO1
// DEPTH does, gives 31 and closes it to all five. Bits 5 to 7 are set in no row of this table, so
// the masks withhold nothing from sources 5 to 7.
constexpr juce::uint8 slowSources = lfo2 | modEg | note | velo;

// Row position and number are independent: CUTOFF stands in row 1 but is number 12. Moving a row
// changes where the box lists it, while changing a number changes which destination is meant on
// the wire. Each number from 0 to 37 occurs once, so a number leads back to one row. For source 2
// the bit is 4: CUTOFF has 4 & 4 set and is withheld, LFO2 SHAPE has 2 & 4 = 0 and is offered.
constexpr ModDestination trumilDestinations[] = {
    { .name = "-", .number = 37, .notOffered = 0 },
    { .name = "CUTOFF", .number = 12, .notOffered = modEg },
    { .name = "RESO", .number = 13, .notOffered = 0 },
    { .name = "MORPH", .number = 14, .notOffered = 0 },
    { .name = "WAVE 1", .number = 0, .notOffered = 0 },
    { .name = "WAVE 2", .number = 1, .notOffered = 0 },
    { .name = "OSC MIX", .number = 2, .notOffered = 0 },
    { .name = "OSC 1 TUNE", .number = 36, .notOffered = 0 },
    { .name = "OSC 2 TUNE", .number = 4, .notOffered = 0 },
    { .name = "GLOBAL TUNE", .number = 3, .notOffered = 0 },
    { .name = "FM", .number = 5, .notOffered = 0 },
    { .name = "SPREAD", .number = 34, .notOffered = 0 },
    { .name = "GLIDE", .number = 35, .notOffered = 0 },
    { .name = "LFO1 RATE", .number = 6, .notOffered = slowSources },
    { .name = "LFO1 SHAPE", .number = 8, .notOffered = slowSources },
    { .name = "LFO1 DEPTH", .number = 10, .notOffered = lfo1 | slowSources },
    { .name = "LFO2 RATE", .number = 7, .notOffered = 0 },
    { .name = "LFO2 SHAPE", .number = 9, .notOffered = lfo2 },
    { .name = "LFO2 DEPTH", .number = 11, .notOffered = lfo2 },
    { .name = "FEG DEPTH", .number = 15, .notOffered = 0 },
    { .name = "FEG ATTACK", .number = 16, .notOffered = modEg },
    { .name = "FEG DECAY", .number = 17, .notOffered = modEg },
    { .name = "FEG SUSTAIN", .number = 18, .notOffered = modEg },
    { .name = "FEG RELEASE", .number = 19, .notOffered = modEg },
    { .name = "AEG DEPTH", .number = 24, .notOffered = 0 },
    { .name = "AEG ATTACK", .number = 20, .notOffered = modEg },
    { .name = "AEG DECAY", .number = 21, .notOffered = modEg },
    { .name = "AEG SUSTAIN", .number = 22, .notOffered = modEg },
    { .name = "AEG RELEASE", .number = 23, .notOffered = modEg },
    { .name = "MEG DEPTH", .number = 33, .notOffered = modEg },
    { .name = "MEG ATTACK", .number = 25, .notOffered = modEg },
    { .name = "MEG DECAY", .number = 26, .notOffered = modEg },
    { .name = "MEG SUSTAIN", .number = 27, .notOffered = modEg },
    { .name = "MEG RELEASE", .number = 28, .notOffered = modEg },
    { .name = "DISTORT", .number = 29, .notOffered = 0 },
    { .name = "DELAY", .number = 30, .notOffered = slowSources },
    { .name = "TIME", .number = 32, .notOffered = slowSources },
    { .name = "FEEDBACK", .number = 31, .notOffered = slowSources },
};
// The "-" row and 37 destinations, matching the numbers 0 to 37. The build stops when a row is
// lost or added; a repeated number passes, so uniqueness has to be kept by hand.
static_assert (std::size (trumilDestinations) == 38);

// WS2: by slot (slot 1 is LFO1's, 2 LFO2's, 3 the modulation envelope's).
constexpr juce::uint8 slot1 = 1 << 0, slot2 = 1 << 1, slot3 = 1 << 2;

// The numbering is this model's own: CUTOFF is 10 here and 12 in the table above, so a number
// means nothing without its table. The numbers 0 to 36 occur once each. The masks count slots from
// bit 0: LFO1 RATE has mask 1, so the first slot lacks it while the second, testing bit 1, gets
// it. No row sets a bit above slot3's, so the fourth to eighth slots have the full list.
constexpr ModDestination ws2Destinations[] = {
    { .name = "-", .number = 36, .notOffered = 0 },
    { .name = "CUTOFF", .number = 10, .notOffered = slot3 },
    { .name = "RESO", .number = 11, .notOffered = 0 },
    { .name = "MORPH", .number = 12, .notOffered = 0 },
    { .name = "WAVE 1", .number = 0, .notOffered = 0 },
    { .name = "WAVE 2", .number = 1, .notOffered = 0 },
    { .name = "OSC MIX", .number = 2, .notOffered = 0 },
    { .name = "OSC 2 TUNE", .number = 4, .notOffered = 0 },
    { .name = "GLOBAL TUNE", .number = 3, .notOffered = 0 },
    { .name = "OSCMOD", .number = 5, .notOffered = 0 },
    { .name = "SPREAD", .number = 31, .notOffered = 0 },
    { .name = "GLIDE", .number = 32, .notOffered = slot3 },
    { .name = "LFO1 RATE", .number = 6, .notOffered = slot1 },
    { .name = "LFO1 SHAPE", .number = 8, .notOffered = slot1 },
    { .name = "LFO2 RATE", .number = 7, .notOffered = slot2 },
    { .name = "LFO2 SHAPE", .number = 9, .notOffered = slot2 },
    { .name = "FEG DEPTH", .number = 13, .notOffered = 0 },
    { .name = "FEG ATTACK", .number = 14, .notOffered = slot3 },
    { .name = "FEG DECAY", .number = 15, .notOffered = slot3 },
    { .name = "FEG SUSTAIN", .number = 16, .notOffered = slot3 },
    { .name = "FEG RELEASE", .number = 17, .notOffered = slot3 },
    { .name = "AEG DEPTH", .number = 22, .notOffered = slot3 },
    { .name = "AEG ATTACK", .number = 18, .notOffered = slot3 },
    { .name = "AEG DECAY", .number = 19, .notOffered = slot3 },
    { .name = "AEG SUSTAIN", .number = 20, .notOffered = slot3 },
    { .name = "AEG RELEASE", .number = 21, .notOffered = slot3 },
    { .name = "MEG ATTACK", .number = 23, .notOffered = slot3 },
    { .name = "MEG DECAY", .number = 24, .notOffered = slot3 },
    { .name = "MEG SUSTAIN", .number = 25, .notOffered = slot3 },
    { .name = "MEG RELEASE", .number = 26, .notOffered = slot3 },
    { .name = "DISTORT", .number = 27, .notOffered = 0 },
    { .name = "DELAY", .number = 28, .notOffered = 0 },
    { .name = "TIME", .number = 30, .notOffered = 0 },
    { .name = "FEEDBACK", .number = 29, .notOffered = 0 },
    { .name = "LFO1 DEPTH", .number = 33, .notOffered = slot1 },
    { .name = "LFO2 DEPTH", .number = 34, .notOffered = slot2 },
    { .name = "MEG DEPTH", .number = 35, .notOffered = slot3 },
};
// The "-" row and 36 destinations, numbers 0 to 36; a new destination needs this count raised
// along with its row.
static_assert (std::size (ws2Destinations) == 37);
} // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it the name would be local to this unit. The value of noDestination has to stay equal to the
// number of the "-" row, 37 here. Since sources are editable, the masks are read by source number.
const ModPageData trumil{ .destinations = trumilDestinations,
                          .noDestination = 37,
                          .slotLabelPrefix = "SLOT ",
                          .editableSources = true,
                          .overlayToggles = true };
// Here the "-" row is number 36, and noDestination has to follow it. With fixed sources, slot and
// source index are the same, which is what lets the table's masks be written by slot.
const ModPageData ws2{ .destinations = ws2Destinations,
                       .noDestination = 36,
                       .slotLabelPrefix = "",
                       .editableSources = false,
                       .overlayToggles = false };
} // namespace TrumilFamily::ModPages
