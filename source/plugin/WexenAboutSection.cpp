#include "WexenAboutSection.h"
#include "ui/shell/EmbeddedResources.h"

WexenAboutSection::WexenAboutSection (Window& owner, const juce::String& version, juce::AudioProcessor::WrapperType wrapper)
    : window (owner),
      wrapperType (wrapper),
      versionText (version)
{
    setLookAndFeel (&globalLookAndFeel);
    setName ("WexenAboutSection");
    // With true the listener also hears presses on nested children, so a child added later would
    // not keep a press from closing the panel.
    addMouseListener (this, true);
}

WexenAboutSection::~WexenAboutSection()
{
    // The look and feel is a member and is destroyed before the Component base, so the pointer to
    // it has to be cleared first.
    setLookAndFeel (nullptr);
}

juce::Image WexenAboutSection::loadLogo()
{
    return embeddedImage ("logo_png");
}

juce::Rectangle<int> WexenAboutSection::computePanelBounds (int width, int height)
{
    // A 1000 x 700 editor gives a 600 x 420 panel at (200, 140).
    const int panelWidth = juce::roundToInt (0.6f * (float) width);
    const int panelHeight = juce::roundToInt (0.6f * (float) height);
    return { (width - panelWidth) / 2, (height - panelHeight) / 2, panelWidth, panelHeight };
}

juce::String WexenAboutSection::getTitleText() const
{
    return juce::String ("KORVANEplugin") + " v" + versionText;
}

juce::String WexenAboutSection::getCopyrightText()
{
    return "KORVANEplugin and the Korvane instruments are made by Korvane Electronics.\nCopyright Korvane Electronics "
        + juce::String (juce::Time::getCurrentTime().getYear());
}

bool WexenAboutSection::showsVstLogo() const
{
    return wrapperType == juce::AudioProcessor::wrapperType_VST3;
}

void WexenAboutSection::mouseDown (const juce::MouseEvent&)
{
    setVisible (false);
    window.setOverlayActive (false);
}

void WexenAboutSection::paint (juce::Graphics& g)
{
    // Worked out afresh at each paint, so a resize needs no handler of its own.
    panelBounds = computePanelBounds (getWidth(), getHeight());
    const int px = panelBounds.getX(), py = panelBounds.getY();
    const int pw = panelBounds.getWidth(), ph = panelBounds.getHeight();

    g.fillAll (juce::Colour (0xBB000000));
    g.setColour (juce::Colour (0xFF1A1A1A));
    g.fillRect (panelBounds);
    g.setColour (juce::Colour (0xFF505050));
    g.drawRect (panelBounds, 1);
    g.drawRect (getLocalBounds(), 1);

    // Like the window's menu logo, decoded when the panel first draws.
    if (! logo.isValid())
        logo = loadLogo();
    // The square is a third of the panel's height: for the 600 x 420 panel at (200, 140) it is 140
    // wide and starts at (430, 210).
    if (logo.isValid())
        g.drawImageWithin (logo, px + pw / 2 - ph / 6, py + ph / 6, ph / 3, ph / 3, juce::RectanglePlacement::centred, true);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (titleFontHeight (ph)));
    g.drawFittedText (getTitleText(), { px, py + ph / 2, pw, ph / 8 }, juce::Justification::centred, 8, 1.0f);

    g.setFont (juce::Font (copyrightFontHeight (ph)));
    g.drawFittedText (getCopyrightText(), { px, py + ph / 2 + ph / 8, pw, ph / 8 }, juce::Justification::centred, 8, 1.0f);

    // The panel is hidden until the menu asks for it; most windows never show it.
    if (showsVstLogo() && ! vstLogo.isValid())
        vstLogo = embeddedImage ("vstBadge_png");
    // The badge's square fills the last quarter of the panel's height, directly below the notice.
    if (showsVstLogo() && vstLogo.isValid())
        g.drawImageWithin (vstLogo, px + pw / 2 - ph / 8, py + ph / 2 + ph / 4, ph / 4, ph / 4, juce::RectanglePlacement::centred, false);
}
