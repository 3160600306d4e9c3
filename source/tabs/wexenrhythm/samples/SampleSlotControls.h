#pragma once

#include "SampleMemoryGauge.h"
#include "ui/widgets/AudioFilePlayer.h"
#include "ui/widgets/WexenBoxSlider.h"
#include "ui/widgets/WexenDragAndDropTextButton.h"
#include "ui/widgets/WexenFileBrowser.h"
#include "ui/widgets/WexenWaveformGraph.h"

#include <memory>

/** The controls of the drum machine's sample page. The page builds them, lays them out and
    listens to each; its runs lock and unlock them. Message thread only. */
struct SampleSlotControls
{
    std::unique_ptr<juce::TextButton> sendButton, slotDownButton, slotUpButton, waveformBackdrop, deleteButton,
        deleteSlotsButton, exitButton, optionsButton;
    std::unique_ptr<juce::Slider> progressBar, volumeSlider;
    std::unique_ptr<SampleMemoryGauge> memoryGauge;
    std::unique_ptr<juce::Label> volumeLabel;
    std::unique_ptr<WexenFileBrowser> fileBrowser;
    std::unique_ptr<WexenBoxSlider> slotSelector;
    std::unique_ptr<WexenWaveformGraph> waveformGraph;
    juce::OwnedArray<WexenDragAndDropTextButton> slotButtons;
    juce::OwnedArray<juce::TextButton> bankButtons;
    std::unique_ptr<AudioFilePlayer> previewPlayer;
    /** Over the page while a run locks it. */
    juce::Label busyOverlay;
};
