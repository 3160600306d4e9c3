#include "TwinSynthPlaceholderPanel.h"
#include "tabs/frame/PlaceholderPage.h"
#include "ui/shell/WexenAppLayoutHelper.h"

TwinSynthPlaceholderPanel::TwinSynthPlaceholderPanel (const juce::String& title, bool withCompanion,
                                                      WexenAppLayoutHelper& layoutService)
    : layout (layoutService)
{
    setName (title);
    // Mouse clicks fall through to whatever lies behind the panel.
    setInterceptsMouseClicks (false, false);
    // Passing false stops the nesting after one companion.
    if (withCompanion)
        companion = std::make_unique<TwinSynthPlaceholderPanel> (title + " Settings", false, layout);
}

TwinSynthPlaceholderPanel::~TwinSynthPlaceholderPanel() = default;

std::unique_ptr<TwinSynthPanel> TwinSynthPlaceholderPanel::makeWithCompanion (const TwinSynth::PanelContext& context)
{
    return std::make_unique<TwinSynthPlaceholderPanel> (TwinSynth::slotTitle (TwinSynth::PanelSlot::joystick), true,
                                                        context.layout);
}

void TwinSynthPlaceholderPanel::paint (juce::Graphics& g)
{
    // The font is read at each paint, so the layout helper must outlive the panel.
    PlaceholderPage::paintPlaceholder (*this, g, layout.sharedFont);
}
