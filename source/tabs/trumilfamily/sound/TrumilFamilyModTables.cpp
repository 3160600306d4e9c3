// The destinations of the two modulation matrices, in the order their boxes list them.

#include "TrumilFamilyModPage.h"

namespace TrumilFamily::ModPages
{
namespace
{
// Trumil: by source number (LFO1 0, LFO2 1, MOD-EG 2, NOTE 3, VELO 4).
constexpr juce::uint8 lfo1 = 1 << 0, lfo2 = 1 << 1, modEg = 1 << 2, note = 1 << 3, velo = 1 << 4;
constexpr juce::uint8 slowSources = lfo2 | modEg | note | velo;

constexpr ModDestination trumilDestinations[] = {
    { "-", 37, 0 },
    { "CUTOFF", 12, modEg },
    { "RESO", 13, 0 },
    { "MORPH", 14, 0 },
    { "WAVE 1", 0, 0 },
    { "WAVE 2", 1, 0 },
    { "OSC MIX", 2, 0 },
    { "OSC 1 TUNE", 36, 0 },
    { "OSC 2 TUNE", 4, 0 },
    { "GLOBAL TUNE", 3, 0 },
    { "FM", 5, 0 },
    { "SPREAD", 34, 0 },
    { "GLIDE", 35, 0 },
    { "LFO1 RATE", 6, slowSources },
    { "LFO1 SHAPE", 8, slowSources },
    { "LFO1 DEPTH", 10, lfo1 | slowSources },
    { "LFO2 RATE", 7, 0 },
    { "LFO2 SHAPE", 9, lfo2 },
    { "LFO2 DEPTH", 11, lfo2 },
    { "FEG DEPTH", 15, 0 },
    { "FEG ATTACK", 16, modEg },
    { "FEG DECAY", 17, modEg },
    { "FEG SUSTAIN", 18, modEg },
    { "FEG RELEASE", 19, modEg },
    { "AEG DEPTH", 24, 0 },
    { "AEG ATTACK", 20, modEg },
    { "AEG DECAY", 21, modEg },
    { "AEG SUSTAIN", 22, modEg },
    { "AEG RELEASE", 23, modEg },
    { "MEG DEPTH", 33, modEg },
    { "MEG ATTACK", 25, modEg },
    { "MEG DECAY", 26, modEg },
    { "MEG SUSTAIN", 27, modEg },
    { "MEG RELEASE", 28, modEg },
    { "DISTORT", 29, 0 },
    { "DELAY", 30, slowSources },
    { "TIME", 32, slowSources },
    { "FEEDBACK", 31, slowSources },
};
static_assert (std::size (trumilDestinations) == 38);

// WS2: by slot (slot 1 is LFO1's, 2 LFO2's, 3 the modulation envelope's).
constexpr juce::uint8 slot1 = 1 << 0, slot2 = 1 << 1, slot3 = 1 << 2;

constexpr ModDestination ws2Destinations[] = {
    { "-", 36, 0 },
    { "CUTOFF", 10, slot3 },
    { "RESO", 11, 0 },
    { "MORPH", 12, 0 },
    { "WAVE 1", 0, 0 },
    { "WAVE 2", 1, 0 },
    { "OSC MIX", 2, 0 },
    { "OSC 2 TUNE", 4, 0 },
    { "GLOBAL TUNE", 3, 0 },
    { "OSCMOD", 5, 0 },
    { "SPREAD", 31, 0 },
    { "GLIDE", 32, slot3 },
    { "LFO1 RATE", 6, slot1 },
    { "LFO1 SHAPE", 8, slot1 },
    { "LFO2 RATE", 7, slot2 },
    { "LFO2 SHAPE", 9, slot2 },
    { "FEG DEPTH", 13, 0 },
    { "FEG ATTACK", 14, slot3 },
    { "FEG DECAY", 15, slot3 },
    { "FEG SUSTAIN", 16, slot3 },
    { "FEG RELEASE", 17, slot3 },
    { "AEG DEPTH", 22, slot3 },
    { "AEG ATTACK", 18, slot3 },
    { "AEG DECAY", 19, slot3 },
    { "AEG SUSTAIN", 20, slot3 },
    { "AEG RELEASE", 21, slot3 },
    { "MEG ATTACK", 23, slot3 },
    { "MEG DECAY", 24, slot3 },
    { "MEG SUSTAIN", 25, slot3 },
    { "MEG RELEASE", 26, slot3 },
    { "DISTORT", 27, 0 },
    { "DELAY", 28, 0 },
    { "TIME", 30, 0 },
    { "FEEDBACK", 29, 0 },
    { "LFO1 DEPTH", 33, slot1 },
    { "LFO2 DEPTH", 34, slot2 },
    { "MEG DEPTH", 35, slot3 },
};
static_assert (std::size (ws2Destinations) == 37);
} // namespace

const ModPageData trumil{ .destinations = trumilDestinations,
                          .noDestination = 37,
                          .slotLabelPrefix = "SLOT ",
                          .editableSources = true,
                          .overlayToggles = true };
const ModPageData ws2{ .destinations = ws2Destinations,
                       .noDestination = 36,
                       .slotLabelPrefix = "",
                       .editableSources = false,
                       .overlayToggles = false };
} // namespace TrumilFamily::ModPages
