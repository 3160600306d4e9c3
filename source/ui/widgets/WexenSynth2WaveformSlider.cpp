/*
 * Builds picture resource names from a bank and a wave number, both for the current value and for
 * the list to prepare, and leaves showing the value to the base class.
 */
#include "ui/widgets/WexenSynth2WaveformSlider.h"

WexenSynth2WaveformSlider::WexenSynth2WaveformSlider (int set) : WaveformPictureSlider (set) {}

void WexenSynth2WaveformSlider::setValueAndText (double value, juce::NotificationType notification)
{
    setValueShowingName (value, notification);
}

juce::String WexenSynth2WaveformSlider::pictureName (int value) const { return pictureNameOf (waveSet, value); }

juce::String WexenSynth2WaveformSlider::pictureNameOf (int bank, int wave)
{
    // Bank and wave are written with no separator: bank 10 wave 1 would read as bank 1 wave 11.
    if (! juce::isPositiveAndBelow (bank, numBanks) || ! juce::isPositiveAndBelow (wave, 128))
        return {};

    // Both numbers count from one in the name: bank 0, wave 11 gives "ws2_WF112_png".
    return "ws2_WF" + juce::String (bank + 1) + juce::String (wave + 1) + "_png";
}

juce::StringArray WexenSynth2WaveformSlider::picturesToPrepare() const
{
    // The loop skips waveSet because the base list already holds that bank.
    auto names = WaveformPictureSlider::picturesToPrepare();
    for (int bank = 0; bank < numBanks; ++bank)
        if (bank != waveSet)
            for (int wave = 0; wave < 128; ++wave)
                names.add (pictureNameOf (bank, wave));
    return names;
}
