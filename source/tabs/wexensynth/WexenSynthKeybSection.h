#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenTextSlider.h"
#include "ui/widgets/WexenTouchPad.h"

#include <array>
#include <memory>

/** The keyboard page of the Wexen Synth tab: glide, octave and spread (a spread amount or a
    chord), the choice of five scales, and five pads that play the scale's five notes from C 48 on
    the instrument. Notes that reach the page light the pad that plays them. The page always lies
    behind the tab's other pages, which cover it except where the tab shows it. Its controls are
    named by their binding's nodes ("GLIDE", "SPREAD", "OCTAVE"), the chooser "SCALE", its button
    "SCALE BUTTON", the pads "PAD 1" to "PAD 5" and the title "TITLE". */
class WexenSynthKeybSection : public TabPanel,
                              public juce::Button::Listener,
                              public juce::ComboBox::Listener
{
public:
    WexenSynthKeybSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthKeybSection() override;

    static constexpr int senderId = WexenSynthSender::keyboard;
    static constexpr int glideController = 5, spreadController = 20, octaveController = 40, scaleController = 41;
    static constexpr int numPads = 5, numScales = 5;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }
    /** The notes the pads play, left to right, and the scale they come from (0 to 4). */
    const std::array<juce::uint8, numPads>& getPadNotes() const noexcept { return padNotes; }
    int getScaleIndex() const noexcept { return scaleIndex; }

private:
    WexenSynthPageLink& tab;
    int deviceIndex;

    std::array<juce::uint8, numPads> padNotes{};
    int scaleIndex = 0;
    const juce::uint8 baseNote = 48;

    juce::Label titleLabel;
    std::array<std::unique_ptr<WexenTouchPad>, numPads> pads;
    std::unique_ptr<juce::TextButton> scaleButton;
    std::unique_ptr<juce::ComboBox> scaleCombo;
    std::unique_ptr<WexenBoxSlider> glideSlider;
    std::unique_ptr<WexenTextSlider> octaveSlider, spreadSlider;

    void bindControls();
    void nameControls();
    void applyScale (int scale);
    /** Below 64 the spread is an amount; above, a chord thirteen values wide. */
    void updateSpreadDisplay();
    int padIndexOf (const juce::Component* component) const;

    /** Glide, spread, octave and scale, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthKeybSection)
};
