// The live pages of the three tabs as data.

#include "TwinSynthLivePanel.h"

namespace
{
// The Ostral5's one arpeggiator list, in its own spelling.
constexpr const char* ostral5Modes[] = { "FWD", "BACK", "PEND", "SHUF", "RAND", "N-FWD", "N-BACK", "N-PEND" };
} // namespace

// Index 3 sends 3 x 16 + 0 = 48, and the eight octave positions cover 0 to 112. The fixed-list
// fields are read only when the version is null, so they stay empty here.
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::zarnel8{ .longModeListVersion = "3.0",
                                                                  .fixedModeNames = nullptr,
                                                                  .numFixedModeNames = 0,
                                                                  .directionKeepsReportedMode = false,
                                                                  .hasChordInvert = true,
                                                                  .octaveStep = 16,
                                                                  .octaveOffset = 0,
                                                                  .onThreshold = 64 };
// The offset puts each octave inside its step: positions 0 to 7 send 8, 23 and so on up to 113,
// and a reported 113 reads back as 113 / 127 x 8 = 7.1, index 7.
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::ostral8{ .longModeListVersion = "2.0",
                                                                  .fixedModeNames = nullptr,
                                                                  .numFixedModeNames = 0,
                                                                  .directionKeepsReportedMode = false,
                                                                  .hasChordInvert = true,
                                                                  .octaveStep = 15,
                                                                  .octaveOffset = 8,
                                                                  .onThreshold = 64 };
// The null version makes setVersion do nothing and setDirectionList use the names above; eight
// names in four ranges give 32 selector positions. Without chord invert the slider stays hidden
// and its NRPN is ignored. With a threshold of 127, a reported sustain or latch value of 126 still
// reads as off. The count is taken from the array, so a name added there extends the selector too.
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::ostral5{ .longModeListVersion = nullptr,
                                                                  .fixedModeNames = ostral5Modes,
                                                                  .numFixedModeNames = (int) std::size (ostral5Modes),
                                                                  .directionKeepsReportedMode = true,
                                                                  .hasChordInvert = false,
                                                                  .octaveStep = 15,
                                                                  .octaveOffset = 8,
                                                                  .onThreshold = 127 };
