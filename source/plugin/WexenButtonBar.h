#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class WexenManager;

/** The device button bar: one button per open instrument with the family's icon, colour and
    name. Choosing a button shows that instrument's tab, hides the others and sends the
    instrument its command-6 message. Message thread only. */
class WexenButtonBar : public juce::Component,
                       public juce::Button::Listener
{
public:
    /** What the bar asks of the window it lies in. */
    class Window
    {
    public:
        virtual ~Window() = default;
        /** Shows the tab of the device at this index and hides every other. */
        virtual void showDeviceTab (int deviceIndex) = 0;
        /** The bar has another button: the window gives it room. */
        virtual void deviceButtonsChanged() = 0;
    };

    /** Both must outlive the bar. */
    WexenButtonBar (WexenManager& manager, Window& window);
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
    juce::Image getAlternativeIcon() const;

private:
    class DeviceButton;

    void selectEntry (int deviceIndex);

    int slotCount = 0;
    WexenManager& manager;
    Window& window;
    juce::OwnedArray<DeviceButton> buttons;
    juce::Array<int> buttonDeviceIndices, buttonModelCodes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenButtonBar)
};
