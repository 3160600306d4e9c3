#include "WexenSynthLiveSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthSection.h"

WexenSynthLiveSection::WexenSynthLiveSection (WexenSynthSection& owner, WexenSynthPresetSection& librarian, int index)
    : tab (owner),
      presetSection (librarian),
      deviceIndex (index)
{
    editorImage = WexenSynthPage::embeddedImage ("editorIcon_png");
    // The picture is the word itself: no caption under it.
    editorButton = std::make_unique<WexenImageTextButton> (juce::String(), editorImage);
    editorButton->setName ("EDITOR");
    addAndMakeVisible (*editorButton);
    editorButton->setClickingTogglesState (false);
    editorButton->addListener (this);
}

WexenSynthLiveSection::~WexenSynthLiveSection() = default;

void WexenSynthLiveSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (WexenSynthPage::pageColour));
}

void WexenSynthLiveSection::resized()
{
    // One cell of an eight-by-five grid at the page's right edge.
    const int cellW = getWidth() / 8, cellH = getHeight() / 5;
    editorButton->setBounds (getWidth() - cellW, 0, cellW, cellH);
}

void WexenSynthLiveSection::buttonClicked (juce::Button* button)
{
    if (button == editorButton.get())
        tab.leaveLivePage();
}
