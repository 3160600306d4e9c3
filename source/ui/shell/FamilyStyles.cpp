#include "FamilyStyles.h"
#include "WexenAppLayoutHelper.h"
#include "core/SysExHeader.h"
#include "lookandfeel/WexenLookAndFeel.h"
#include "lookandfeel/WexenRhythmLookAndFeel.h"
#include "core/FindRow.h"

namespace FamilyStyles
{
namespace
{
using L = LookAndFeelSource;

// clang-format off
constexpr Style styles[] = {
    { DeviceModel::zarnel8,        L::sharedZarnel,      "ZarnelFont", nullptr,          0xFF5D7080, true,  Icon::keyboard },
    { DeviceModel::ostral8,        L::sharedOstral,      "OstralFont", nullptr,          0xFF205A8D, true,  Icon::keyboard },
    { DeviceModel::ostral5,        L::sharedOstral,      "Ostral5Font", nullptr,         0xFF205A8D, true,  Icon::keyboard },
    { DeviceModel::wexenSynth,     L::ownWexen,          "WexenFont",  "WEXENsynth",     0xFF04283D, false, Icon::keyboard },
    { DeviceModel::wexenSequencer, L::none,              "WexenFont",  "SEQ",            0,          false, Icon::notes },
    { DeviceModel::wexenRhythm,    L::ownWexenRhythm,    "WexenFont",  "WEXENrhythm",    0xFFF47B20, false, Icon::drum },
    { DeviceModel::ws2,            L::sharedWexenSynth2, "TrumilFont", "WEXENsynth 2.0", 0xFF1B8CCC, false, Icon::keyboard },
    { DeviceModel::trumil,         L::sharedTrumil,      "TrumilFont", "TRUMILsynth",    0xFF373737, false, Icon::keyboard },
};
// clang-format on

static_assert (std::size (styles) == 8, "one style per model code");
} // namespace

const Style* find (int modelCode) noexcept
{
    return findRow (styles, modelCode);
}

std::unique_ptr<juce::LookAndFeel> makeOwnLookAndFeel (int modelCode)
{
    const auto* style = find (modelCode);
    if (style == nullptr)
        return {};

    switch (style->lookAndFeel)
    {
        case L::ownWexen: return std::make_unique<WexenLookAndFeel>();
        case L::ownWexenRhythm: return std::make_unique<WexenRhythmLookAndFeel>();
        default: return {};
    }
}

juce::LookAndFeel* sharedLookAndFeel (int modelCode)
{
    const auto* style = find (modelCode);
    if (style == nullptr)
        return nullptr;

    auto* service = WexenAppLayoutHelper::getInstance();
    switch (style->lookAndFeel)
    {
        case L::sharedZarnel: return &service->zarnelLookAndFeel;
        case L::sharedOstral: return &service->ostralLookAndFeel;
        case L::sharedWexenSynth2: return &service->wexenSynth2LookAndFeel;
        case L::sharedTrumil: return &service->trumilLookAndFeel;
        default: return nullptr;
    }
}

const char* fontName (int modelCode) noexcept
{
    const auto* style = find (modelCode);
    return style != nullptr ? style->fontName : "WexenFont";
}
} // namespace FamilyStyles
