#pragma once

#include "ui/shell/UiSection.h"
#include "ui/widgets/WexenImageTextButton.h"

#include <memory>

class WexenSynthPresetSection;
class WexenSynthSection;

/** The live page's place in the Wexen Synth tab. The tab shows it in place of the editing pages
    with its "LIVE" button, hands it nearly every message (see WexenSynthSection) and lays it out;
    until the performance controls are built the page offers only its way back, "EDITOR", which
    leaves it through the tab's leaveLivePage. */
class WexenSynthLiveSection : public juce::Component,
                              public juce::Button::Listener,
                              public UiSection
{
public:
    WexenSynthLiveSection (WexenSynthSection& tab, WexenSynthPresetSection& presetSection, int deviceIndex);
    ~WexenSynthLiveSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage&, int) override {}

    WexenSynthSection& tab;
    WexenSynthPresetSection& presetSection;
    int deviceIndex;

    juce::Image editorImage;
    std::unique_ptr<WexenImageTextButton> editorButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthLiveSection)
};
