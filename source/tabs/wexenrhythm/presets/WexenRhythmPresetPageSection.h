#pragma once

#include "tabs/wexenrhythm/common/WexenRhythmPageLink.h"
#include "WexenRhythmPresetSection.h"
#include "ui/widgets/WexenImageTextButton.h"

#include <memory>

/** The drum-machine tab's "PRESET MANAGER" page: PATTERNS, KITS and SAMPLES switch between the
    pattern librarian, the kit librarian and the sample-slot page (SAMPLES shows the sample page
    over the kit librarian). It passes the instrument's messages on by kind and SysEx command:
    kit transfers, kit names and kit store replies (0D, 0E, 12) and program changes to the kit
    librarian, every other SysEx, pattern selects (Control Change 0), Start and Stop to the
    pattern librarian, and every SysEx to the sample page too. It sends and paints nothing. */
class WexenRhythmPresetPageSection : public WexenRhythmPage,
                                     public juce::Button::Listener
{
public:
    explicit WexenRhythmPresetPageSection (WexenRhythmPageLink& tab);
    ~WexenRhythmPresetPageSection() override;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** Opening the page refreshes both librarians, patterns first. */
    void pageButtonClicked() override;
    void setNavigationEnabled (bool enabled) override;

    /** The pattern librarian (preset type 0) or the kit librarian (1). */
    WexenRhythmPresetSection& getLibrarian (int presetType) const noexcept
    {
        return presetType == 0 ? *patternLibrarian : *kitLibrarian;
    }
    /** The sample-slot page (WexenRhythmFileSection). */
    WexenRhythmPage& getSampleSlotPage() const noexcept { return *sampleSlotPage; }

private:
    WexenRhythmPageLink& tab;
    juce::Label titleLabel;
    std::unique_ptr<WexenRhythmPresetSection> patternLibrarian, kitLibrarian;
    std::unique_ptr<WexenRhythmPage> sampleSlotPage;
    std::unique_ptr<WexenImageTextButton> patternsButton, kitsButton, samplesButton;
    juce::Image patternsImage, kitsImage, samplesImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenRhythmPresetPageSection)
};
