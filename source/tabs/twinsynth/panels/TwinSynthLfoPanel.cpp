/*
 * Shows one LFO as shape, rate, depth and trigger mode, set up by a Descriptor, and links them to
 * the instrument through a ControlBinding. Shape, depth and mode are attached to the binding
 * directly. The rate knob is not, because its 256 positions carry two settings: below 128 the LFO
 * follows the clock, from 128 up it runs free. A knob movement passes through rateMoved, which
 * edits the synchronisation node and then the rate node; reports from the instrument come back
 * through nodeChanged, which places the knob silently. The layout is chosen anew at every resize,
 * compact or wide.
 */
#include "TwinSynthLfoPanel.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/VersionGate.h"
#include "ui/tkx/Ostral5WaveformSlider.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/OstralWaveformSlider.h"
#include "ui/tkx/ZarnelWaveformSlider.h"

namespace
{
constexpr int panelColourId = 0x21070010;
constexpr int compactOutlineColourId = 0x21070009;
constexpr int zarnelOutlineColourId = 0x21070019;

constexpr const char* zarnelModeNames[] = { "Retrig", "Free", "Sngl" };
// Runs parallel to zarnelModeNames: the index is the mode, the entry the value sent. Each entry
// must fall in the matching range of modeIndexFor, as 0, 64 and 127 do, or a mode would read back
// as another.
constexpr int zarnelModeValues[] = { 0, 64, 127 };

/** The trigger mode a reported value selects: 0 to 41, 42 to 83, 84 and above. */
int modeIndexFor (int value) noexcept { return value < 42 ? 0 : (value < 84 ? 1 : 2); }

// Both ends of a region belong to it. Where regions overlap the first in the table wins, and a
// position in a gap gives nullptr, which the callers turn into empty text.
const TwinSynthLfoPanel::RateRegion* regionHolding (const TwinSynthLfoPanel::RateRegion* regions, int numRegions,
                                                    int position) noexcept
{
    for (int i = 0; i < numRegions; ++i)
        if (position >= regions[i].first && position <= regions[i].last)
            return regions + i;
    return nullptr;
}

} // namespace

//==============================================================================
juce::String TwinSynthLfoPanel::rateText (const RateRegion* regions, int numRegions, int position)
{
    const auto* region = regionHolding (regions, numRegions, position);
    if (region == nullptr)
        return {};
    // A region without names shows plain numbers counted from the middle of the knob: position 128
    // reads "0" and 255 reads "127".
    if (region->names == nullptr || region->numNames <= 0)
        return juce::String (position - 128);

    // Counts from the end of the region where its names begin. For a region from 0 to 127 with
    // perName 8 and countDown set, position 127 is step 0 and takes name 0, while position 0 is
    // step 127 and takes name 127 / 8 = 15.
    const int steps = region->countDown ? region->last - position : position - region->first;
    // The limits keep a perName of 0 from dividing by zero, and let the last name cover any
    // positions left over when the names run out.
    return region->names[juce::jmin (region->numNames - 1, steps / juce::jmax (1, region->perName))];
}

juce::String TwinSynthLfoPanel::rateCaption (const RateRegion* regions, int numRegions, int position)
{
    const auto* region = regionHolding (regions, numRegions, position);
    return region != nullptr ? juce::String (region->caption) : juce::String();
}

//==============================================================================
TwinSynthLfoPanel::TwinSynthLfoPanel (const Descriptor& d, DeviceTabLink& tabLink, juce::uint32& syncBits)
    : descriptor (d),
      link (tabLink),
      clockSyncBits (syncBits),
      binding (tabLink, d.senderCode, 0xb1)
{
    switch (d.shape)
    {
        case ShapeControl::zarnel:
        {
            auto shape = std::make_unique<ZarnelWaveformSlider> (0);
            shape->getPreview().setMode (6);
            shape->setCaption ("Shape");
            shape->setSideCaption (true);
            shapeSlider = std::move (shape);
            break;
        }
        case ShapeControl::ostral8:
        case ShapeControl::ostral5:
        {
            std::unique_ptr<OstralWaveformSlider> shape;
            if (d.shape == ShapeControl::ostral5)
                shape = std::make_unique<Ostral5WaveformSlider> (0);
            else
                shape = std::make_unique<OstralWaveformSlider> (0);
            // The Ostral5 slider is handled through its base class, so this setup serves both
            // Ostral models.
            shape->getPreview().setMode (7);
            shape->setCaption ({});
            shape->setTextAbove (true);
            shape->setWaveNames (true);
            shapeSlider = std::move (shape);
            break;
        }
    }
    shapeSlider->getPreview().stopTimer();
    shapeSlider->getPreview().computeWave();
    shapeSlider->setRange (0.0, 127.0, 1.0);
    setShape (0);
    // Added first, the shape slider lies beneath the other controls. The wide Zarnel layout lets
    // them overlap it, and they must stay on top to receive the mouse there.
    addAndMakeVisible (*shapeSlider);
    shapeSlider->resized();

    rateSlider.setCaption ("Rate");
    rateSlider.setRange (0.0, 255.0, 1.0);
    // A position outside the regions still adds an empty name, so that a name's index stays equal
    // to its position. setVersion relies on this when it replaces names by position.
    for (int p = 0; p < 256; ++p)
        rateSlider.addValueName (rateText (d.rateRegions, d.numRateRegions, p));
    rateSlider.setValue (0.0, juce::dontSendNotification);
    rateSlider.onValueChange = [this] { rateMoved ((int) rateSlider.getValue()); };
    addAndMakeVisible (rateSlider);

    depthSlider.setCaption ("Depth");
    // The binding adds 63, so -63 goes out as 0 and the centre as 63. A depthMaximum of 64 would
    // reach 127, the highest controller value.
    depthSlider.setRange (-63.0, (double) d.depthMaximum, 1.0);
    depthSlider.setValueAndText (0.0, juce::dontSendNotification);
    addAndMakeVisible (depthSlider);

    if (d.modeButtons)
    {
        for (size_t i = 0; i < modeButtons.size(); ++i)
        {
            modeButtons[i] = std::make_unique<ZarnelLedButton> (zarnelModeNames[i]);
            modeButtons[i]->setClickingTogglesState (true);
            // JUCE applies a radio group among the children of one parent, so the same id in
            // several LFO panels does not link their buttons.
            modeButtons[i]->setRadioGroupId (1);
            addAndMakeVisible (*modeButtons[i]);
        }
        // Set silently and before bindControls, so the starting mode is not sent.
        modeButtons[0]->setToggleState (true, juce::dontSendNotification);
    }
    else
    {
        modeBox = std::make_unique<juce::ComboBox>();
        // Ids run from 1 because 0 means no selection in a juce::ComboBox. The order must follow
        // the mode index: Retrig 0, Free 1, Single 2.
        modeBox->addItem ("Retrig", 1);
        modeBox->addItem ("Free", 2);
        modeBox->addItem ("Single", 3);
        modeBox->setColour (juce::ComboBox::backgroundColourId, juce::Colours::transparentBlack);
        modeBox->setSelectedId (1, juce::dontSendNotification);
        addAndMakeVisible (*modeBox);
    }

    titleLabel.setText (d.title, juce::dontSendNotification);
    titleLabel.setFont (juce::Font (8.0f));
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setEditable (false);
    titleLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    // The title is added last and so lies on top. In some layouts it covers part of the shape
    // slider or the first mode button, and would take their clicks if it accepted any.
    titleLabel.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (titleLabel);

    // Must follow the creation of the controls: bindControls dereferences shapeSlider, and it
    // skips mode buttons and a selector that are still null.
    bindControls();
    // The rate edits the rate and the synchronisation itself: no binding names it.
    ControlName::give (rateSlider, "Rate");
    ControlName::give (titleLabel, "Title");
}

TwinSynthLfoPanel::~TwinSynthLfoPanel() = default;

void TwinSynthLfoPanel::bindControls()
{
    using Target = ControlBinding::Target;
    const auto& d = descriptor;

    binding.add ({ "Shape", Target::controller, d.shapeCc });
    // Goes through setShape because the slider classes take different arguments to set a value
    // silently.
    binding.attach (*shapeSlider, "Shape", [this] (int value) { setShape (value); });

    binding.add ({ "Depth", Target::controller, d.depthCc }, ControlBinding::Rule::offset (63));
    binding.attach (depthSlider, "Depth", ControlBinding::showsSilently (depthSlider));

    // The mode is its index 0 to 2 on the panel; the buttons send 0, 64, 127, the selector 0, 42,
    // 84, and either reads back a range of values.
    const bool buttons = d.modeButtons;
    // The selector's values come from whole-number division: 1 x 127 / 3 = 42 and 2 x 127 / 3 =
    // 84, exactly the lower limits of modes 1 and 2 in modeIndexFor.
    binding.add ({ "Mode", Target::controller, d.modeCc },
                 { [buttons] (int mode) { return buttons ? zarnelModeValues[juce::jlimit (0, 2, mode)] : mode * 127 / 3; },
                   [] (int value) { return modeIndexFor (value); } });
    // The radio group reports the button that goes off before the one clicked, so a change of
    // mode sends both values and the instrument ends at the clicked one.
    for (size_t i = 0; i < modeButtons.size(); ++i)
        if (modeButtons[i] != nullptr)
            binding.attachChoice (*modeButtons[i], "Mode", (int) i, true);
    if (modeBox != nullptr)
        binding.attach (*modeBox, "Mode");

    // The rate as it is sent; the knob places it in the half of the synchronisation.
    binding.add ({ "Rate", Target::controller, d.rateCc });
    const int bit = d.syncBit;
    // A negative syncBit means the synchronisation has a controller of its own, on at 127 and off
    // at any other value read. Otherwise it is one bit in a word: with syncBit 2 and a word of 1,
    // switching on sends 5, and reading 5 gives (5 >> 2) & 1 = 1. Sending the whole word keeps the
    // other bits as they were.
    binding.add ({ syncNode, Target::controller, d.syncCc, d.syncSenderCode },
                 { [this, bit] (int synced) { return bit < 0 ? (synced != 0 ? 127 : 0) : (int) syncBitsWith (synced != 0); },
                   [bit] (int value) { return bit < 0 ? (value == 127 ? 1 : 0) : (value >> bit) & 1; } });

    binding.onChange = [this] (const juce::String& node, int value, bool fromInstrument) { nodeChanged (node, value, fromInstrument); };
}

//==============================================================================
juce::uint32 TwinSynthLfoPanel::syncBitsWith (bool synced) const noexcept
{
    // Needs a syncBit of 0 or more, since a shift by a negative count is undefined; both callers
    // test for that first.
    const auto bit = 1u << descriptor.syncBit;
    return synced ? (clockSyncBits | bit) : (clockSyncBits & ~bit);
}

void TwinSynthLfoPanel::setShape (int value)
{
    // The Ostral branch also catches the Ostral5 slider, which derives from it. Neither branch
    // notifies, so showing a reported shape sends nothing back.
    if (auto* zarnel = dynamic_cast<ZarnelWaveformSlider*> (shapeSlider.get()))
        zarnel->setValue (value, juce::dontSendNotification);
    else if (auto* ostral = dynamic_cast<OstralWaveformSlider*> (shapeSlider.get()))
        ostral->setValue (value, juce::dontSendNotification, 0);
}

void TwinSynthLfoPanel::setRatePosition (int position)
{
    // Set without notification, so onValueChange does not run rateMoved and a report is not
    // echoed. The caption then uses the value read back from the slider, which is limited to 0 to
    // 255.
    rateSlider.setValue (position, juce::dontSendNotification);
    rateSlider.setCaption (rateCaption (descriptor.rateRegions, descriptor.numRateRegions,
                                        (int) rateSlider.getValue()));
}

void TwinSynthLfoPanel::rateMoved (int position)
{
    const bool synced = position < 128;
    // The synchronisation is edited only when the knob crosses between the halves. Going from 130
    // to 120 edits it to 1 and then sends the rate; going on to 110 sends just the rate.
    if (synced != isSynced())
    {
        // The word is updated before the edit so that the new state is kept for later edits;
        // setting the same bit again in the binding's rule changes nothing.
        if (descriptor.syncBit >= 0)
            clockSyncBits = syncBitsWith (synced);
        binding.edit (syncNode, synced ? 1 : 0);
    }
    rateSlider.setCaption (rateCaption (descriptor.rateRegions, descriptor.numRateRegions, position));
    binding.edit ("Rate", rateValue (position));
}

void TwinSynthLfoPanel::nodeChanged (const juce::String& node, int value, bool fromInstrument)
{
    // For the user's own edits the knob already stands where it was dragged, so there is nothing
    // to place.
    if (! fromInstrument)
        return;

    if (node == "Rate")
    {
        // Rate and synchronisation arrive as separate controllers. The value is kept because a
        // later synchronisation report moves the knob to its other half and needs the rate to find
        // the position there.
        lastRateValue = value;
        setRatePosition (ratePosition (value, isSynced()));
    }
    else if (node == syncNode)
    {
        // The instrument now holds the reported state: the next knob move sends the
        // synchronisation exactly when it changes that state.
        setRatePosition (ratePosition (lastRateValue, isSynced()));
    }
}

//==============================================================================
void TwinSynthLfoPanel::handleIncomingMidiMessage (const juce::MidiMessage& message, int) { binding.receive (message); }

void TwinSynthLfoPanel::setVersion (const juce::String& version)
{
    if (descriptor.relabelVersion == nullptr)
        return;

    // Renames just the positions in the relabel regions, the others keep the names from the
    // constructor. The caption still comes from rateRegions. An older version leaves the names as
    // they are and does not restore earlier ones.
    checkMinimumVersion (version, descriptor.relabelVersion, [this] (bool newer) {
        if (! newer)
            return;
        for (int r = 0; r < descriptor.numRelabelRegions; ++r)
            for (int p = descriptor.relabelRegions[r].first; p <= descriptor.relabelRegions[r].last; ++p)
            {
                rateSlider.setValueName (p, rateText (descriptor.relabelRegions, descriptor.numRelabelRegions, p));
                rateSlider.repaint();
            }
    });
}

//==============================================================================
void TwinSynthLfoPanel::paint (juce::Graphics& g)
{
    g.fillAll (findColour (panelColourId));
    g.setColour (findColour (descriptor.wideRows == 0 ? zarnelOutlineColourId : compactOutlineColourId));
    g.drawRect (getLocalBounds(), 1);
}

void TwinSynthLfoPanel::resized()
{
    if (link.getLayoutService().compactLayout)
        resizedCompact();
    else
        resizedWide();
}

void TwinSynthLfoPanel::resizedCompact()
{
    const auto& d = descriptor;
    // A wideRows of 0 selects the Zarnel layouts, which use the three mode buttons, while the
    // other layouts use the selector. A descriptor must therefore set modeButtons together with
    // wideRows 0: resizedWide dereferences the buttons without a test.
    const bool zarnel = d.wideRows == 0;
    LayoutGrid grid (zarnel ? 36 : 12, 16);
    grid.grid.setGap (juce::Grid::Px (0));

    if (zarnel)
    {
        // The numbers are row, column, columns spanned and rows spanned. Shape, rate and depth all
        // end at row 27, above the mode buttons, which start at row 30.
        grid.place (&titleLabel, 0, 0, d.compactTitleColumns, 8);
        grid.place (shapeSlider.get(), 11, 2, 4, 16);
        grid.place (&rateSlider, 15, 7, 4, 12);
        grid.place (&depthSlider, 15, 11, 4, 12);
        grid.place (modeButtons[0].get(), 30, 1, 6, 3);
        grid.place (modeButtons[1].get(), 30, 6, 6, 3);
        grid.place (modeButtons[2].get(), 30, 10, 6, 3);
    }
    else
    {
        grid.place (&titleLabel, 0, 0, 16, 4);
        grid.place (modeBox.get(), 6, 1, 3, 4);
        grid.place (shapeSlider.get(), 3, 4, 4, 8);
        grid.place (&rateSlider, 5, 8, 4, 6);
        grid.place (&depthSlider, 5, 12, 4, 6);
    }
    grid.grid.performLayout (getLocalBounds());

    const int border = juce::roundToInt (8.0f * link.getLayoutService().sectionSpacing);
    titleLabel.setColour (juce::Label::outlineColourId, findColour (compactOutlineColourId));
    titleLabel.setBorderSize ({ 0, border, 0, border });
    // The lower limit keeps the font height above zero while the label has no height yet.
    titleLabel.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) titleLabel.getHeight() * 0.25f)));
}

void TwinSynthLfoPanel::resizedWide()
{
    const auto& d = descriptor;
    const int border = juce::roundToInt (8.0f * link.getLayoutService().sectionSpacing);

    if (d.wideRows > 0)
    {
        // The two grids differ only in their row count: every row and span is halved in the
        // shorter one.
        const int unit = 12 / d.wideRows;
        // With 12 rows the unit is 1 and the shape spans 6 rows; with 6 rows it is 2 and the shape
        // spans 3. A count of 4 or less would make 2 / unit zero and leave the title and the mode
        // selector without a row.
        LayoutGrid grid (d.wideRows, 16);
        grid.grid.setGap (juce::Grid::Px (0));
        grid.place (&titleLabel, 0, 0, 4, 2 / unit);
        grid.place (modeBox.get(), 2 / unit, 0, 5, 2 / unit);
        grid.place (shapeSlider.get(), 0, 7, 8, 6 / unit);
        grid.place (&rateSlider, 6 / unit, 0, 8, 6 / unit);
        grid.place (&depthSlider, 6 / unit, 8, 8, 6 / unit);
        grid.grid.performLayout (getLocalBounds());
        titleLabel.setFont (link.getLayoutService().sharedFont);
        return;
    }

    const int w = getWidth(), h = getHeight();
    // The height is divided into sixths. At a height of 240, t is 40: the title takes 0 to 40, the
    // buttons start at 10, 40 and 70, and rate and depth fill 120 to 240.
    const float t = (float) h / 6.0f;
    const int tt = juce::roundToInt (t);
    auto box = [] (int x, int y, int width, int height) {
        return juce::Rectangle<int> (x, y, juce::jmax (0, width), juce::jmax (0, height));
    };
    const int half = juce::roundToInt ((float) w / 2.0f);
    const int eighth = juce::roundToInt ((float) w / 8.0f);
    const int upper = juce::roundToInt (3.0f * t);

    titleLabel.setBounds (box (0, 0, w, tt));
    shapeSlider->setBounds (box (eighth, tt / 2, juce::roundToInt (0.625f * (float) w) - eighth, juce::roundToInt (4.0f * t)));
    const int buttonHeight = juce::roundToInt (0.75f * t);
    modeButtons[0]->setBounds (box (half, juce::roundToInt (0.25f * t), w - half, buttonHeight));
    modeButtons[1]->setBounds (box (half, tt, w - half, buttonHeight));
    modeButtons[2]->setBounds (box (half, juce::roundToInt (1.75f * t), w - half, buttonHeight));
    // Width and height are taken as what remains after the rounded edge, so the two knobs meet
    // without a gap: a width of 99 splits into 50 and 49.
    rateSlider.setBounds (box (0, upper, half, h - upper));
    depthSlider.setBounds (box (half, upper, w - half, h - upper));

    // Takes back the outline that resizedCompact gives the title, for when the layout changes from
    // compact to wide.
    titleLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    titleLabel.setBorderSize ({ 0, border, 0, border });
    titleLabel.setFont (juce::Font ((float) tt * 0.5f));
}
