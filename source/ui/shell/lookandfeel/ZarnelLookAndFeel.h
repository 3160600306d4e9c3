#pragma once

#include "ui/shell/lookandfeel/ZarnelFamilyLookAndFeel.h"

/** The Zarnel8 tab's style: blue-grey surfaces with warm off-white text. One shared instance
    lives in the layout service. */
class ZarnelLookAndFeel : public ZarnelFamilyLookAndFeel
{
public:
    ZarnelLookAndFeel() : ZarnelFamilyLookAndFeel (Variant::zarnel) {}
};
