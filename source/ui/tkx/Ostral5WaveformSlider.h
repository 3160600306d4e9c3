#pragma once

#include "ui/tkx/OstralWaveformSlider.h"

/** The wave control of the Ostral5 oscillator and LFO panels: the Ostral wave control under the
    names its panels use. With showWaveNames, a press shows the wave's name in place of the
    caption until the release. */
class Ostral5WaveformSlider : public OstralWaveformSlider
{
public:
    /** The panels pass their preview's wave number; kept in waveIndex. */
    explicit Ostral5WaveformSlider (int waveIndex);

    /** 1 once the value has changed since the last enter, exit, press or release. */
    double getChangedState() const noexcept { return getActiveState(); }
    /** The owner's wave number; the slider never reads it. */
    int getWaveIndex() const noexcept { return getVariant(); }
    void setWaveIndex (int index) noexcept { setVariant (index); }
    /** The picture takes about (rowCount - 1) / rowCount of the height. */
    double getRowCount() const noexcept { return getSplitFactor(); }
    void setRowCount (double count) noexcept { setSplitFactor (count); }
    /** The labels above the picture instead of under it. */
    bool isLabelOnTop() const noexcept { return isTextAbove(); }
    void setLabelOnTop (bool onTop) noexcept { setTextAbove (onTop); }
    /** The value text is the LFO wave's name; in the wide layout the labels move to the side. */
    bool showsWaveNames() const noexcept { return hasWaveNames(); }
    void setShowWaveNames (bool show) noexcept { setWaveNames (show); }

private:
    bool pressShowsValue() const override { return showsWaveNames(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ostral5WaveformSlider)
};
