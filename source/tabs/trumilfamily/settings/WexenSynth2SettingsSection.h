#pragma once

#include "TrumilFamilySettingsPage.h"

/** The WS2's settings page: its rows in a scrolling view; BREATH needs firmware 1.4. */
class WexenSynth2SettingsSection : public TrumilFamilySettingsPage
{
public:
    explicit WexenSynth2SettingsSection (const TrumilFamily::PageContext& context)
        : TrumilFamilySettingsPage (context, TrumilFamilySettings::ws2)
    {
    }
};
