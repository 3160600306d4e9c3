#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class KorvanePluginAudioProcessorEditor;
class WexenManager;

/** The device button bar: one button per open instrument with the family's icon, colour and
    name. Choosing a button shows that instrument's tab, hides the others and sends the
    instrument its command-6 message. Message thread only. */
class WexenButtonBar : public juce::Component,
                       public juce::Button::Listener
{
public:
    WexenButtonBar (WexenManager& manager, KorvanePluginAudioProcessorEditor& editor);
    ~WexenButtonBar() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** Adds the button of one open device; a model code without a button adds nothing. */
    void addDeviceButton (int modelCode, int deviceIndex, const juce::String& name);
    /** Deletes every button. */
    void clearButtons();

    int getNumButtons() const { return buttons.size(); }
    juce::Button* getButton (int index) const;
    /** The text a button shows. */
    juce::String getButtonText (int index) const;
    /** Replaces a button's picture and repaints it. */
    void setButtonImage (int index, const juce::Image& image);

    /** The picture a Trumil's button takes once the instrument has reported its status flag. */
    juce::Image alternativeIcon;

private:
    class DeviceButton;

    void selectEntry (int deviceIndex);

    int slotCount = 0;
    WexenManager& manager;
    KorvanePluginAudioProcessorEditor& editor;
    juce::OwnedArray<DeviceButton> buttons;
    juce::Array<int> buttonDeviceIndices, buttonModelCodes;
    juce::Image keyboardIcon, drumIcon, notesIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenButtonBar)
};
