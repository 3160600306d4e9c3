#pragma once

#include "ui/shell/lookandfeel/ZarnelFamilyLookAndFeel.h"

/** The Ostral8 and Ostral5 tabs' style: deep blues with a light text colour. One shared
    instance lives in the layout service. */
class OstralLookAndFeel : public ZarnelFamilyLookAndFeel
{
public:
    OstralLookAndFeel() : ZarnelFamilyLookAndFeel (Variant::ostral) {}
};
