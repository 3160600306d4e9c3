#pragma once

#include "LaneMouse.h"
#include "SequencerTestSupport.h"
#include "support/TestSupport.h"
#include "ui/sequencer/AnimationLaneComponent.h"
#include "ui/sequencer/SequencerSubTab.h"
#include "ui/sequencer/StepSequencerComponent.h"
#include "ui/shell/FamilyStyles.h"

#include <memory>

namespace korvane::test::sequencer
{
/** One of the three models the page serves. */
struct PageModel
{
    int modelCode;
    int numVoices;
    const char* name;
};

inline const PageModel pageModels[] = { { 24, 8, "Zarnel8" }, { 25, 8, "Ostral8" }, { 26, 5, "Ostral5" } };

inline std::string pageModelName (const ::testing::TestParamInfo<PageModel>& info)
{
    return info.param.name;
}

/** The sequencer page on a send queue whose clock the test moves: drain() runs the queue and
    returns what reached the tab's side, as hex text, in order. The layout flag is the test's
    for the fixture's life. */
class SequencerPage
{
public:
    explicit SequencerPage (PageModel m = pageModels[0], bool compact = false)
        : model (m),
          layout (compact),
          page (std::make_unique<SequencerSubTab> (&queue, m.modelCode, m.numVoices))
    {
        page->setLookAndFeel (lookAndFeelOf (m.modelCode));
        page->setBounds (0, 0, 1200, 800);
        pumpFor (20); // the selector's first choice, "Anim1", arrives asynchronously
    }

    ~SequencerPage()
    {
        if (page != nullptr)
            page->setLookAndFeel (nullptr);
    }

    static juce::LookAndFeel* lookAndFeelOf (int modelCode) { return FamilyStyles::sharedLookAndFeel (modelCode); }

    juce::StringArray drain()
    {
        queue.run();
        juce::StringArray hex;
        for (const auto& s : queue.sent)
            hex.add (hexOf (s.message));
        queue.sent.clear();
        return hex;
    }

    SequencerControlPanel& panel() { return control<SequencerControlPanel> (*page, "Sequencer Settings"); }
    SequencerSelectionBar& bar() { return control<SequencerSelectionBar> (*page, "Track Bar"); }
    juce::ComboBox& trackSelector() { return control<juce::ComboBox> (bar(), "Shown Track"); }
    ParameterSlider& slider (int index) { return control<ParameterSlider> (panel(), SequencerControlPanel::sliderName (index)); }
    juce::String sliderText (int index) { return slider (index).getValueLabel().getText(); }
    StepSequencerComponent& grid() { return control<StepSequencerComponent> (*page, "Note Editor"); }
    StepsContainer& stepGrid() { return stepGridOf (grid()); }
    AnimationLaneComponent& lane (int laneIndex) { return *dynamic_cast<AnimationLaneComponent*> (page->lane (laneIndex)); }

    /** A click as the user makes it, delivered by the message loop. */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        pumpFor (5);
    }
    /** The user picks an item of a box. */
    static void pick (juce::ComboBox& box, int id)
    {
        box.setSelectedId (id, juce::sendNotificationSync);
        pumpFor (5);
    }
    void chooseMode (int mode) { click (modeButton (panel(), mode)); }
    void showTrack (int index) { pick (trackSelector(), index + 1); }

    /** A value drawn on a lane, as the display hands it to the step's listeners. */
    void draw (int laneIndex, int step, int value)
    {
        auto& s = animationStep (lane (laneIndex), step);
        s.storeValue (value);
        s.notifyListeners();
    }

    static juce::MidiRPNMessage nrpn (int pm, int pl, int vm, int vl, bool fourteenBit = true)
    {
        return { 1, (pm << 7) | pl, fourteenBit ? (vm << 7) | vl : vm, true, fourteenBit };
    }
    static juce::MidiMessage cc (int number, int value, int channel = 3)
    {
        return juce::MidiMessage::controllerEvent (channel, number, value);
    }
    juce::MidiMessage sysEx (std::initializer_list<int> body) const
    {
        juce::Array<juce::uint8> bytes{ 0x00, 0x21, 0x07, (juce::uint8) model.modelCode };
        for (int b : body)
            bytes.add ((juce::uint8) b);
        return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
    }

    /** The note editor's notes that are on, as (step, note, voice, velocity). */
    std::vector<NoteReport> notesOn() { return sequencer::notesOn (stepGrid()); }

    const PageModel model;
    ScopedLayout layout;
    SteppedSequencerInterface queue;
    std::unique_ptr<SequencerSubTab> page;
};

/** A settings block of 531 bytes as the instrument sends it. */
inline juce::Array<juce::uint8> blankSettings (int size = 531)
{
    juce::Array<juce::uint8> block;
    block.insertMultiple (0, 0, size);
    return block;
}
} // namespace korvane::test::sequencer
