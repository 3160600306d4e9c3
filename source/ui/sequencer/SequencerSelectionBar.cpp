/*
 * Lays out the strip of sequencer controls, draws the frames around them and turns combo box and
 * button callbacks into calls on a single Listener. Tracks count from 0 towards the listener but
 * from 1 as combo box ids, because JUCE keeps id 0 for "nothing selected"; getShownTrack converts
 * between the two. Lane and clear buttons report through buttonClicked, while loop and hold report
 * through buttonStateChanged, since both their press and their release matter. paint reads
 * positions that resized has set, so the layout has to run first.
 */
#include "SequencerSelectionBar.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
constexpr int notesId = 1, firstLaneId = 2;

// Gives one component a temporary grid of its own inside the area, so that its margins can be
// counted in cells. Rows and columns count from 0: 17 columns with column 3 and a span of 11 leave
// 3 free columns on either side.
void placeAlone (juce::Component* component, juce::Rectangle<int> area, int rows, int columns, int row,
                 int column, int columnSpan, int rowSpan, bool gaps)
{
    LayoutGrid layout (rows, columns);
    if (! gaps)
    {
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (0);
    }
    layout.place (component, row, column, columnSpan, rowSpan);
    layout.grid.performLayout (area);
}
} // namespace

SequencerSelectionBar::SequencerSelectionBar()
{
    for (int i = 0; i < laneNames.size(); ++i)
        laneSelector.addItem (laneNames[i], i + 1);
    // The asynchronous notification is delivered later from the message loop, so an owner that
    // sets its listener right after construction still hears about this first selection.
    laneSelector.setSelectedId (firstLaneId, juce::sendNotificationAsync);
    laneSelector.setJustificationType (juce::Justification::centred);
    laneSelector.addListener (this);
    ControlName::give (laneSelector, "Shown Track");
    addAndMakeVisible (laneSelector);

    clearButton.addListener (this);
    ControlName::give (clearButton, "Clear Track");
    addAndMakeVisible (clearButton);

    for (auto name : { "M", "1", "2", "3", "4" })
    {
        auto* button = laneButtons.add (new juce::TextButton (name));
        // JUCE flips the toggle state before it calls buttonClicked, so the state read there is
        // already the new one.
        button->setClickingTogglesState (true);
        button->addListener (this);
        ControlName::give (*button, juce::String ("Track ") + name);
        addAndMakeVisible (button);
    }

    for (auto* button : { &loopButton, &holdButton })
    {
        // With this set, JUCE keeps the button down while the mouse is held even if the pointer
        // slides off it, so a held loop or hold does not end early.
        button->setTriggeredOnMouseDown (true);
        ControlName::give (*button, button->getButtonText());
        button->addListener (this);
        addAndMakeVisible (button);
    }

    setSequencerMode (0);
    setControlPanel (nullptr);
}

void SequencerSelectionBar::setSequencerMode (int newMode)
{
    mode = newMode;
    if (mode == 1)
    {
        laneSelector.setSelectedId (notesId, juce::sendNotificationAsync);
        laneSelector.setItemEnabled (notesId, true);
    }
    else if (mode == 0)
    {
        // Disabling an entry does not deselect it, so the selection has to move away from "Notes"
        // separately. A lane that is already shown stays selected.
        if (laneSelector.getSelectedId() == notesId)
            laneSelector.setSelectedId (firstLaneId, juce::sendNotificationAsync);
        laneSelector.setItemEnabled (notesId, false);
    }
}

int SequencerSelectionBar::getShownTrack() const
{
    return laneSelector.getSelectedId() - 1;
}

void SequencerSelectionBar::setTrackButtonOn (int index, bool on)
{
    // OwnedArray returns null for an index out of range, so such an index is ignored.
    if (auto* button = laneButtons[index])
        button->setToggleState (on, juce::dontSendNotification);
}

// The bar keeps a plain pointer, so the panel must stay alive until it is replaced here or the bar
// is destroyed. Swapping a child does not change the bar's own size, which is why resized is
// called explicitly.
void SequencerSelectionBar::setControlPanel (juce::Component* panel)
{
    if (controlPanel != nullptr)
        removeChildComponent (controlPanel);
    if (panel != nullptr)
    {
        // The panel's empty areas let clicks through while its own children still receive them. In
        // the compact layout the panel lies in front of the lane selector and the loop and hold
        // buttons, which it would otherwise block.
        panel->setInterceptsMouseClicks (false, true);
        addAndMakeVisible (panel);
    }
    controlPanel = panel;
    resized();
}

void SequencerSelectionBar::comboBoxChanged (juce::ComboBox*)
{
    if (listener != nullptr)
        listener->laneSelected (getShownTrack());
}

void SequencerSelectionBar::buttonClicked (juce::Button* button)
{
    if (listener == nullptr)
        return;

    if (const int index = laneButtons.indexOf (dynamic_cast<juce::TextButton*> (button)); index >= 0)
        listener->laneButtonToggled (index, button->getToggleState());
    else if (button == &clearButton)
        listener->clearLanePressed (getShownTrack());
}

void SequencerSelectionBar::buttonStateChanged (juce::Button* button)
{
    // JUCE also reports state changes such as hovering, so only a difference from the remembered
    // state counts: hover, press and release give one report of true and one of false. The flag is
    // updated even without a listener.
    auto follow = [this, button] (bool& held, auto report) {
        const bool down = button->getState() == juce::Button::buttonDown;
        if (down != held)
        {
            held = down;
            if (listener != nullptr)
                (listener->*report) (down);
        }
    };

    if (button == &loopButton)
        follow (loopDown, &Listener::loopButtonChanged);
    else if (button == &holdButton)
        follow (holdDown, &Listener::holdButtonChanged);
}

//==============================================================================
void SequencerSelectionBar::resized()
{
    laneSelector.setColour (juce::ComboBox::outlineColourId, findColour (WexenColourIds::frame));

    const float w = (float) getWidth(), h = (float) getHeight();
    if (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        // Two of the 18 rows make one ninth of the height. The panel takes the top two ninths, and
        // the selector the left quarter of the second.
        LayoutGrid layout (18, 8);
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (1);
        layout.place (controlPanel, 0, 0, 8, 4);
        layout.place (&laneSelector, 2, 0, 2, 2);
        layout.grid.performLayout (getLocalBounds());

        LayoutGrid transport (4, 18);
        transport.place (&loopButton, 1, 1, 7, 2);
        transport.place (&holdButton, 1, 9, 7, 2);
        transport.grid.performLayout (juce::Rectangle<float> (w / 4.0f, h / 9.0f, 3.0f * w / 8.0f, h / 9.0f).toNearestIntEdges());

        // At a height of 360 the bottom strip is 40 high and starts at 320. The lane buttons begin
        // at columns 8, 12, 16, 20 and 24.
        const int hb = (int) (h / 9.0f);
        LayoutGrid tracks (4, 28);
        tracks.place (&clearButton, 1, 2, 3, 2);
        for (int i = 0; i < laneButtons.size(); ++i)
            tracks.place (laneButtons[i], 1, 8 + 4 * i, 3, 2);
        tracks.grid.performLayout ({ 0, getHeight() - hb, getWidth(), hb });
        return;
    }

    const float unit = w / 9.0f;
    float x = 0.0f;
    // Cuts the next piece off the left, so the calls must stay in visual order. Only the returned
    // rectangle is rounded, not x, so rounding errors do not add up. A width of 900 gives 100, 50,
    // 200 and 150, and leaves 400 for the panel.
    auto strip = [&] (float width) {
        const float taken = juce::jmax (0.0f, juce::jmin (width, w - x));
        const auto r = juce::Rectangle<float> (x, 0.0f, taken, h).toNearestIntEdges();
        x += taken;
        return r;
    };

    laneSelector.setBounds (strip (unit));
    placeAlone (&clearButton, strip (unit / 2.0f), 4, 17, 1, 3, 11, 2, true);

    const auto laneStrip = strip (2.0f * unit);
    LayoutGrid lanes (4, 26);
    for (int i = 0; i < laneButtons.size(); ++i)
        lanes.place (laneButtons[i], 1, 1 + 5 * i, 4, 2);
    lanes.grid.performLayout (laneStrip);

    const auto transportStrip = strip (w / 6.0f);
    LayoutGrid transport (4, 17);
    transport.grid.columnGap = juce::Grid::Px (0);
    transport.grid.rowGap = juce::Grid::Px (0);
    transport.place (&loopButton, 1, 1, 7, 2);
    transport.place (&holdButton, 1, 9, 7, 2);
    transport.grid.performLayout (transportStrip);

    if (controlPanel != nullptr)
        placeAlone (controlPanel, strip (w), 1, 1, 0, 0, 1, 1, false);
}

void SequencerSelectionBar::paint (juce::Graphics& g)
{
    const float w = (float) getWidth(), h = (float) getHeight();
    g.setColour (findColour (WexenColourIds::frame));

    if (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        const float hb = juce::jmin (h / 9.0f, h);
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, hb), 1.0f);
        const float h2 = juce::jmin (h - hb, h / 9.0f);
        g.drawLine (0.0f, hb + h2 - 1.0f, w, hb + h2 - 1.0f, 2.0f);
        g.drawRect (juce::Rectangle<float> (0.0f, hb, w / 4.0f, h2), 1.0f);
        // At a width of 640 the three boxes of this row are 160, 230 and 250 wide.
        g.drawRect (juce::Rectangle<float> (w / 4.0f, hb, 23.0f * w / 64.0f, h2), 1.0f);
        g.drawRect (juce::Rectangle<float> (w / 4.0f + 23.0f * w / 64.0f, hb, juce::jmax (0.0f, w - w / 4.0f - 23.0f * w / 64.0f), h2), 1.0f);
        const float h3 = juce::jmin (h - hb - h2, h / 9.0f);
        g.drawRect (juce::Rectangle<float> (0.0f, h - h3, w / 4.0f, h3), 1.0f);
        return;
    }

    const float unit = w / 9.0f;
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    float x = (float) laneSelector.getRight();
    g.drawRect (juce::Rectangle<float> (x, 0.0f, unit / 2.0f, h), 1.0f);
    x += unit / 2.0f;
    g.drawRect (juce::Rectangle<float> (x, 0.0f, 2.0f * unit, h), 1.0f);
    x += 2.0f * unit;
    // Without a panel the last box runs to the right edge of the bar.
    const float end = controlPanel != nullptr ? (float) controlPanel->getX() : w;
    g.drawRect (juce::Rectangle<float> (x, 0.0f, juce::jmax (0.0f, end - x), h), 1.0f);
}
