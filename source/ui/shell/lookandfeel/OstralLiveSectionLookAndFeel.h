#pragma once

#include "ui/shell/lookandfeel/LiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"

/** The Ostral8 live page's style: its labels edit in "OstralFont". */
class OstralLiveSectionLookAndFeel : public LiveSectionLookAndFeel<OstralLookAndFeel>
{
public:
    OstralLiveSectionLookAndFeel() : LiveSectionLookAndFeel ("OstralFont") {}
};
