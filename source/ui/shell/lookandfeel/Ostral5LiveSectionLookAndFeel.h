#pragma once

#include "ui/shell/lookandfeel/LiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/OstralLookAndFeel.h"

/** The Ostral5 live page's style: its labels edit in "Ostral5Font". */
class Ostral5LiveSectionLookAndFeel : public LiveSectionLookAndFeel<OstralLookAndFeel>
{
public:
    Ostral5LiveSectionLookAndFeel() : LiveSectionLookAndFeel ("Ostral5Font") {}
};
