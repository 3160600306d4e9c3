/*
 * Draws a framed title and logs each incoming message under a stamp from one file-wide counter,
 * while mouse clicks pass through to whatever lies behind.
 */
#include "TrumilPlaceholderPage.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
constexpr juce::uint32 pageBackground = 0xFF373737, frameColour = 0xFF474747;
int nextStamp = 0;
} // namespace

TrumilPlaceholderPage::TrumilPlaceholderPage (const juce::String& title)
{
    setName (title);
    setInterceptsMouseClicks (false, false);
}

TrumilPlaceholderPage::~TrumilPlaceholderPage() = default;

void TrumilPlaceholderPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    // The oldest entry makes room first, so the log never exceeds 512: message 513 pushes out
    // message 1.
    if (received.size() >= maxKept)
        received.remove (0);
    received.add ({ nextStamp++, message, numBytes });
}

void TrumilPlaceholderPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageBackground));
    g.setColour (juce::Colour (frameColour));
    g.drawRect (getLocalBounds(), 1);

    // 12% of the height, held between 8 and 28: a height of 100 gives 12, one of 300 gives 28.
    g.setFont (juce::Font (juce::jlimit (8.0f, 28.0f, (float) getHeight() * 0.12f)));
    g.setColour (juce::Colours::white.withAlpha (0.5f));
    g.drawFittedText (getName().toUpperCase(), getLocalBounds().reduced (4), juce::Justification::centred, 2);
}
