#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/tkx/TKX_Analytic_Wave_Set.h"
#include "ui/tkx/TKX_Wave_Shape_Generator.h"

/** The small waveform picture of the oscillator and LFO controls: one cycle of a wave chosen by a
    display mode, a wave index and up to eight byte parameters.

    Owners set the mode, the wave, the colours and the margins and call the operations:
    setParameter or computeWave after a parameter or wave change, loadWaveTableSet (then
    computeWave) after a table or shape change in mode 0. The picture keeps everything it draws
    from to itself: its own frames, phases, computed-wave state and random source, so any number
    of pictures can be on screen at once. Its timer animates the free-running waves of mode 1;
    the owner starts and stops it (33 ms), the picture never does.

    Modes: 0 a blend of two frames of the loaded wave-table set at the table position params[0];
    1 a computed wave (waveIndex 0..39); 2 a pulse; 3 sample-and-hold noise; 4 sine and noise;
    5 square and noise; 6 a morph sine, triangle, saw, square, noise; 7 one of seven fixed
    shapes; anything else draws nothing. */
class TKX_Path_Drawer : public juce::Component, public juce::Timer
{
public:
    TKX_Path_Drawer();
    ~TKX_Path_Drawer() override;

    /** Stores the value (as a byte) at index, or appends it when index is past the end, then
        recomputes. A negative index stores nothing. */
    void setParameter (int value, int index);

    /** Recomputes the wave for the current mode and parameters, rebuilds the path and repaints. */
    void computeWave();

    /** Rebuilds the drawn path from the computed wave, the size and the margins. */
    void buildPath();

    void paint (juce::Graphics&) override;
    void resized() override;
    /** Recomputes while mode 1 is shown, so its free-running waves move. */
    void timerCallback() override;

    /** The display mode (see above); the next computeWave draws in it. */
    void setMode (int newMode) noexcept { mode = newMode; }
    int getMode() const noexcept { return mode; }
    /** The computed wave of mode 1 (0..39; any other number leaves the computed points alone). */
    void setWaveIndex (int index) noexcept { waveIndex = index; }
    int getWaveIndex() const noexcept { return waveIndex; }
    /** Sample step of the 1024-sample drawings (at least 1 is used); the next computeWave uses it. */
    void setStep (int newStep) noexcept { step = newStep; }
    int getStep() const noexcept { return step; }
    /** The margins buildPath leaves around the drawing. */
    void setMargins (int x, int y) noexcept;

    /** An element whose colour equals this one is not drawn. */
    static inline const juce::Colour noneColour{ 0x00000000 };
    /** Each colour repaints; noneColour leaves its element out. */
    void setBackgroundColour (juce::Colour colour);
    void setLineColour (juce::Colour colour);
    void setBorderColour (juce::Colour colour);
    void setCrossColour (juce::Colour colour);
    juce::Colour getBackgroundColour() const noexcept { return backgroundColour; }
    juce::Colour getLineColour() const noexcept { return lineColour; }
    juce::Colour getBorderColour() const noexcept { return borderColour; }
    juce::Colour getCrossColour() const noexcept { return crossColour; }

    /** Loads the five frames of a wave-table set, reshaped by shape, for mode 0 (see
        TKX_Wave_Shape_Generator::loadWaveTableSet); the owner then calls computeWave. */
    void loadWaveTableSet (int tableIndex, int shape);
    /** The set and the shape last loaded. */
    int getTableIndex() const noexcept { return tableSource.tableIndex; }
    int getTableShape() const noexcept { return tableSource.shape; }

    /** Restarts the noise modes' random source from the seed, as a new picture's starts, so
        that two pictures seeded alike draw the same noise. */
    void seedNoise (juce::int64 seed);

    /** The drawing area and the maps of buildPath, for a component of the given size. */
    struct Area
    {
        int drawHeight, drawTop, drawWidth, drawLeft;
    };
    static Area areaFor (int width, int height, int marginX, int marginY) noexcept;
    /** The area of the last buildPath. */
    Area getArea() const noexcept { return { drawHeight, drawTop, drawWidth, drawLeft }; }

    /** What is drawn: the wave's path from the last buildPath. */
    const juce::Path& getPath() const noexcept { return path; }
    /** Wave parameters; [0] is the main one (0..127). Values above 127 draw as 127. */
    const juce::Array<juce::uint8>& getParameters() const noexcept { return params; }
    /** The frames of the loaded set, or the computed points of mode 1. */
    const std::array<float, tkxFrameLength * tkxFramesPerSet>& getFrames() const noexcept { return frames; }

private:
    std::array<float, tkxFrameLength * tkxFramesPerSet> frames{};
    TKX_Wave_Table_Source tableSource{ frames.data(), 0, 0 };
    const TKX_Wave_Constants& waveConstants = tkxWaveConstants;
    std::array<float, TKX_Analytic_Wave_Set::numPhases> phases{};

    juce::Colour backgroundColour{ 0xFF000000 };
    juce::Colour lineColour{ 0xFFFFFFFF };
    juce::Colour borderColour{ 0xFFFF0000 };
    juce::Colour crossColour{ 0xFF008000 };

    juce::Array<juce::uint8> params;
    /** When false, the phases are cleared before every computation. */
    bool freeRunning = false;
    int mode = 0;
    int waveIndex = 0;
    int step = 1;
    int frameB = 0, frameA = 1;
    float morph = 1.0f;
    int marginX = 2, marginY = 2;
    int drawHeight = 0, drawTop = 0, drawWidth = 0, drawLeft = 0;
    int modeSevenShape = -1;
    float noiseSmoothing = 0.98f;
    float noiseState = 1.0f;
    juce::Path path;

    /** The picture's own random source for the noise modes. */
    juce::Random random;
    /** The state some computed waves carry between drawings. */
    TKX_Analytic_Wave_State waveState;

    /** Runs the noise smoothing in from its start, as the picture's first drawing finds it. */
    void warmUpNoise();
    int parameter (int index) const noexcept;
    float randomThousandth() { return (float) random.nextInt (1000) * 0.001f; }
    float randomSigned() { return (float) random.nextInt (2000) * 0.001f - 1.0f; }

    void buildBlend();
    void buildComputed();
    void buildPulse();
    void buildSampleAndHold();
    void buildNoise (const float* shape, bool square);
    void buildMorph();
    void buildFixedShape();

    float X (int i) const noexcept { return (float) i / 1024.0f * (float) drawWidth + (float) drawLeft; }
    float Y (float level) const noexcept { return level * (float) drawHeight + (float) drawTop; }
    static float L (float sample) noexcept { return sample * 0.5f + 0.5f; }
    float right() const noexcept { return (float) (drawLeft + drawWidth); }
    int sampleStep() const noexcept { return juce::jmax (1, step); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TKX_Path_Drawer)
};
