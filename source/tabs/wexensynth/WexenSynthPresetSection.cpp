#include "WexenSynthPresetSection.h"

WexenSynthPresetSection::WexenSynthPresetSection (WexenSynthSection& owner, int index)
    : tab (owner),
      deviceIndex (index)
{
    setInterceptsMouseClicks (false, true);
}

WexenSynthPresetSection::~WexenSynthPresetSection() = default;
