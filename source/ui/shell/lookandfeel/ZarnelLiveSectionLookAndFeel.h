#pragma once

#include "ui/shell/lookandfeel/LiveSectionLookAndFeel.h"
#include "ui/shell/lookandfeel/ZarnelLookAndFeel.h"

/** The Zarnel8 live page's style: its labels edit in "ZarnelFont". */
class ZarnelLiveSectionLookAndFeel : public LiveSectionLookAndFeel<ZarnelLookAndFeel>
{
public:
    ZarnelLiveSectionLookAndFeel() : LiveSectionLookAndFeel ("ZarnelFont") {}
};
