#pragma once

#include "ui/sequencer/SequencerComponent.h"
#include "ui/sequencer/SequencerInterface.h"
#include "ui/sequencer/StepsContainer.h"
#include "support/FindControl.h"
#include "support/ScopedDefaultTextScale.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane::test::sequencer
{
inline std::vector<juce::uint8> bytesOf (const juce::MidiMessage& m)
{
    return { m.getRawData(), m.getRawData() + m.getRawDataSize() };
}

inline juce::String hexOf (const juce::MidiMessage& m)
{
    return juce::String::toHexString (m.getRawData(), m.getRawDataSize());
}

/** One note report of the grid. */
struct NoteReport
{
    int step, note, voice;
    bool on;
    int velocity;

    bool operator== (const NoteReport& o) const
    {
        return step == o.step && note == o.note && voice == o.voice && on == o.on && velocity == o.velocity;
    }
};

inline std::ostream& operator<< (std::ostream& os, const NoteReport& r)
{
    return os << "{step " << r.step << " note " << r.note << " voice " << r.voice << (r.on ? " on" : " off")
              << " vel " << r.velocity << "}";
}

/** Every slot of the grid, step by step, each step from note 0 up. */
inline std::vector<const NoteSlotComponent*> slotsOf (const StepsContainer& grid)
{
    std::vector<const NoteSlotComponent*> slots;
    for (int step = 0; step < StepsContainer::maxSteps; ++step)
        for (int note = 0; note < StepComponent::numNoteSlots; ++note)
            slots.push_back (grid.getStep (step).getSlot (note));
    return slots;
}

/** Every note of the grid that is on, as (step, note, voice, velocity). */
inline std::vector<NoteReport> notesOn (const StepsContainer& grid)
{
    std::vector<NoteReport> on;
    for (const auto* s : slotsOf (grid))
        if (s->isNoteOn())
            on.push_back ({ s->getStepIndex(), s->getNoteNumber(), s->getVoice(), true, s->getVelocity() });
    return on;
}

/** The note editor's step grid. */
inline StepsContainer& stepGridOf (juce::Component& noteEditor)
{
    return control<StepsContainer> (noteEditor, "Step Grid");
}

/** A track button of the selection bar: 0 "M", 1 to 4 the lanes. */
inline juce::Button& trackButton (juce::Component& bar, int index)
{
    return control<juce::Button> (bar, index == 0 ? juce::String ("Track M") : "Track " + juce::String (index));
}

/** A mode button of the settings strip: 0 "Realtime", 1 "Step Seq". */
inline juce::Button& modeButton (juce::Component& panel, int mode)
{
    return control<juce::Button> (panel, mode == 0 ? "Realtime" : "Step Seq");
}

/** Stands in for the sequencer page: records what the editors report. */
struct RecordingPage : SequencerComponent::Listener
{
    void visibleStepsChanged (SequencerComponent* source, int firstStep, int numSteps) override
    {
        windows.push_back ({ source, firstStep, numSteps });
    }
    void destinationChanged (SequencerComponent* source, int lane, int destination, int previous) override
    {
        destinations.push_back ({ source, lane, destination, previous });
    }
    void stepValueChanged (int lane, int step, int value) override { stepValues.push_back ({ lane, step, value }); }
    void noteChanged (int step, int note, int voice, bool on, int velocity) override
    {
        notes.push_back ({ step, note, voice, on, velocity });
    }

    struct Window
    {
        SequencerComponent* source;
        int first, count;
    };
    struct Destination
    {
        SequencerComponent* source;
        int lane, destination, previous;
    };
    struct StepValue
    {
        int lane, step, value;
        bool operator== (const StepValue& o) const { return lane == o.lane && step == o.step && value == o.value; }
    };
    std::vector<Window> windows;
    std::vector<NoteReport> notes;
    std::vector<Destination> destinations;
    std::vector<StepValue> stepValues;
};

inline std::ostream& operator<< (std::ostream& os, const RecordingPage::StepValue& v)
{
    return os << "{lane " << v.lane << " step " << v.step << " value " << v.value << "}";
}

/** Keeps the layout flag the test chose and puts the old one back, with the process's text
    scale, which laying out the family's combo boxes changes. */
class ScopedLayout
{
public:
    explicit ScopedLayout (bool compact) : saved (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
    }
    ~ScopedLayout() { WexenAppLayoutHelper::getInstance()->compactLayout = saved; }

private:
    bool saved;
    ScopedDefaultTextScale textScale;
};

/** A send queue on a clock the test moves: run() fires every tick the queue arms, in time
    order, and stamps what it sends with the time of that tick. */
class SteppedSequencerInterface : public SequencerInterface,
                                  public SequencerInterface::SequencerListener
{
public:
    SteppedSequencerInterface() { setSequencerListener (this); }

    struct Sent
    {
        double atMs;
        juce::MidiMessage message;
    };

    void sendMessage (const juce::MidiMessage& message) override { sent.push_back ({ now, message }); }

    /** Moves the clock on without a tick. */
    void advance (double ms) { now += ms; }

    /** Fires ticks until the queue stops itself (or the bound passes). */
    void run (int maxTicks = 100000)
    {
        while (tickArmed && maxTicks-- > 0)
        {
            now = tickDueAt;
            timerCallback();
        }
    }

    /** Fires the next armed tick only. */
    void tickOnce()
    {
        if (tickArmed)
        {
            now = tickDueAt;
            timerCallback();
        }
    }

    double now = 0.0;
    bool tickArmed = false;
    double tickDueAt = 0.0;
    std::vector<int> armedIntervals;
    std::vector<Sent> sent;

protected:
    double nowMs() const override { return now; }
    void armTick (int intervalMs) override
    {
        tickArmed = true;
        tickDueAt = now + intervalMs;
        armedIntervals.push_back (intervalMs);
    }
    void stopTicks() override { tickArmed = false; }
};

/** Writes a snapshot of the component under build-tests/snapshots/sequencer/, over the page
    colour of its look-and-feel (as the sequencer page fills itself behind its editors). */
inline juce::File saveSnapshot (juce::Component& component, const juce::String& name)
{
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                      .getParentDirectory()
                      .getParentDirectory()
                      .getChildFile ("snapshots/sequencer");
    folder.createDirectory();
    auto file = folder.getChildFile (name);
    file.deleteFile();
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    {
        juce::Graphics g (image);
        g.fillAll (component.getLookAndFeel().findColour (0x21070010));
        g.drawImageAt (component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f), 0, 0);
    }
    juce::FileOutputStream out (file);
    EXPECT_TRUE (out.openedOk() && juce::PNGImageFormat().writeImageToStream (image, out)) << name;
    return file;
}
} // namespace korvane::test::sequencer
