#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The current-patch button of the Wexen Synth preset page: the patch number (or name, " - "
    and number) on a main line, a second line below, and an emblem showing the number's four low
    bits as four dots (bit 0 top, 1 right, 2 bottom, 3 left; filled when set). */
class WexenPresetButton : public juce::Button
{
public:
    WexenPresetButton();

    /** Shows the number on the main line and the text on the second line. */
    void setPresetNumber (int newNumber, const juce::String& secondLineText);
    /** Changes the name the main line shows when showName is set; the second line stays. */
    void setPresetName (const juce::String& newName);

    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    /** The main line as shown. */
    const juce::Label& getMainLabel() const noexcept { return mainLabel; }

    /** The main line reads name + " - " + number (the user-list look); set before the texts. */
    void setShowsName (bool shouldShowName) noexcept { showName = shouldShowName; }
    bool showsName() const noexcept { return showName; }
    /** Toggled on, the button is painted white with dark text (the save-target look), its main
        line shorter; owners call resized() after changing it. */
    void setInvertedWhenOn (bool shouldInvert) noexcept { invertedWhenOn = shouldInvert; }
    bool isInvertedWhenOn() const noexcept { return invertedWhenOn; }
    /** The second line as shown. */
    const juce::Label& getSecondLabel() const noexcept { return secondLabel; }

    static constexpr juce::uint32 backgroundNormal = 0xFF04283D, backgroundActive = 0xFF001C2D,
                                  backgroundInverted = 0xFFFFFFFF, textNormal = 0xFFFFFFFF,
                                  textInverted = 0xFF04283D, outline = 0xFF005586;

private:
    void rebuildMainText();

    bool showName = false;
    bool invertedWhenOn = false;
    juce::Label secondLabel;

    int number = 0;
    juce::String name{ "BANK 1" };
    juce::String mainText{ "0" };
    juce::Label mainLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenPresetButton)
};
