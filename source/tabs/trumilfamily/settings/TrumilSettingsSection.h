#pragma once

#include "TrumilFamilySettingsPage.h"

/** The Trumil's settings page: its rows in pages of a grid, PAGE 1 to PAGE 3. */
class TrumilSettingsSection : public TrumilFamilySettingsPage
{
public:
    explicit TrumilSettingsSection (const TrumilFamily::PageContext& context)
        : TrumilFamilySettingsPage (context, TrumilFamilySettings::trumil)
    {
    }
};
