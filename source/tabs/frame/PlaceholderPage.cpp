/*
 * Paints a page that shows only its own name on the family colours; the painter is static and
 * works on any component.
 */
#include "PlaceholderPage.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

PlaceholderPage::PlaceholderPage (const juce::String& title, WexenAppLayoutHelper& layoutService)
    : layout (layoutService)
{
    setName (title);
    // Clicks fall through to whatever lies behind the page.
    setInterceptsMouseClicks (false, false);
}

void PlaceholderPage::paint (juce::Graphics& g)
{
    paintPlaceholder (*this, g, layout.sharedFont);
}

// The font is taken by value, so setting its height leaves the caller's font alone.
void PlaceholderPage::paintPlaceholder (juce::Component& page, juce::Graphics& g, juce::Font font)
{
    using WexenColourIds::family;
    g.fillAll (page.findColour (family (0x10)));
    g.setColour (page.findColour (family (0x09)));
    g.drawRect (page.getLocalBounds(), 1);

    // A page 200 pixels high gets 24; one 50 high would get 6 and is held at 8.
    font.setHeight (juce::jlimit (8.0f, 40.0f, (float) page.getHeight() * 0.12f));
    g.setFont (font);
    g.setColour (page.findColour (juce::Label::textColourId).withMultipliedAlpha (0.6f));
    g.drawFittedText (page.getName().toUpperCase(), page.getLocalBounds().reduced (4), juce::Justification::centred, 2);
}
