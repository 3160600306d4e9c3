/*
 * Looks up controls by type and name in a page's component tree and gathers them into one struct
 * per kind of page. controlsOf picks the struct from the page's type, and its constructor does the
 * searching, so each call walks the tree anew and keeps only references and pointers into it. A
 * reference member is for a control the page must have; a pointer member comes from namedIn and
 * has to be checked where a model may lack it. Numbered controls go through ControlRow, which
 * keeps a place for a missing one. The results hold only as long as the page and its children
 * live.
 */
#pragma once

#include "support/FindControl.h"
#include "tabs/trumilfamily/sound/TrumilFamilyEnvelopePage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFilterPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFxPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyKeyboardPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyLfoPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyModPage.h"
#include "tabs/trumilfamily/sound/TrumilFamilyOscPage.h"

#include <vector>

// The controls of the Trumil family's sound pages, found by their names as a test reaches them:
// controlsOf (page).cutoffSlider. A control a model does not build is null.
namespace korvane::test
{
// Their own namespace: the twins' tests have rows and page controls of the same names.
namespace trumilpages
{
/** The control of a type the page names so, or null when it has none. */
template <typename Widget>
Widget* namedIn (juce::Component& page, const juce::String& name)
{
    // Goes depth first in child order: a child is tested before its descendants, and its whole
    // subtree before the next sibling, so the first match in that order wins if a name occurs
    // twice. The page itself is not tested.
    for (auto* child : page.getChildren())
    {
        // Type and name must both match. The cast accepts derived classes too, so a search for
        // juce::Slider also finds a subclass of that name, while a control with the right name but
        // another type is passed over.
        if (auto* widget = dynamic_cast<Widget*> (child); widget != nullptr && ControlName::of (*child) == name)
            return widget;
        if (auto* inner = namedIn<Widget> (*child, name))
            return inner;
    }
    return nullptr;
}

/** Whether a control the page may lack is there and visible. */
inline bool visible (const juce::Component* control) { return control != nullptr && control->isVisible(); }

/** A row of controls by the prefix and their place from 1, indexed from 0. */
template <typename Widget>
struct ControlRow
{
    // Names run from prefix + 1 to prefix + count: "Slot" with a count of 3 looks for Slot1, Slot2
    // and Slot3 and puts them at indices 0, 1 and 2.
    ControlRow (juce::Component& page, const juce::String& prefix, int count)
    {
        // A control that is not found is stored as null, not skipped, so the later ones keep their
        // index and size() still equals count.
        for (int i = 1; i <= count; ++i)
            items.push_back (namedIn<Widget> (page, prefix + juce::String (i)));
    }

    // i must be below size(). A reference cannot stand for a missing control, so an empty place
    // records a failure and then ends the whole test program.
    Widget& operator[] (size_t i) const
    {
        if (items[i] == nullptr)
        {
            // The message counts from 0, unlike the names: a missing Slot3 is reported as 2.
            ADD_FAILURE() << "the page has no control " << (int) i << " of the row";
            std::abort();
        }
        return *items[i];
    }
    size_t size() const noexcept { return items.size(); }

    // Just enough of an iterator for a range-based for, handing out Widget& instead of the stored
    // pointers. It dereferences without the null check of operator[], so a row that is looped over
    // must have all its places filled.
    struct Iterator
    {
        typename std::vector<Widget*>::const_iterator at;
        Widget& operator*() const { return **at; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!= (const Iterator& other) const { return at != other.at; }
    };
    Iterator begin() const { return { items.begin() }; }
    Iterator end() const { return { items.end() }; }

    std::vector<Widget*> items;
};

// All members are references, so the page has to build all five controls. References bind once, so
// the struct can be copied but not assigned.
struct FilterControls
{
    explicit FilterControls (juce::Component& page)
        : cutoffSlider (control<TrumilBoxSlider> (page, "Cutoff")),
          resonanceSlider (control<TrumilBoxSlider> (page, "Resonance")),
          morphSlider (control<TrumilBoxSlider> (page, "Morph")),
          filterGraph (control<WexenFilterGraph> (page, "FilterGraph")),
          mask (control<TrumilRoundRectangleMask> (page, "Mask"))
    {
    }

    TrumilBoxSlider &cutoffSlider, &resonanceSlider, &morphSlider;
    WexenFilterGraph& filterGraph;
    TrumilRoundRectangleMask& mask;
};

// The pointers are for controls that not every model has: the tests read ringButton on the Trumil,
// and the bank sliders and oscModeSlider on the WS2.
struct OscControls
{
    explicit OscControls (juce::Component& page)
        : mixBar (control<juce::Slider> (page, "MixBar")),
          mixBox (namedIn<TrumilBoxSlider> (page, "MixBox")),
          bankSlider1 (namedIn<TrumilTextSlider> (page, "Bank1")),
          bankSlider2 (namedIn<TrumilTextSlider> (page, "Bank2")),
          waveSlider1 (namedIn<WaveformPictureSlider> (page, "Wave1")),
          waveSlider2 (namedIn<WaveformPictureSlider> (page, "Wave2")),
          fineSlider (control<TrumilBoxSlider> (page, "Fine")),
          modSlider (control<TrumilBoxSlider> (page, "Mod")),
          detuneSlider (control<TrumilDetuneSlider> (page, "Detune")),
          ringButton (namedIn<TrumilCircleButton> (page, "Ring")),
          mixLabel (control<juce::Label> (page, "MixLabel")),
          oscModeSlider (namedIn<TrumilTextSlider> (page, "OscMode"))
    {
    }

    juce::Slider& mixBar;
    TrumilBoxSlider* mixBox;
    TrumilTextSlider *bankSlider1, *bankSlider2;
    WaveformPictureSlider *waveSlider1, *waveSlider2;
    TrumilBoxSlider &fineSlider, &modSlider;
    TrumilDetuneSlider& detuneSlider;
    TrumilCircleButton* ringButton;
    juce::Label& mixLabel;
    TrumilTextSlider* oscModeSlider;
};

// A page shows its mode with one slider or with a set of buttons, so a caller tries modeSlider
// first and turns to modeButtons when it is null.
struct LfoControls
{
    explicit LfoControls (juce::Component& page)
        : rateSlider (control<TrumilTextSlider> (page, "Rate")),
          depthSlider (namedIn<TrumilBoxSlider> (page, "Depth")),
          shapeSlider (control<TrumilWaveformSlider> (page, "Shape")),
          modeSlider (namedIn<TrumilTextSlider> (page, "Mode")),
          modeLabel (namedIn<juce::Label> (page, "ModeLabel")),
          titleLabel (control<TrumilCircleLabel> (page, "Title"))
    {
        // Buttons are named by their mode value, Mode=0 to Mode=2, and added in that order, so
        // modeButtons[mode] is the right button as long as the page has all three. A page without
        // them leaves the array empty.
        for (int mode = 0; mode < 3; ++mode)
            if (auto* button = namedIn<juce::TextButton> (page, "Mode=" + juce::String (mode)))
                modeButtons.add (button);
    }

    TrumilTextSlider& rateSlider;
    TrumilBoxSlider* depthSlider;
    TrumilWaveformSlider& shapeSlider;
    TrumilTextSlider* modeSlider;
    juce::Label* modeLabel;
    juce::Array<juce::TextButton*> modeButtons;
    TrumilCircleLabel& titleLabel;
};

struct EnvelopeControls
{
    explicit EnvelopeControls (juce::Component& page)
        : titleLabel (control<TrumilCircleLabel> (page, "Title")),
          attackSlider (control<TrumilBoxSlider> (page, "Attack")),
          decaySlider (control<TrumilBoxSlider> (page, "Decay")),
          sustainSlider (control<TrumilBoxSlider> (page, "Sustain")),
          releaseSlider (control<TrumilBoxSlider> (page, "Release")),
          depthSlider (namedIn<TrumilBoxSlider> (page, "Depth")),
          depthBar (namedIn<juce::Slider> (page, "DepthBar")),
          depthBarLabel (namedIn<juce::Label> (page, "DepthBarLabel")),
          envelopeGraph (control<WexenEnvelopeGraph> (page, "EnvelopeGraph")),
          mask (control<TrumilRoundRectangleMask> (page, "Mask"))
    {
    }

    TrumilCircleLabel& titleLabel;
    TrumilBoxSlider &attackSlider, &decaySlider, &sustainSlider, &releaseSlider;
    /** Null on a page without a depth. */
    TrumilBoxSlider* depthSlider;
    // Each is looked up separately from depthSlider and may be null on its own, so check the one
    // that is used.
    juce::Slider* depthBar;
    juce::Label* depthBarLabel;
    WexenEnvelopeGraph& envelopeGraph;
    TrumilRoundRectangleMask& mask;
};

// Two controls share the name "Time" and only the requested type tells them apart: timeSlider is
// the TrumilBoxSlider, timeDivSlider the TrumilTextSlider. Changing either widget's type on the
// page means changing it here too.
struct FxControls
{
    explicit FxControls (juce::Component& page)
        : distortSlider (control<TrumilBoxSlider> (page, "Distort")),
          delaySlider (control<TrumilBoxSlider> (page, "Delay")),
          timeSlider (control<TrumilBoxSlider> (page, "Time")),
          feedbackSlider (control<TrumilBoxSlider> (page, "Feedback")),
          timeDivSlider (control<TrumilTextSlider> (page, "Time")),
          distortBar (control<juce::Slider> (page, "DistortBar")),
          delayBar (control<juce::Slider> (page, "DelayBar")),
          timeBar (control<juce::Slider> (page, "TimeBar")),
          feedbackBar (control<juce::Slider> (page, "FeedbackBar")),
          timeDivBar (namedIn<juce::Slider> (page, "TimeDivBar"))
    {
    }

    TrumilBoxSlider &distortSlider, &delaySlider, &timeSlider, &feedbackSlider;
    TrumilTextSlider& timeDivSlider;
    juce::Slider &distortBar, &delayBar, &timeBar, &feedbackBar;
    /** Null on a page whose synced time shows no bar of its own. */
    juce::Slider* timeDivBar;
};

// The buttons are found by the voice mode value in their names: 0 is mono, 1 duo and 2 poly.
struct KeyboardControls
{
    explicit KeyboardControls (juce::Component& page)
        : spreadSlider (control<TrumilTextSlider> (page, "Spread")),
          glideSlider (control<TrumilBoxSlider> (page, "Glide")),
          octaveSlider (control<TrumilBoxSlider> (page, "Octave")),
          monoButton (namedIn<juce::TextButton> (page, "VoiceMode=0")),
          duoButton (namedIn<juce::TextButton> (page, "VoiceMode=1")),
          polyButton (namedIn<juce::TextButton> (page, "VoiceMode=2"))
    {
    }

    TrumilTextSlider& spreadSlider;
    TrumilBoxSlider &glideSlider, &octaveSlider;
    /** Null on a page without voice modes. */
    juce::TextButton *monoButton, *duoButton, *polyButton;
};

// Names are compared whole, so the "Source" row finds Source1 but not SourceLabel1 or
// SourceDepth1, although all three begin alike.
struct ModControls
{
    // Taken from the page, so the length of the rows follows it.
    static constexpr int slots = TrumilFamilyModPage::numSlots;

    explicit ModControls (juce::Component& page)
        : errorLabel (control<TimedMessageLabel> (page, "Error")),
          destinationCombos (page, "Destination", slots),
          sourceCombos (page, "Source", slots),
          sourceLabels (page, "SourceLabel", slots),
          depthSliders (page, "Depth", slots),
          sourceDepthSliders (page, "SourceDepth", slots),
          slotButtons (page, "Slot", slots),
          bottomMask (control<TrumilRoundRectangleMask> (page, "BottomMask"))
    {
    }

    TimedMessageLabel& errorLabel;
    ControlRow<juce::ComboBox> destinationCombos, sourceCombos;
    ControlRow<TrumilTextSlider> sourceLabels;
    ControlRow<TrumilBoxSlider> depthSliders, sourceDepthSliders;
    ControlRow<juce::TextButton> slotButtons;
    TrumilRoundRectangleMask& bottomMask;
};

// The overload is chosen by the static type, so a page held as a juce::Component must be cast
// first. The struct may be a temporary: controlsOf (page).cutoffSlider refers to a control in the
// page's tree, which outlives the statement.
inline FilterControls controlsOf (TrumilFamilyFilterPage& page) { return FilterControls (page); }
inline OscControls controlsOf (TrumilFamilyOscPage& page) { return OscControls (page); }
inline LfoControls controlsOf (TrumilFamilyLfoPage& page) { return LfoControls (page); }
inline EnvelopeControls controlsOf (TrumilFamilyEnvelopePage& page) { return EnvelopeControls (page); }
inline FxControls controlsOf (TrumilFamilyFxPage& page) { return FxControls (page); }
inline KeyboardControls controlsOf (TrumilFamilyKeyboardPage& page) { return KeyboardControls (page); }
inline ModControls controlsOf (TrumilFamilyModPage& page) { return ModControls (page); }
} // namespace trumilpages

using trumilpages::controlsOf;
using trumilpages::namedIn;
using trumilpages::visible;
} // namespace korvane::test
