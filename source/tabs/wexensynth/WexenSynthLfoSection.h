#pragma once

#include "WexenSynthPageLink.h"
#include "tabs/frame/ControlBinding.h"
#include "tabs/frame/TabPanel.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenCircleImageButton.h"
#include "ui/widgets/WexenTextSlider.h"

#include <array>
#include <memory>

/** The LFO page of the Wexen Synth tab: shape (four waves, each plain or inverted), destination,
    rate, depth and the page's sync switch.

    The shape controller carries the wave and the "INV" toggle in one value (shapeIndex: the plain
    wave's even index, the inverted one above it), so the toggle, the wave buttons and shapeIndex
    always change together. The sync controller carries this page's switch and the effects page's,
    which the page keeps as last received and puts back into every value it sends.

    Controls are named by their binding's nodes ("RATE", "DEPTH", "SYNC", the destinations
    "DESTINATION=0" to "=5"), the waves "SINE", "TRIANGLE", "SAW", "SQUARE", the toggle "INV", the
    labels "TITLE", "SHAPE", "DESTINATION" and "SYNC CAPTION". */
class WexenSynthLfoSection : public TabPanel,
                             public juce::Button::Listener
{
public:
    WexenSynthLfoSection (WexenSynthPageLink& tab, int deviceIndex);
    ~WexenSynthLfoSection() override;

    static constexpr int senderId = WexenSynthSender::lfo;
    static constexpr int rateController = 36, depthController = 37, destinationController = 38, shapeController = 39;

    void paint (juce::Graphics&) override;
    void resized() override;
    /** The wave buttons and "INV": one SHAPE edit. */
    void buttonClicked (juce::Button*) override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    /** The tab binds another device: the index the page keeps for it. */
    void setDeviceIndex (int index) noexcept { deviceIndex = index; }
    /** The shape as the page holds it: 0 to 7, the wave (index / 2) and whether it is inverted. */
    int getShapeIndex() const noexcept { return shapeIndex; }
    /** The effects page's sync switch as last received. */
    bool isFxSyncOn() const noexcept { return fxSyncOn; }

private:
    int deviceIndex;

    juce::Label titleLabel, shapeLabel, destinationLabel, syncLabel;
    std::unique_ptr<WexenBoxSlider> depthSlider;
    std::unique_ptr<WexenTextSlider> rateSlider;
    std::unique_ptr<juce::TextButton> invertButton;
    /** "AMP", "FRQ", "CUT", "FM", "MIX", "PWM". */
    std::array<std::unique_ptr<juce::TextButton>, 6> destinationButtons;
    std::unique_ptr<juce::TextButton> syncButton;
    /** Sine, triangle, sawtooth, square. */
    std::array<std::unique_ptr<WexenCircleImageButton>, 4> shapeButtons;
    juce::Image sineImage, triangleImage, sawImage, squareImage;
    /** 0 to 7: the wave (index / 2) and whether it is inverted (odd). */
    int shapeIndex = 0;
    bool fxSyncOn = false;

    void bindControls();
    void nameControls();
    void updatePictureOrientation();
    /** Below 64 the rate is a number; above, a step of the root rate eight values wide. */
    void updateRateDisplay();

    /** Rate, depth, destination, shape and sync, both ways, under the page's sender id. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthLfoSection)
};
