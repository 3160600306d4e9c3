/*
 * Shows a row of equally wide radio buttons for the connected devices and switches the editor to
 * the tab of the chosen one. addDeviceButton appends to buttons, buttonDeviceIndices and
 * buttonModelCodes together, so one position describes the same entry in all three, and
 * clearButtons empties them together. A click runs from buttonClicked through selectEntry, which
 * sets the toggles and shows the tab, and may then send a message to the device.
 */
#include "WexenButtonBar.h"
#include "FamilyStyles.h"
#include "KorvanePluginAudioProcessorEditor.h"
#include "core/WexenManager.h"

#include <BinaryData.h>

#include <cstdio>

/** A radio button that draws a picture with a text over it, filled in the model's colour
    while it is on. */
class WexenButtonBar::DeviceButton : public juce::Button
{
public:
    DeviceButton (const juce::String& caption, const juce::Image& picture)
        : juce::Button (caption),
          image (picture)
    {
        setName ("WexenImageTextButton");
        setClickingTogglesState (true);
        label.setText (caption, juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centred);
        // Without this the label, which lies over the button, would catch the clicks meant for it.
        label.setInterceptsMouseClicks (false, false);
        addAndMakeVisible (label);
    }

    // The name is centred in what the icon square at the left end leaves.
    void resized() override
    {
        // A button of 200 x 40 with a picture gives its left 40 pixels to the icon and the other
        // 160 to the name.
        auto area = getLocalBounds();
        if (image.isValid())
            area.removeFromLeft (juce::jmin (area.getWidth(), area.getHeight()));
        label.setBounds (area);
    }

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override
    {
        auto area = getLocalBounds().toFloat().reduced (1.0f);
        juce::Colour fill = findColour (juce::TextButton::buttonColourId);

        if (getToggleState() || down)
        {
            // highlightFill counts only while the button is on and also hovered or pressed.
            // Transparent black means that no colour was set, so the look-and-feel's own is used.
            const auto custom = (getToggleState() && (highlighted || down)) ? highlightFill : onFill;
            fill = custom != juce::Colours::transparentBlack ? custom : findColour (juce::TextButton::buttonOnColourId);
        }

        g.setColour (fill);
        g.fillRoundedRectangle (area, 3.0f);
        // The icon sits in the square at the left end, clear of the centred name.
        if (image.isValid())
        {
            // Keeps the left edge and cuts the area to a square. For a button 40 high the area is
            // 38, and a margin of 5.7 on each side leaves an icon of 26.6.
            const auto icon = area.withWidth (juce::jmin (area.getWidth(), area.getHeight())).reduced (area.getHeight() * 0.15f);
            g.drawImageWithin (image, (int) icon.getX(), (int) icon.getY(), (int) icon.getWidth(), (int) icon.getHeight(),
                               juce::RectanglePlacement::centred, false);
        }
    }

    void setImage (const juce::Image& picture)
    {
        image = picture;
        // The label's room depends on whether there is a valid picture, so a new one needs a new
        // layout as well as a repaint.
        resized();
        repaint();
    }

    juce::Label label;
    juce::Colour onFill{ juce::Colours::transparentBlack }, highlightFill{ juce::Colours::transparentBlack };
    juce::Image image;
};

//==============================================================================
WexenButtonBar::WexenButtonBar (WexenManager& deviceManager, KorvanePluginAudioProcessorEditor& owner)
    : manager (deviceManager),
      editor (owner)
{
    auto picture = [] (const char* data, int size) { return juce::ImageCache::getFromMemory (data, size); };
    keyboardIcon = picture (BinaryData::keyboardIcon_png, BinaryData::keyboardIcon_pngSize);
    drumIcon = picture (BinaryData::drumIcon_png, BinaryData::drumIcon_pngSize);
    notesIcon = picture (BinaryData::notesIcon_png, BinaryData::notesIcon_pngSize);
    alternativeIcon = picture (BinaryData::alternativeIcon_png, BinaryData::alternativeIcon_pngSize);
}

WexenButtonBar::~WexenButtonBar()
{
    std::fprintf (stderr, "~WexenButtonBar\n");
    std::fflush (stderr);
}

void WexenButtonBar::addDeviceButton (int modelCode, int deviceIndex, const juce::String& name)
{
    // A model without a style is turned away before anything is counted or appended, which keeps
    // the arrays and slotCount in step.
    const auto* style = FamilyStyles::find (modelCode);
    if (style == nullptr)
        return;

    ++slotCount;

    const auto& icon = style->icon == FamilyStyles::Icon::drum ? drumIcon
        : style->icon == FamilyStyles::Icon::notes             ? notesIcon
                                                               : keyboardIcon;
    auto* button = buttons.add (new DeviceButton (style->buttonText != nullptr ? juce::String (style->buttonText) : name, icon));
    addAndMakeVisible (button);
    // The shared group id makes JUCE switch the other buttons off when one goes on.
    button->setRadioGroupId (3);
    button->addListener (this);
    button->setMouseClickGrabsKeyboardFocus (false);
    button->setTriggeredOnMouseDown (style->buttonTriggeredOnPress);

    buttonDeviceIndices.add (deviceIndex);
    buttonModelCodes.add (modelCode);

    // A colour of 0 leaves both fills unset, and paintButton then falls back to the look-and-feel.
    if (style->buttonColour != 0)
        button->onFill = button->highlightFill = juce::Colour (style->buttonColour);

    if (slotCount == 1)
        buttons.getFirst()->setToggleState (true, juce::dontSendNotification);
    // Each added button selects the first entry again, so the editor returns to the first device's
    // tab even if another was in view. No message goes to the device here.
    selectEntry (buttonDeviceIndices.getFirst());

    resized();
    editor.resized();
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
    return buttons[index];
}

juce::String WexenButtonBar::getButtonText (int index) const
{
    // OwnedArray answers null for an index out of range, which ends as an empty text.
    if (auto* button = buttons[index])
        return button->label.getText();
    return {};
}

void WexenButtonBar::setButtonImage (int index, const juce::Image& image)
{
    if (auto* button = buttons[index])
        button->setImage (image);
}

void WexenButtonBar::resized()
{
    // Also guards the division below. The width is rounded down, so three buttons in 400 pixels
    // get 133 each and the last pixel stays free.
    if (slotCount <= 0)
        return;

    const int slotWidth = getWidth() / slotCount;
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (i * slotWidth, 0, slotWidth, getHeight());
}

void WexenButtonBar::selectEntry (int deviceIndex)
{
    bool anyMatch = false;
    for (int i = 0; i < buttons.size(); ++i)
    {
        const bool match = buttonDeviceIndices[i] == deviceIndex;
        buttons[i]->setToggleState (match, juce::dontSendNotification);
        anyMatch = anyMatch || match;
    }

    // An index that no button has switches all of them off but leaves the editor's tab as it is.
    if (anyMatch)
        editor.showDeviceTab (deviceIndex);
}

void WexenButtonBar::buttonClicked (juce::Button* clicked)
{
    int position = -1;
    for (int i = 0; i < juce::jmin (slotCount, buttons.size()); ++i)
        if (buttons[i] == clicked)
            position = i;

    // In a radio group the button that goes off can report a click too, and the toggle test drops
    // it. A click on the button that is already on passes, and so sends its message again.
    if (position < 0 || ! clicked->getToggleState())
        return;

    const int deviceIndex = buttonDeviceIndices[position];
    selectEntry (deviceIndex);

    // Only a click gets this far; a selection made by addDeviceButton sends nothing. Models for
    // which the editor has no such message are skipped.
    if (auto message = KorvanePluginAudioProcessorEditor::commandSixMessage (buttonModelCodes[position]))
        manager.sendToDevice (deviceIndex, *message);
}
