/*
 * Builds the child controls of a drum-channel panel, names them and places them in one of two
 * layouts. The build step has to come first, because the layouts and the naming dereference what
 * it made. The panel becomes parent and listener of the controls, while the smart pointers and
 * owning arrays here keep them alive. Value boxes are made before the graphs that are handed them,
 * and naming closes the build. The layouts set bounds and fonts but no visibility, so controls
 * that share a cell depend on other code to show one and hide the other.
 */
#include "WexenRhythmChannelControls.h"

#include "ui/shell/ControlName.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

#include "WexenRhythmChannelSection.h"

namespace
{
/** How far a graph reaches past its cell on every side. */
constexpr int graphMargin = 20;

constexpr juce::uint32 outlineGrey = 0xFF505050, orange = 0xFFF47B20, orangeFill = 0x30F47B20, overlayBlack = 0x90000000;
// Radio groups must be non-zero, since JUCE takes 0 as "no group", and distinct, since the buttons
// are siblings on one panel and equal ids would switch each other off.
constexpr int sampleGroup = 1, bankGroup = 2, modeGroup = 3, pageGroup = 4;
// Indexed by page number for both the button texts and the control names, so the order is the page
// order and the page count must not exceed these six entries.
constexpr const char* pageTexts[] = { "SMPL", "MIX", "FIL", "FEG", "AEG", "PITCH" };

// The 8-point font is a starting size that the wide layout replaces. Titles let the mouse through
// to whatever lies beneath.
void styleTitle (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setInterceptsMouseClicks (false, false);
}
} // namespace

// Left-to-right order, which both layouts and the name table in giveNames index by position. The
// pointers do not own the buttons and are null until build has run.
std::array<juce::TextButton*, 4> WexenRhythmChannelControls::modeButtons() const
{
    return { offModeButton.get(), speedModeButton.get(), stretchModeButton.get(), shiftModeButton.get() };
}

// The order pairs each button with a pitch box: entry i gets the bounds of the i-th box, so "-2"
// lies on TUNE and "+2" on DECAY.
std::array<juce::TextButton*, 5> WexenRhythmChannelControls::quickButtons() const
{
    return { minusTwoButton.get(), minusOneButton.get(), zeroButton.get(), plusOneButton.get(), plusTwoButton.get() };
}

// Grows the cell so that the graph overlaps its neighbours by the margin. A 100 by 60 cell becomes
// 140 by 100, or 100 by 100 when sides is false and the width is kept.
void WexenRhythmChannelControls::placeGraph (juce::Component& graph, juce::Rectangle<int> cell, bool sides)
{
    graph.setBounds (sides ? cell.expanded (graphMargin) : cell.expanded (0, graphMargin));
}

// Divides the area into 8 columns and 58 rows; cells are given by their edges, not by width and
// height. From the top come samples, then mixer, filter and FEG, then AEG beside pitch. The page
// buttons get no bounds here.
void WexenRhythmChannelControls::layOutWide (juce::Rectangle<int> bounds)
{
    const RhythmUnits u (bounds, 8.0f, 58.0f);
    auto cell = [&u] (float c0, float r0, float c1, float r1) { return u.cells (c0, r0, c1, r1); };
    auto title = [] (juce::Label& label, juce::Rectangle<int> area) {
        label.setBounds (area);
        label.setFont (juce::Font ((float) area.getHeight() * 0.5f, juce::Font::plain));
    };

    title (*sampleLabel, cell (0, 0, 7, 2));
    triggerButton->setBounds (cell (7, 0, 8, 2));
    for (int k = 0; k < sampleBankButtons.size(); ++k)
    {
        sampleBankButtons[k]->setBounds (cell ((float) k, 2, (float) k + 1, 5.5f));
        sampleButtons[k]->setBounds (cell ((float) k, 5.5f, (float) k + 1, 12.5f));
    }

    title (*mixerLabel, cell (0, 12.5f, 2, 14.5f));
    title (*filterLabel, cell (2, 12.5f, 4, 14.5f));
    title (*fegLabel, cell (4, 12.5f, 8, 14.5f));
    placeGraph (*mixerPad, cell (0, 14.5f, 2, 26.5f));
    // The filter graph grows only up and down, so it stays within its two columns between the
    // mixer pad and the FEG depth bar.
    placeGraph (*filterGraph, cell (2, 14.5f, 4, 26.5f), false);
    fegDepthBar->setBounds (cell (4, 14.5f, 5, 26.5f));
    placeGraph (*fegGraph, cell (5, 14.5f, 8, 26.5f));

    // One box a column, in the order of the displays above: level and pan under the pad, cutoff
    // and resonance under the filter, depth under its bar, and the three times under the FEG
    // graph.
    juce::Component* boxRow[] = { levelSlider.get(), panSlider.get(), cutoffSlider.get(), resoSlider.get(),
                                  fegDepthSlider.get(), fegAttackSlider.get(), fegHoldSlider.get(), fegDecaySlider.get() };
    for (int i = 0; i < 8; ++i)
        boxRow[i]->setBounds (cell ((float) i, 26.5f, (float) i + 1, 33.5f));

    title (*aegLabel, cell (0, 33.5f, 3, 35.5f));
    title (*shiftLabel, cell (3, 33.5f, 8, 35.5f));
    placeGraph (*aegGraph, cell (0, 35.5f, 3, 47.5f));
    // A vertical tune bar takes one column beside the depth bar; otherwise it spans all five pitch
    // columns, over the depth bar and graph. The style is read here, so changing it needs another
    // layout pass.
    tuneBar->setBounds (tuneBar->isVertical() ? cell (3, 35.5f, 4, 47.5f) : cell (3, 35.5f, 8, 47.5f));
    pitchDepthBar->setBounds (cell (4, 35.5f, 5, 47.5f));
    placeGraph (*pitchEnvelopeGraph, cell (5, 35.5f, 8, 47.5f));
    // Sixteen labels share the five pitch columns, 0.3125 of a column each: label 0 runs from 3 to
    // 3.3125 and label 15 from 7.6875 to 8. They cover the same cells as the bars and the graph.
    for (int i = 0; i < 16; ++i)
        valueLabels[i]->setBounds (cell (3.0f + (float) i * 5.0f / 16.0f, 35.5f, 3.0f + (float) (i + 1) * 5.0f / 16.0f, 47.5f));

    aegAttackSlider->setBounds (cell (0, 47.5f, 1, 54.5f));
    aegHoldSlider->setBounds (cell (1, 47.5f, 2, 54.5f));
    aegDecaySlider->setBounds (cell (2, 47.5f, 3, 54.5f));
    juce::Component* pitchRow[] = { tuneSlider.get(), pitchDepthSlider.get(), pitchAttackSlider.get(),
                                    pitchHoldSlider.get(), pitchDecaySlider.get() };
    const auto quick = quickButtons();
    for (int i = 0; i < 5; ++i)
    {
        pitchRow[i]->setBounds (cell (3.0f + (float) i, 47.5f, 4.0f + (float) i, 54.5f));
        quick[(size_t) i]->setBounds (pitchRow[i]->getBounds());
    }
    const auto modes = modeButtons();
    // Five columns over four buttons give 1.25 each, so button 1 runs from 4.25 to 5.5.
    for (int i = 0; i < 4; ++i)
        modes[(size_t) i]->setBounds (cell (3.0f + 1.25f * (float) i, 54.5f, 3.0f + 1.25f * (float) (i + 1), 58));

    // Ends at row 54.5, where the mode buttons begin, so they stay clickable while the overlay
    // blocks the rest of the pitch area. Its font needs the SHIFT title's height, which was set
    // above.
    pitchOverlay->setBounds (cell (3, 33.5f, 8, 54.5f));
    pitchOverlay->setFont (juce::Font ((float) shiftLabel->getHeight() * 0.5f, juce::Font::plain));
}

// Places the pages on top of each other in rows 2 to 16, below the row of page buttons, so one
// page's controls should be visible at a time. Titles other than SHIFT are not placed and keep
// their former bounds.
void WexenRhythmChannelControls::layOutCompact (juce::Rectangle<int> bounds)
{
    // 60 columns: sixths, fifths, quarters, thirds and halves all fall on whole columns.
    const RhythmUnits u (bounds, 60.0f, 16.0f);
    auto cell = [&u] (float c0, float r0, float c1, float r1) { return u.cells (c0, r0, c1, r1); };

    for (int p = 0; p < pageButtons.size(); ++p)
        pageButtons[p]->setBounds (cell (10.0f * (float) p, 0, 10.0f * (float) (p + 1), 2));

    for (int k = 0; k < sampleBankButtons.size(); ++k)
    {
        // Two rows of four, with banks in rows 2 to 8 and samples in rows 8 to 14. For k = 5, c0
        // is 15 and r is 3, so the bank spans rows 5 to 8 and the sample rows 11 to 14.
        const float c0 = 15.0f * (float) (k % 4), c1 = c0 + 15.0f;
        const float r = k < 4 ? 0.0f : 3.0f;
        sampleBankButtons[k]->setBounds (cell (c0, 2 + r, c1, 5 + r));
        sampleButtons[k]->setBounds (cell (c0, 8 + r, c1, 11 + r));
    }
    triggerButton->setBounds (cell (0, 14, 60, 16));

    placeGraph (*mixerPad, cell (0, 2, 60, 12));
    levelSlider->setBounds (cell (0, 12, 30, 16));
    panSlider->setBounds (cell (30, 12, 60, 16));

    placeGraph (*filterGraph, cell (0, 2, 60, 12));
    cutoffSlider->setBounds (cell (0, 12, 30, 16));
    resoSlider->setBounds (cell (30, 12, 60, 16));

    // The bar is as wide as the depth box below it, which leaves the other three quarters to the
    // graph above attack, hold and decay.
    fegDepthBar->setBounds (cell (0, 2, 15, 12));
    placeGraph (*fegGraph, cell (15, 2, 60, 12));
    juce::Component* fegRow[] = { fegDepthSlider.get(), fegAttackSlider.get(), fegHoldSlider.get(), fegDecaySlider.get() };
    for (int i = 0; i < 4; ++i)
        fegRow[i]->setBounds (cell (15.0f * (float) i, 12, 15.0f * (float) (i + 1), 16));

    placeGraph (*aegGraph, cell (0, 2, 60, 12));
    juce::Component* aegRow[] = { aegAttackSlider.get(), aegHoldSlider.get(), aegDecaySlider.get() };
    for (int i = 0; i < 3; ++i)
        aegRow[i]->setBounds (cell (20.0f * (float) i, 12, 20.0f * (float) (i + 1), 16));

    const auto modes = modeButtons();
    for (int i = 0; i < 4; ++i)
        modes[(size_t) i]->setBounds (cell (15.0f * (float) i, 2, 15.0f * (float) (i + 1), 4));
    shiftLabel->setBounds (cell (0, 4, 60, 5));
    shiftLabel->setFont (juce::Font ((float) shiftLabel->getHeight() * 0.5f, juce::Font::plain));
    tuneBar->setBounds (tuneBar->isVertical() ? cell (0, 5, 12, 13) : cell (0, 5, 60, 13));
    pitchDepthBar->setBounds (cell (12, 5, 24, 13));
    placeGraph (*pitchEnvelopeGraph, cell (24, 5, 60, 13));
    // 60 columns over 16 labels give 3.75 each, so label 5 runs from 18.75 to 22.5.
    for (int i = 0; i < 16; ++i)
        valueLabels[i]->setBounds (cell (3.75f * (float) i, 5, 3.75f * (float) (i + 1), 13));
    juce::Component* pitchRow[] = { tuneSlider.get(), pitchDepthSlider.get(), pitchAttackSlider.get(),
                                    pitchHoldSlider.get(), pitchDecaySlider.get() };
    const auto quick = quickButtons();
    for (int i = 0; i < 5; ++i)
    {
        pitchRow[i]->setBounds (cell (12.0f * (float) i, 13, 12.0f * (float) (i + 1), 16));
        quick[(size_t) i]->setBounds (pitchRow[i]->getBounds());
    }

    // Starts at row 4, just under the mode buttons, to leave them reachable. The overlay is twelve
    // rows high, so a factor of 0.05 makes the text 0.6 of a row.
    const auto overlay = cell (0, 4, 60, 16);
    pitchOverlay->setBounds (overlay);
    pitchOverlay->setFont (juce::Font ((float) overlay.getHeight() * 0.05f, juce::Font::plain));
}

// Meant to run once, since a second call would append to the button and label arrays. The order in
// which children are added is also their stacking order, later ones on top.
void WexenRhythmChannelControls::build (WexenRhythmChannelSection& panel)
{
    auto title = [&panel] (std::unique_ptr<juce::Label>& label, const char* text) {
        label = std::make_unique<juce::Label>();
        styleTitle (*label, text);
        panel.addAndMakeVisible (*label);
    };
    // Returns ownership to the caller, which stores the pointer or releases it into an owning
    // array. Group 0 leaves the button outside any radio group.
    auto button = [&panel] (const juce::String& text, bool toggles, int group) {
        auto b = std::make_unique<juce::TextButton> (text);
        b->setClickingTogglesState (toggles);
        if (group != 0)
            b->setRadioGroupId (group);
        b->addListener (&panel);
        panel.addAndMakeVisible (*b);
        return b;
    };
    // The range goes in before the starting value, so that a start such as 100 for LEVEL meets 0
    // to 127. The value is set without notification although the panel already listens. The mouse
    // listener also covers the box's nested children.
    auto box = [&panel] (std::unique_ptr<WexenBoxSlider>& b, const char* name, double low, double high, double initial) {
        b = std::make_unique<WexenBoxSlider>();
        b->setCaption (name);
        b->setRange (low, high, 1.0);
        b->addListener (&panel);
        b->setValueAndText (initial, juce::dontSendNotification);
        b->addMouseListener (&panel, true);
        panel.addAndMakeVisible (*b);
    };
    // Each bar made here has a range symmetric about 0, so its start and its double-click value
    // are the middle.
    auto bar = [&panel] (std::unique_ptr<juce::Slider>& s, double low, double high) {
        s = std::make_unique<juce::Slider> (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
        s->setRange (low, high, 1.0);
        s->setValue (0.0, juce::dontSendNotification);
        s->addListener (&panel);
        s->addMouseListener (&panel, true);
        s->setDoubleClickReturnValue (true, 0.0);
        s->setComponentID ("MID");
        panel.addAndMakeVisible (*s);
    };
    auto colour = [] (WexenGraphColours& graph) {
        graph.setAreaColour (juce::Colour (areaGrey));
        graph.setGridColour (juce::Colour (outlineGrey));
        graph.setLineColours (juce::Colour (orange), juce::Colour (orangeFill));
    };

    title (sampleLabel, "SAMPLE");
    triggerButton = button ("TRIGGER", true, 0);
    for (int k = 0; k < WexenRhythmChannelSection::numBanks; ++k)
    {
        auto* sample = sampleButtons.add (button (juce::String (k + 1), true, sampleGroup).release());
        sample->setTriggeredOnMouseDown (true);
        // The text gives the bank's eight numbers: k = 1 reads "9 - 16". The array takes over the
        // released pointer.
        auto* bank = sampleBankButtons.add (
            button (juce::String (8 * k + 1) + " - " + juce::String (8 * k + 8), true, bankGroup).release());
        bank->setTriggeredOnMouseDown (true);
        bank->setColour (juce::TextButton::buttonColourId, juce::Colour (black));
    }
    sampleButtons[0]->setToggleState (true, juce::dontSendNotification);
    sampleBankButtons[0]->setToggleState (true, juce::dontSendNotification);

    // Page buttons start hidden and without text; the next loop fills in the texts by page index.
    for (int p = 0; p < WexenRhythmChannelSection::numPages; ++p)
        pageButtons.add (button ({}, true, pageGroup).release())->setVisible (false);
    for (int p = 0; p < WexenRhythmChannelSection::numPages; ++p)
        pageButtons[p]->setButtonText (pageTexts[p]);
    pageButtons[0]->setToggleState (true, juce::dontSendNotification);

    title (shiftLabel, "SHIFT");
    offModeButton = button ("-OFF", true, modeGroup);
    speedModeButton = button (">>>SPEED", true, modeGroup);
    stretchModeButton = button ("<|>STRETCH", true, modeGroup);
    shiftModeButton = button (">>SHIFT", true, modeGroup);
    offModeButton->setToggleState (true, juce::dontSendNotification);

    minusTwoButton = button ("-2", false, 0);
    minusOneButton = button ("-1", false, 0);
    zeroButton = button ("0", false, 0);
    plusOneButton = button ("+1", false, 0);
    plusTwoButton = button ("+2", false, 0);
    // Hidden at first because they occupy the same cells as the pitch boxes.
    for (auto* quick : quickButtons())
        quick->setVisible (false);

    for (int i = 0; i < 16; ++i)
    {
        auto* label = valueLabels.add (new juce::Label());
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false, false, false);
        label->setInterceptsMouseClicks (false, false);
        label->setColour (juce::Label::backgroundColourId, juce::Colour (areaGrey));
        // Added without being made visible, and before the bars and the pitch graph, which
        // therefore lie above the labels where both are shown.
        panel.addChildComponent (label);
    }

    // Each bar has a box with the same range and start: 24 either way for tune, 63 for the pitch
    // and FEG depths. Change a range in both places.
    bar (tuneBar, -24.0, 24.0);
    bar (pitchDepthBar, -63.0, 63.0);
    box (tuneSlider, "TUNE", -24.0, 24.0, 0.0);
    box (pitchDepthSlider, "EG", -63.0, 63.0, 0.0);
    box (pitchAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (pitchHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (pitchDecaySlider, "DECAY", 0.0, 127.0, 127.0);
    title (filterLabel, "FILTER");
    box (cutoffSlider, "CUTOFF", 0.0, 127.0, 127.0);
    box (resoSlider, "RESO", 0.0, 127.0, 0.0);
    title (mixerLabel, "MIXER");
    box (levelSlider, "LEVEL", 0.0, 127.0, 100.0);
    box (panSlider, "PAN", -63.0, 63.0, 0.0);
    title (fegLabel, "FEG");
    bar (fegDepthBar, -63.0, 63.0);
    box (fegDepthSlider, "EG", -63.0, 63.0, 0.0);
    box (fegAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (fegHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (fegDecaySlider, "DECAY", 0.0, 127.0, 127.0);
    title (aegLabel, "AEG");
    box (aegAttackSlider, "ATTACK", 0.0, 127.0, 0.0);
    box (aegHoldSlider, "HOLD", 0.0, 127.0, 127.0);
    box (aegDecaySlider, "DECAY", 0.0, 127.0, 127.0);

    // Takes the boxes by reference and hands their addresses to the graph, so they must exist
    // before each call.
    auto envelope = [&panel, &colour] (std::unique_ptr<WexenAHDEnvelopeGraph>& graph, WexenBoxSlider& a,
                                       WexenBoxSlider& h, WexenBoxSlider& d) {
        graph = std::make_unique<WexenAHDEnvelopeGraph>();
        graph->setAttackSlider (&a);
        graph->setHoldSlider (&h);
        graph->setDecaySlider (&d);
        colour (*graph);
        panel.addAndMakeVisible (*graph);
    };
    envelope (pitchEnvelopeGraph, *pitchAttackSlider, *pitchHoldSlider, *pitchDecaySlider);

    filterGraph = std::make_unique<WexenFilterGraph>();
    filterGraph->setCutoffSlider (cutoffSlider.get());
    filterGraph->setResonanceSlider (resoSlider.get());
    colour (*filterGraph);
    filterGraph->updatePath();
    panel.addAndMakeVisible (*filterGraph);

    mixerPad = std::make_unique<WexenXYPad>();
    mixerPad->setXSlider (panSlider.get());
    mixerPad->setYSlider (levelSlider.get());
    colour (*mixerPad);
    // Comes after both boxes are attached, as they got their starts, pan 0 and level 100, silently
    // and before the pad existed.
    mixerPad->updateFromSliders();
    panel.addAndMakeVisible (*mixerPad);

    envelope (fegGraph, *fegAttackSlider, *fegHoldSlider, *fegDecaySlider);
    envelope (aegGraph, *aegAttackSlider, *aegHoldSlider, *aegDecaySlider);

    // Last, so that it lies over the pitch controls and catches every click on them.
    pitchOverlay = std::make_unique<juce::Label>();
    pitchOverlay->setFont (juce::Font (8.0f, juce::Font::plain));
    pitchOverlay->setJustificationType (juce::Justification::centred);
    pitchOverlay->setEditable (false, false, false);
    pitchOverlay->setInterceptsMouseClicks (true, true);
    // Black at alpha 0x90, 144 of 255, so the pitch controls show through dimmed.
    pitchOverlay->setColour (juce::Label::backgroundColourId, juce::Colour (overlayBlack));
    panel.addAndMakeVisible (*pitchOverlay);

    giveNames();
}

void WexenRhythmChannelControls::giveNames()
{
    // The boxes and bars are named by the panel's table of controlled values.
    ControlName::give (*triggerButton, "TRIGGER");
    // One count serves both arrays because build adds a sample button and a bank button in each
    // pass.
    for (int k = 0; k < sampleButtons.size(); ++k)
    {
        ControlName::give (*sampleButtons[k], "SAMPLE " + juce::String (k + 1));
        ControlName::give (*sampleBankButtons[k], "BANK " + juce::String (k + 1));
    }
    for (int p = 0; p < pageButtons.size(); ++p)
        ControlName::give (*pageButtons[p], pageTexts[p]);
    // Parallel to modeButtons(); the names leave out the signs in the button texts, so "-OFF" is
    // named "OFF".
    const char* modeNames[] = { "OFF", "SPEED", "STRETCH", "SHIFT" };
    for (size_t m = 0; m < modeButtons().size(); ++m)
        ControlName::give (*modeButtons()[m], modeNames[m]);
    // By the texts they show in SPEED; STRETCH shows others in their places.
    const char* quickNames[] = { "-2", "-1", "0", "+1", "+2" };
    for (size_t q = 0; q < quickButtons().size(); ++q)
        ControlName::give (*quickButtons()[q], quickNames[q]);
    for (int i = 0; i < valueLabels.size(); ++i)
        ControlName::give (*valueLabels[i], "VALUE " + juce::String (i + 1));
    for (auto [label, name] : { std::pair{ sampleLabel.get(), "SAMPLE" }, { shiftLabel.get(), "SHIFT" }, { filterLabel.get(), "FILTER" }, { mixerLabel.get(), "MIXER" }, { fegLabel.get(), "FEG" }, { aegLabel.get(), "AEG" }, { pitchOverlay.get(), "PITCH OVERLAY" } })
        ControlName::give (*label, name);
    // The pair type is spelled out because the graphs are of different classes and need the common
    // Component pointer.
    for (auto [graph, name] : { std::pair<juce::Component*, const char*>{ pitchEnvelopeGraph.get(), "PITCH GRAPH" },
                                { filterGraph.get(), "FILTER GRAPH" },
                                { mixerPad.get(), "MIXER PAD" },
                                { fegGraph.get(), "FEG GRAPH" },
                                { aegGraph.get(), "AEG GRAPH" } })
        ControlName::give (*graph, name);
}
