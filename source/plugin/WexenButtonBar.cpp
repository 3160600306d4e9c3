/*
 * Keeps one radio button per device in step with two parallel arrays, the device indices and the
 * model codes, so a position in one is valid in the others. Adding a button and clicking one both
 * go through selectEntry(), which sets the toggle states silently and has the window show the tab.
 * Only a click goes on to send the model's message to the instrument. Each button works out for
 * itself where its icon and name fit, and uses the same calculation for layout and for painting.
 */
#include "WexenButtonBar.h"
#include "ui/shell/FamilyStyles.h"
#include "KorvanePluginAudioProcessorEditor.h"
#include "core/WexenManager.h"
#include "ui/shell/EmbeddedResources.h"
#include "ui/shell/lookandfeel/FamilyDrawing.h"

#include <cstdio>

/** A radio button that draws the family's icon with the name beside it, or above the name where
    the button is too narrow for both side by side, filled in the model's colour while it is on. */
class WexenButtonBar::DeviceButton : public juce::Button
{
public:
    // The name is a child label over the painted button. It lets clicks through to the button, and
    // its horizontal scale is fixed at 1 so that the label does not squeeze text whose font
    // arrange() has already fitted.
    DeviceButton (const juce::String& caption, const juce::Image& picture)
        : juce::Button (caption),
          image (picture)
    {
        setName ("WexenImageTextButton");
        setClickingTogglesState (true);
        label.setText (caption, juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centred);
        label.setBorderSize ({});
        label.setMinimumHorizontalScale (1.0f);
        label.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    void resized() override
    {
        // Only the label is placed here; paintButton() calls arrange() again for the icon, so both
        // follow from the same size, text and picture.
        const auto parts = arrange();
        label.setBounds (parts.text);
        label.setFont (parts.font);
    }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override
    {
        auto area = getLocalBounds().toFloat().reduced (1.0f);
        juce::Colour fill = findColour (juce::TextButton::buttonColourId);

        if (getToggleState() || down)
        {
            // A button that is on and also hovered or pressed takes highlightFill; one that is
            // just on, or just pressed, takes onFill. Transparent black marks a colour that was
            // not set and falls back to the look and feel's.
            const auto custom = (getToggleState() && (highlighted || down)) ? highlightFill : onFill;
            fill = custom != juce::Colours::transparentBlack ? custom : findColour (juce::TextButton::buttonOnColourId);
        }

        g.setColour (fill);
        g.fillRoundedRectangle (area, 3.0f);
        if (image.isValid())
        {
            const auto icon = arrange().icon.toNearestInt();
            g.drawImageWithin (image, icon.getX(), icon.getY(), icon.getWidth(), icon.getHeight(),
                               juce::RectanglePlacement::centred, false);
        }
    }

    void setImage (const juce::Image& picture)
    {
        image = picture;
        // The text area depends on whether there is a valid picture, so the label is laid out
        // again before the repaint.
        resized();
        repaint();
    }

    juce::Label label;
    juce::Colour onFill{ juce::Colours::transparentBlack }, highlightFill{ juce::Colours::transparentBlack };
    juce::Image image;

private:
    struct Parts
    {
        juce::Rectangle<float> icon;
        juce::Rectangle<int> text;
        juce::Font font;
    };

    /** The icon's square at the left end with the name in what it leaves; where the name cannot
        have its full size there and would come out larger so, the icon above the name across the
        whole width. */
    Parts arrange() const
    {
        // For a 122 x 62 button with a picture the area is 120 x 60. Side by side, the icon's
        // square is 60 with 42 left after its inset, the text box is 48 wide and the full font
        // height is 18. Stacked, the icon's strip is 33 high and the text gets 108 x 27 with a
        // font of at most 21.6.
        const auto area = getLocalBounds().reduced (1);
        const auto w = area.getWidth(), h = area.getHeight();
        const auto& text = label.getText();
        auto fitted = [&] (juce::Rectangle<int> box, float height) {
            // One or two lines, by how often the font height goes into the box: 40 / 12 gives 3,
            // limited to 2, and 18 / 12 gives 1. The floor of 0.1 keeps a button without height
            // from dividing by zero.
            const int lines = juce::jlimit (1, 2, (int) ((float) box.getHeight() / juce::jmax (height, 0.1f)));
            return korvane::lookandfeel::fontFittingWidth (juce::Font (juce::jmax (height, 0.1f)), text,
                                                           (float) box.getWidth(), lines);
        };

        const int margin = juce::roundToInt ((float) h * 0.1f);
        Parts beside;
        const int square = image.isValid() ? juce::jmin (w, h) : 0;
        const float fullSize = (float) h * 0.3f;
        beside.icon = area.withWidth (square).toFloat().reduced ((float) h * 0.15f);
        beside.text = area.withTrimmedLeft (square).reduced (margin, 0);
        beside.font = fitted (beside.text, fullSize);
        // The stacked form is tried only when there is a picture to move and a name that had to
        // shrink.
        if (! image.isValid() || text.isEmpty() || beside.font.getHeight() >= fullSize)
            return beside;

        Parts above;
        const int iconHeight = juce::roundToInt ((float) h * 0.55f);
        above.icon = area.withHeight (iconHeight).toFloat().reduced ((float) h * 0.06f);
        above.text = area.withTrimmedTop (iconHeight).reduced (margin, 0);
        above.font = fitted (above.text, (float) above.text.getHeight() * 0.8f);
        // The stacked font must be more than a tenth larger: against 12 beside the icon it has to
        // exceed 13.2, so a marginal gain does not change the layout.
        return above.font.getHeight() > beside.font.getHeight() * 1.1f ? above : beside;
    }
};

//==============================================================================
// The icons are decoded as buttons take them, not with the bar: a window with no instrument open
// draws none, and a host builds the window just to ask its size.
WexenButtonBar::WexenButtonBar (WexenManager& deviceManager, Window& owner)
    : manager (deviceManager),
      window (owner)
{
}

WexenButtonBar::~WexenButtonBar()
{
    std::fprintf (stderr, "~WexenButtonBar\n");
    std::fflush (stderr);
}

void WexenButtonBar::addDeviceButton (int modelCode, int deviceIndex, const juce::String& name)
{
    // Leaving before anything is counted or added keeps slotCount, the buttons and both arrays the
    // same length for a model without a style.
    const auto* style = FamilyStyles::find (modelCode);
    if (style == nullptr)
        return;

    ++slotCount;

    const auto icon = embeddedImage (style->icon == FamilyStyles::Icon::drum        ? "drumIcon_png"
                                         : style->icon == FamilyStyles::Icon::notes ? "notesIcon_png"
                                                                                    : "keyboardIcon_png");
    auto* button = buttons.add (new DeviceButton (style->buttonText != nullptr ? juce::String (style->buttonText) : name, icon));
    addAndMakeVisible (button);
    // The shared group makes the buttons exclusive: turning one on turns the others off.
    button->setRadioGroupId (3);
    button->addListener (this);
    button->setMouseClickGrabsKeyboardFocus (false);
    button->setTriggeredOnMouseDown (style->buttonTriggeredOnPress);

    buttonDeviceIndices.add (deviceIndex);
    buttonModelCodes.add (modelCode);

    // A colour of 0 means the style has none, and the button keeps the look and feel's fill.
    if (style->buttonColour != 0)
        button->onFill = button->highlightFill = juce::Colour (style->buttonColour);

    if (slotCount == 1)
        buttons.getFirst()->setToggleState (true, juce::dontSendNotification);
    // Each addition selects the first device again, so the bar returns to its first tab whatever
    // was chosen before. The change is silent: buttonClicked() does not run and no message goes to
    // the instrument.
    selectEntry (buttonDeviceIndices.getFirst());

    // One more slot narrows the others, so all buttons are placed again before the window is told.
    resized();
    window.deviceButtonsChanged();
}

void WexenButtonBar::clearButtons()
{
    slotCount = 0;
    buttons.clear();
    buttonDeviceIndices.clear();
    buttonModelCodes.clear();
}

juce::Button* WexenButtonBar::getButton (int index) const
{
    // OwnedArray gives a null pointer for an index out of range, which the callers of this method
    // must expect.
    return buttons[index];
}

juce::String WexenButtonBar::getButtonText (int index) const
{
    if (auto* button = buttons[index])
        return button->label.getText();
    return {};
}

juce::Image WexenButtonBar::getAlternativeIcon() const { return embeddedImage ("alternativeIcon_png"); }

void WexenButtonBar::setButtonImage (int index, const juce::Image& image)
{
    if (auto* button = buttons[index])
        button->setImage (image);
}

void WexenButtonBar::resized()
{
    // Without buttons there is nothing to place, and the division below would be by zero.
    if (slotCount <= 0)
        return;

    // Whole pixels only: three buttons in a width of 1000 get 333 each, and one pixel stays free
    // at the right.
    const int slotWidth = getWidth() / slotCount;
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (i * slotWidth, 0, slotWidth, getHeight());
}

void WexenButtonBar::selectEntry (int deviceIndex)
{
    // An index that no button carries turns every button off but leaves the window's current tab
    // alone.
    bool anyMatch = false;
    for (int i = 0; i < buttons.size(); ++i)
    {
        const bool match = buttonDeviceIndices[i] == deviceIndex;
        buttons[i]->setToggleState (match, juce::dontSendNotification);
        anyMatch = anyMatch || match;
    }

    if (anyMatch)
        window.showDeviceTab (deviceIndex);
}

void WexenButtonBar::buttonClicked (juce::Button* clicked)
{
    int position = -1;
    for (int i = 0; i < juce::jmin (slotCount, buttons.size()); ++i)
        if (buttons[i] == clicked)
            position = i;

    // In a radio group the button being turned off may report a click as well; only the one that
    // is now on may select a tab and send.
    if (position < 0 || ! clicked->getToggleState())
        return;

    const int deviceIndex = buttonDeviceIndices[position];
    selectEntry (deviceIndex);

    // The tab is already showing when the message goes out. A model without such a message sends
    // nothing.
    if (auto message = KorvanePluginAudioProcessorEditor::commandSixMessage (buttonModelCodes[position]))
        manager.sendToDevice (deviceIndex, *message);
}
