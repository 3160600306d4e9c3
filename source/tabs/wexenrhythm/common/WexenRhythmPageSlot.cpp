/*
 * Stands in for a page in one of two forms: a bare one with no face, and one that owns a
 * placeholder face, which resized() lays over contentArea() in the wide or compact measure the
 * link reports.
 */
#include "WexenRhythmPageSlot.h"
#include "RhythmUnits.h"

WexenRhythmPageSlot::WexenRhythmPageSlot (const juce::String& name)
{
    setName (name);
    setInterceptsMouseClicks (false, true);
}

WexenRhythmPageSlot::WexenRhythmPageSlot (const juce::String& name, const WexenRhythmPageLink& pageLink,
                                          WexenAppLayoutHelper& layout)
    : link (&pageLink),
      face (std::make_unique<PlaceholderPage> (name, layout))
{
    setName (name);
    addAndMakeVisible (*face);
}

void WexenRhythmPageSlot::resized()
{
    // The bare form has neither face nor link, so this test also keeps the null link from being
    // dereferenced.
    if (face != nullptr)
        face->setBounds (contentArea (getLocalBounds(), link->isCompactLayout()));
}

juce::Rectangle<int> WexenRhythmPageSlot::contentArea (juce::Rectangle<int> page, bool compact) noexcept
{
    const auto units = RhythmUnits::forPage (page, compact);
    return compact ? units.cells (0.0f, 4.0f, RhythmUnits::compactColumns, 26.0f)
                   : units.cellsToBottom (1.0f, 8.0f, RhythmUnits::wideColumns);
}
