// The live pages of the three tabs as data.

#include "TwinSynthLivePanel.h"

namespace
{
// The Ostral5's one arpeggiator list, in its own spelling.
constexpr const char* ostral5Modes[] = { "FWD", "BACK", "PEND", "SHUF", "RAND", "N-FWD", "N-BACK", "N-PEND" };
} // namespace

// clang-format off
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::zarnel8{ "3.0", nullptr, 0, false, true, 16, 0, 64 };
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::ostral8{ "2.0", nullptr, 0, false, true, 15, 8, 64 };
const TwinSynthLivePanel::Descriptor TwinSynthLivePanel::ostral5{
    nullptr, ostral5Modes, (int) std::size (ostral5Modes), true, false, 15, 8, 127 };
// clang-format on
