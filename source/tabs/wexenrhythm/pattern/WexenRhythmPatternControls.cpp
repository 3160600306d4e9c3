/*
 * Builds the controls of the step-pattern page and moves them between its wide, compact and zoomed
 * arrangements. build creates the children and registers the page as their listener, then
 * giveNames labels them; apply runs on each layout pass of the page and copies the computed
 * rectangles onto them. An index means the same thing in the control arrays and in the layout
 * arrays: a track, a step, a pattern or a mode. build has to run once, before the first apply,
 * because apply indexes arrays that build fills.
 */
#include "WexenRhythmPatternControls.h"
#include "ui/shell/ControlName.h"

#include "WexenRhythmPatternSection.h"
#include "tabs/wexenrhythm/common/RhythmHeading.h"
#include "ui/shell/EmbeddedResources.h"

namespace
{
using Mode = RhythmPatternLayout::Mode;

constexpr juce::uint32 labelBlack = 0xFF000000, white = 0xFFFFFFFF;

// The two captions of one mode button; apply swaps them when the page changes between the wide and
// the compact arrangement.
struct ModeButtonRow
{
    Mode mode;
    // Also the control's lasting name in giveNames, whichever caption is on show.
    const char* wideText;
    const char* compactText;
};

// Row i describes the button modeButtons[i], and the page casts that index back to a Mode. A row
// moved out of enum order would put a caption on a button that acts as another mode.
constexpr ModeButtonRow modeRows[] = {
    { .mode = Mode::trigger, .wideText = "TRIGGER", .compactText = "TRIG" },
    { .mode = Mode::input, .wideText = "INPUT", .compactText = "INP" },
    { .mode = Mode::solo, .wideText = "SOLO", .compactText = "SOLO" },
    { .mode = Mode::mute, .wideText = "MUTE", .compactText = "MUTE" },
    { .mode = Mode::kit, .wideText = "KIT", .compactText = "KIT" },
    { .mode = Mode::fill, .wideText = "FILL", .compactText = "FILL" },
};
// Checks the number of rows only; their order has to be kept by hand when a mode is added.
static_assert (std::size (modeRows) == RhythmPatternLayout::numModes, "one row per mode, in declaration order");

/** A plain coloured area over the grid that takes no clicks. */
void styleOverlay (juce::Label& label, juce::uint32 background, juce::uint32 outline)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colour (background));
    label.setColour (juce::Label::outlineColourId, juce::Colour (outline));
    // Without this the labels would swallow the presses meant for the rows beneath them.
    label.setInterceptsMouseClicks (false, false);
}

} // namespace

// All buttons are siblings on the page, so each set of exclusive buttons needs its own radio
// group: 1 for tracks, 2 for patterns, 3 for modes. A shared number would let a track choice
// switch off the chosen pattern.
void WexenRhythmPatternControls::build (WexenRhythmPatternSection& page, WexenRhythmPageLink& link)
{
    // Children are added in this order, so later ones lie above earlier ones.
    styleRhythmHeading (trackLabel, "TRACK");
    styleRhythmHeading (patternLabel, "PTRN");
    page.addAndMakeVisible (trackLabel);
    page.addAndMakeVisible (patternLabel);

    // numPatterns serves as the number of step columns too, so one loop makes both sets. Captions
    // count from 1, indices from 0.
    for (int i = 0; i < WexenRhythmPatternSection::numPatterns; ++i)
    {
        auto* number = stepNumberLabels.add (new juce::Label());
        styleRhythmHeading (*number, juce::String (i + 1));
        page.addAndMakeVisible (number);

        auto* pattern = patternButtons.add (new juce::TextButton (juce::String (i + 1)));
        pattern->setName (juce::String (i + 1));
        page.addAndMakeVisible (pattern);
        pattern->setClickingTogglesState (true);
        pattern->setRadioGroupId (2);
        pattern->addListener (&page);
        // The page hears a pattern button in two ways: buttonClicked selects the pattern, while
        // mouseDown and mouseUp time the long hold that saves.
        pattern->addMouseListener (&page, false);
    }

    for (int r = 0; r < WexenRhythmPatternSection::numTracks; ++r)
    {
        page.addAndMakeVisible (rows.add (new WexenRhythmRowSection (link, page, r)));
        auto* highlight = trackHighlights.add (new juce::Label());
        // The alpha of 0x30 (48 of 255, about a fifth) lets the row show through the highlight.
        styleOverlay (*highlight, 0x30FFFFFF, 0x00000000);
        // Added hidden, unlike the rows; the page shows the highlight of the selected track.
        page.addChildComponent (highlight);
    }

    for (int i = 0; i < WexenRhythmPatternSection::numPatterns; ++i)
    {
        auto* highlight = stepHighlights.add (new juce::Label());
        styleOverlay (*highlight, 0x40F47B20, 0x00000000);
        // Hidden until a step report lights the column in showPlayStep.
        page.addChildComponent (highlight);
    }

    // Added after the rows and highlights because the compact arrangement lays the track buttons
    // over the same area as the grid. Added earlier, they would open underneath it.
    for (int r = 0; r < WexenRhythmPatternSection::numTracks; ++r)
    {
        auto* track = trackButtons.add (new juce::TextButton (juce::String (r + 1)));
        page.addAndMakeVisible (track);
        track->setClickingTogglesState (true);
        track->setRadioGroupId (1);
        track->addListener (&page);

        auto* pad = padButtons.add (new juce::TextButton (juce::String (r + 1)));
        // The pads get neither toggling nor a radio group here, since both depend on the mode; the
        // page's applyMode sets them.
        pad->addListener (&page);
        page.addAndMakeVisible (pad);
        pad->setColour (juce::TextButton::buttonColourId, juce::Colour (labelBlack));
        // With true the page also receives presses on children of the pad, which indexIn traces
        // back to the pad.
        pad->addMouseListener (&page, true);
    }

    // The first choices are set without notification, so building the page sends nothing to the
    // instrument.
    trackButtons[0]->setToggleState (true, juce::dontSendNotification);
    patternButtons[0]->setToggleState (true, juce::dontSendNotification);
    trackHighlights[page.getState().selectedTrack]->setVisible (true);

    for (const auto& row : modeRows)
    {
        auto* mode = modeButtons.add (new juce::TextButton (row.wideText));
        page.addAndMakeVisible (mode);
        mode->addListener (&page);
        mode->setClickingTogglesState (true);
        mode->setRadioGroupId (3);
    }
    modeButtons[(int) Mode::trigger]->setToggleState (true, juce::dontSendNotification);

    page.addAndMakeVisible (zoomButton);
    zoomButton.addListener (&page);
    zoomButton.setClickingTogglesState (true);

    downArrowImage = embeddedImage ("downArrow_png");
    upArrowImage = embeddedImage ("upArrow_png");
    // The arrows take their images in the constructor, so the images are loaded first.
    nextTrackButton = std::make_unique<WexenImageButton> (downArrowImage);
    previousTrackButton = std::make_unique<WexenImageButton> (upArrowImage);
    for (auto* arrow : { nextTrackButton.get(), previousTrackButton.get() })
    {
        page.addAndMakeVisible (arrow);
        arrow->addListener (&page);
        arrow->setImageInset (5.0f);
        arrow->repaint();
        // A held arrow starts repeating after 500 ms, at 100 ms intervals to begin with, and each
        // repeat steps one track further.
        arrow->setRepeatSpeed (500, 100, 0);
    }

    page.addAndMakeVisible (trackNumberButton);
    trackNumberButton.addListener (&page);
    // Its toggle state records whether the track buttons are open over the compact grid; apply
    // reads it on every layout.
    trackNumberButton.setClickingTogglesState (true);

    // Last, so that they lie over the grid; they let clicks through to the rows.
    for (int g = 0; g < 4; ++g)
    {
        auto* frame = beatFrames.add (new juce::Label());
        frame->setColour (juce::Label::textColourId, juce::Colour (white));
        styleOverlay (*frame, 0x00000000, 0xFF404040);
        page.addAndMakeVisible (frame);
    }

    // Runs at the end because it walks the filled arrays and dereferences both arrow pointers.
    giveNames();
}

// Numbers start at 1 to match the captions, so patternButtons[0] becomes "PATTERN 1".
void WexenRhythmPatternControls::giveNames()
{
    auto numbered = [] (const juce::OwnedArray<juce::Label>& labels, const juce::String& name) {
        for (int i = 0; i < labels.size(); ++i)
            ControlName::give (*labels[i], name + " " + juce::String (i + 1));
    };
    // Repeats the lambda above for buttons because an OwnedArray of one component type does not
    // convert to an OwnedArray of another.
    auto numberedButtons = [] (const juce::OwnedArray<juce::TextButton>& buttons, const juce::String& name) {
        for (int i = 0; i < buttons.size(); ++i)
            ControlName::give (*buttons[i], name + " " + juce::String (i + 1));
    };
    ControlName::give (trackLabel, "TRACK");
    ControlName::give (patternLabel, "PATTERN");
    numbered (stepNumberLabels, "STEP");
    numbered (trackHighlights, "TRACK HIGHLIGHT");
    numbered (stepHighlights, "PLAYING");
    numbered (beatFrames, "BEAT");
    numberedButtons (patternButtons, "PATTERN");
    numberedButtons (trackButtons, "TRACK");
    numberedButtons (padButtons, "PAD");
    for (int r = 0; r < rows.size(); ++r)
        ControlName::give (*rows[r], "ROW " + juce::String (r + 1));
    // The wide caption is used in both arrangements, so a name stays the same when apply shortens
    // the visible text.
    for (int i = 0; i < modeButtons.size(); ++i)
        ControlName::give (*modeButtons[i], modeRows[i].wideText);
    ControlName::give (zoomButton, "ZOOM");
    ControlName::give (trackNumberButton, "TRACK NUMBER");
    ControlName::give (*nextTrackButton, "NEXT TRACK");
    ControlName::give (*previousTrackButton, "PREVIOUS TRACK");
}

// The bounds of a hidden child are left alone, because the layout holds only an empty rectangle
// for it.
void WexenRhythmPatternControls::showOnly (juce::Component& c, bool placed, juce::Rectangle<int> bounds)
{
    // A child the arrangement does not place is hidden rather than left where an earlier one put it.
    c.setVisible (placed);
    if (placed)
        c.setBounds (bounds);
}

// Sets positions, captions and the visibility that depends on the arrangement. Which rows, pads,
// mode buttons and beat frames show while zoomed is decided by the page's setZoom, so a change to
// zooming usually touches both places.
void WexenRhythmPatternControls::apply (const RhythmPatternLayout::Layout& l, int selectedTrack)
{
    const bool compact = l.compact, zoomed = l.zoomed;

    for (int i = 0; i < RhythmPatternLayout::numModes; ++i)
    {
        modeButtons[i]->setButtonText (compact ? modeRows[i].compactText : modeRows[i].wideText);
        modeButtons[i]->setBounds (l.modeButtons[(size_t) i]);
    }

    // These four exist only in the compact arrangement; in the wide one their rectangles are
    // empty.
    for (auto* c : std::initializer_list<juce::Component*>{ &zoomButton, &trackNumberButton, nextTrackButton.get(), previousTrackButton.get() })
        c->setVisible (compact);
    zoomButton.setBounds (l.zoom);
    trackNumberButton.setBounds (l.trackNumber);
    nextTrackButton->setBounds (l.nextTrack);
    previousTrackButton->setBounds (l.previousTrack);

    showOnly (trackLabel, ! compact, l.trackLabel);
    showOnly (patternLabel, ! compact, l.patternLabel);
    for (int i = 0; i < WexenRhythmPatternSection::numPatterns; ++i)
    {
        showOnly (*stepNumberLabels[i], ! compact, l.stepNumberLabels[(size_t) i]);
        patternButtons[i]->setBounds (l.patternButtons[(size_t) i]);
        stepHighlights[i]->setBounds (l.stepHighlights[(size_t) i]);
    }
    if (! compact)
        for (auto* label : { &trackLabel, &patternLabel })
            label->setFont (juce::Font (l.labelFontHeight, juce::Font::plain));
    // Reads the height that showOnly has just set, so it must follow the placing loop: a label 24
    // pixels high gets a 12 pixel font.
    for (auto* label : stepNumberLabels)
        if (! compact)
            label->setFont (juce::Font (0.5f * (float) label->getHeight(), juce::Font::plain));

    for (int r = 0; r < WexenRhythmPatternSection::numTracks; ++r)
    {
        trackButtons[r]->setBounds (l.trackButtons[(size_t) r]);
        // Always shown in the wide page; in the compact one only while the track number button is
        // on.
        trackButtons[r]->setVisible (! compact || trackNumberButton.getToggleState());
        // While zoomed all rows receive the same rectangle, and setZoom leaves only the selected
        // one visible.
        rows[r]->setBounds (l.rows[(size_t) r]);
        padButtons[r]->setBounds (l.pads[(size_t) r]);
        // The selected track shows through its highlight only in the compact grid.
        showOnly (*trackHighlights[r], compact && ! zoomed && r == selectedTrack, l.trackHighlights[(size_t) r]);
    }

    // The layout leaves the frames empty while zoomed, so they keep their former bounds and stay
    // hidden until the zoom ends.
    if (! zoomed)
        for (int g = 0; g < 4; ++g)
            beatFrames[g]->setBounds (l.beatFrames[(size_t) g]);
}
