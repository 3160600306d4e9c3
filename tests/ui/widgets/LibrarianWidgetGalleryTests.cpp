/*
 * Draws the librarian rows, preset buttons, sample slots, file browsers and waveform in chosen
 * states as one picture, saves it as a PNG and checks a few of its pixels. The gallery component
 * builds the widgets and groups them in four sections, each with its own look-and-feel that the
 * children inherit. The test writes the audio files first, then builds the gallery and waits for
 * the browsers and the waveform to load. Rows are selected after that, and the snapshot comes
 * last, since it shows just what is ready at that moment.
 */
#include <gtest/gtest.h>
#include "support/InnerButton.h"

#include "core/WavFileFilter.h"
#include "core/senders/AudioTestFiles.h"
#include "support/TestSupport.h"
#include "ui/lookandfeel/LookAndFeelGallery.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenRhythmLookAndFeel.h"
#include "ui/shell/lookandfeel/WexenSynth2LookAndFeel.h"
#include "ui/widgets/DragDropBankButton.h"
#include "ui/widgets/DragDropPresetButton.h"
#include "ui/widgets/ScriptedFolderChooser.h"
#include "ui/widgets/WexenDragAndDropTextButton.h"
#include "ui/widgets/WexenFileBrowser.h"
#include "ui/widgets/WexenPresetButton.h"
#include "ui/widgets/WexenWaveformGraph.h"
#include "ui/widgets/WidgetTestSupport.h"

using namespace korvane::test;

namespace
{
/** A plain ground in a fixed colour, as the pages paint behind these widgets. */
class Ground : public juce::Component
{
public:
    explicit Ground (juce::Colour c) : colour (c) {}
    // Fills the whole area, so the widgets on top are drawn against a known colour in the
    // snapshot.
    void paint (juce::Graphics& g) override { g.fillAll (colour); }
    juce::Colour colour;
};

/** One librarian's row: four banks (plain, on, drag-over, disabled) and five slots (named,
    unnamed, on, disabled, drag-over), in the twin's own style. */
template <typename Model>
class LibrarianRow : public Ground
{
public:
    // Puts the widgets into their states while they still have no size; the positions follow in
    // resized().
    LibrarianRow() : Ground (juce::Colour (0xFF1A1A1A))
    {
        const char* bankNames[] = { "BANK 1", "BANK 2", "BANK 3", "BANK 4" };
        for (auto* name : bankNames)
            addAndMakeVisible (banks.add (new DragDropBankButtonOf<Model> (name, this)));
        // Set without notification, as only the look is wanted and no click should be reported.
        innerButtonOf (*banks[1]).setToggleState (true, juce::dontSendNotification);
        banks[3]->setEnabled (false);

        const char* slotNames[] = { "Warm Pad", "", "Bass Line", "Lead", "Sync Saw" };
        int number = 1;
        for (auto* name : slotNames)
            addAndMakeVisible (slots.add (new DragDropPresetButtonOf<Model> (number++, name, this)));
        slots[2]->setSelectable (true);
        innerButtonOf (*slots[2]).setToggleState (true, juce::dontSendNotification);
        slots[3]->setEnabled (false);

        // This source exists only until the constructor ends. The drag-over look stays on
        // afterwards because neither itemDragExit nor itemDropped is called.
        juce::Component source;
        source.setName ("LOCAL PATCH BANK 7");
        banks[2]->itemDragEnter ({ {}, &source, {} });
        source.setName ("LOCAL PATCH 7");
        slots[4]->itemDragEnter ({ {}, &source, {} });
    }

    void resized() override
    {
        // A step of 110 for a width of 100 leaves gaps of 10. The slots below step by 160 for a
        // width of 150, so the fifth spans 650 to 800, inside the 840 of the section.
        for (int i = 0; i < banks.size(); ++i)
            banks[i]->setBounds (10 + 110 * i, 10, 100, 34);
        for (int i = 0; i < slots.size(); ++i)
            slots[i]->setBounds (10 + 160 * i, 54, 150, 34);
    }

    juce::OwnedArray<DragDropBankButtonOf<Model>> banks;
    juce::OwnedArray<DragDropPresetButtonOf<Model>> slots;
};

/** Every widget of the librarian pages, the Wexen Synth patch button and the sample page, in
    the state worth seeing, each family section under its own style. */
class LibrarianGallery : public juce::Component
{
public:
    explicit LibrarianGallery (const juce::File& samples)
    {
        // Set on the section alone: children without a style of their own look it up through their
        // parent.
        trumil.setLookAndFeel (&trumilStyle);
        ws2.setLookAndFeel (&ws2Style);
        wexen.setLookAndFeel (&wexenStyle);
        rhythm.setLookAndFeel (&rhythmStyle);
        for (auto* section : { static_cast<juce::Component*> (&trumil), static_cast<juce::Component*> (&ws2), static_cast<juce::Component*> (&wexen),
                               static_cast<juce::Component*> (&rhythm) })
            addAndMakeVisible (section);

        number.setPresetNumber (5, "PATCH5");
        named.setShowsName (true);
        named.setPresetNumber (11, "USER");
        named.setPresetName ("Warm Pad");
        inverted.setInvertedWhenOn (true);
        inverted.setPresetNumber (14, "SAVE");
        inverted.setToggleState (true, juce::dontSendNotification);
        for (auto* b : { &number, &named, &inverted })
            wexen.addAndMakeVisible (b);

        // Slot by slot the states are plain, occupied, plus sign, selected, occupied but disabled,
        // and drag-over.
        for (int i = 0; i < 6; ++i)
            rhythm.addAndMakeVisible (sampleSlots.add (new WexenDragAndDropTextButton (juce::String (i + 1))));
        sampleSlots[1]->setOccupied (true);
        sampleSlots[2]->setPlusShown (true);
        sampleSlots[3]->setSelectable (true);
        innerButtonOf (*sampleSlots[3]).setToggleState (true, juce::dontSendNotification);
        sampleSlots[4]->setOccupied (true);
        sampleSlots[4]->setEnabled (false);
        juce::Component source;
        sampleSlots[5]->itemDragEnter ({ {}, &source, {} });

        // Both browsers are given the address of the same filter member, which is declared before
        // them and so is destroyed after them.
        browser = std::make_unique<WexenFileBrowser> (&filter, std::make_unique<ScriptedFolderChooser>());
        multiBrowser = std::make_unique<WexenFileBrowser> (&filter, std::make_unique<ScriptedFolderChooser>());
        for (auto* b : { browser.get(), multiBrowser.get() })
        {
            b->setRoot (samples);
            rhythm.addAndMakeVisible (*b);
        }
        multiBrowser->setMultiSelectMode (true);

        rhythm.addAndMakeVisible (waveBackdrop);
        waveBackdrop.addAndMakeVisible (waveform);
        // The file has to exist by now, so the test writes the samples before it creates the
        // gallery.
        waveform.showFile (samples.getChildFile ("kick.wav"));
        // Comes last because it triggers resized(), which dereferences both browser pointers.
        setSize (840, 860);
    }

    // Detaches the styles while the sections and the style objects are all still alive, so no
    // section refers to a style during the teardown of the members.
    ~LibrarianGallery() override
    {
        for (auto* section : { static_cast<juce::Component*> (&trumil), static_cast<juce::Component*> (&ws2), static_cast<juce::Component*> (&wexen),
                               static_cast<juce::Component*> (&rhythm) })
            section->setLookAndFeel (nullptr);
    }

    void resized() override
    {
        // The section heights 100, 100, 150 and 510 add up to the 860 set in the constructor, so a
        // taller section means changing that too.
        trumil.setBounds (0, 0, 840, 100);
        ws2.setBounds (0, 100, 840, 100);
        wexen.setBounds (0, 200, 840, 150);
        number.setBounds (10, 10, 200, 130);
        named.setBounds (220, 10, 200, 130);
        inverted.setBounds (430, 10, 200, 130);
        rhythm.setBounds (0, 350, 840, 510);
        for (int i = 0; i < sampleSlots.size(); ++i)
            sampleSlots[i]->setBounds (10 + 70 * i, 10, 62, 61);
        browser->setBounds (10, 80, 260, 420);
        multiBrowser->setBounds (280, 80, 260, 420);
        waveBackdrop.setBounds (550, 80, 280, 82);
        waveform.setBounds (waveBackdrop.getLocalBounds());
    }

    // Declared ahead of the sections that use them, because members are destroyed in reverse
    // order.
    TrumilLookAndFeel trumilStyle;
    WexenSynth2LookAndFeel ws2Style;
    WexenLookAndFeel wexenStyle;
    WexenRhythmLookAndFeel rhythmStyle;

    LibrarianRow<librarian::TrumilModel> trumil;
    LibrarianRow<librarian::Ws2Model> ws2;
    Ground wexen{ juce::Colour (0xFF04283D) };
    WexenPresetButton number, named, inverted;
    Ground rhythm{ juce::Colour (0xFF1A1A1A) };
    juce::OwnedArray<WexenDragAndDropTextButton> sampleSlots;
    WavFileFilter filter;
    std::unique_ptr<WexenFileBrowser> browser, multiBrowser;
    Ground waveBackdrop{ juce::Colour (0xFF2A2A2A) };
    WexenWaveformGraph waveform;
};

class LibrarianWidgetGallery : public TempHomeTest
{
};

TEST_F (LibrarianWidgetGallery, everyWidgetIsDrawnInItsStatesAndSaved)
{
    auto& layout = *WexenAppLayoutHelper::getInstance();
    // The layout helper is one shared instance, so the old value is kept here and put back at the
    // end for later tests.
    const auto oldSpacing = layout.sectionSpacing;
    layout.sectionSpacing = 1.0f;

    const auto samples = tempHome.home().getChildFile ("Samples");
    // Also creates the "Samples" folder above it, which the files below are written into.
    samples.getChildFile ("Kicks").createDirectory();
    for (auto* name : { "kick.wav", "snare.wav", "hat.aiff" })
        ASSERT_TRUE (writeAudioFile (samples.getChildFile (name), 44100, 1, 16, 22050, [] (int, int i) {
            // A decaying sine: at 44100 samples a second, 0.05 radians per sample is about 351 Hz,
            // and by sample 4000 the level has fallen to roughly 0.37.
            return std::sin ((float) i * 0.05f) * std::exp (-(float) i / 4000.0f);
        }));

    ScopedDefaultTextScale textScale;
    LibrarianGallery gallery (samples);
    // Folder listing and thumbnail loading finish after the constructor returns, so a snapshot
    // taken straight away could show them incomplete.
    ASSERT_TRUE (pumpUntil ([&] {
        return ! gallery.browser->isStillLoading() && ! gallery.multiBrowser->isStillLoading() && gallery.waveform.getThumbnail().isFullyLoaded();
    }));
    pumpFor (50);
    // Selected after loading, since there are no rows to select before that. The range of two rows
    // needs the multi-select mode set in the constructor.
    gallery.multiBrowser->getDisplay().selectRangeOfRows (1, 2);
    gallery.browser->getDisplay().selectRow (1);

    // At a scale of 1.0 one image pixel equals one gallery unit, which the pixel lookup below
    // relies on.
    const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);
    EXPECT_TRUE (savePng (image, snapshotFolder ("widgets").getChildFile ("LibrarianWidgets.png")));

    // The twins' accents on their "on" slots and banks, the sample slots' own colours.
    auto pixelOf = [&] (juce::Component& c, int x, int y) {
        // Converts from the widget's coordinates to the gallery's. Point (3, 3) of the third
        // Trumil slot, placed at (330, 54), becomes (333, 57), and in the second row, 100 lower,
        // (333, 157).
        const auto p = gallery.getLocalPoint (&c, juce::Point<int> (x, y));
        return image.getPixelAt (p.x, p.y);
    };
    EXPECT_EQ (pixelOf (*gallery.trumil.slots[2], 3, 3), juce::Colour (librarian::TrumilModel::accent));
    EXPECT_EQ (pixelOf (*gallery.ws2.slots[2], 3, 3), juce::Colour (librarian::Ws2Model::accent));
    EXPECT_EQ (pixelOf (*gallery.trumil.slots[0], 3, 3), juce::Colour (librarian::CommonLook::slotNormal));
    // x = 31 is the middle of a slot 62 wide, and y = 5 is near its top edge.
    EXPECT_EQ (pixelOf (*gallery.sampleSlots[1], 31, 5), juce::Colour (WexenDragAndDropTextButton::occupiedNormal));
    EXPECT_EQ (pixelOf (*gallery.sampleSlots[3], 31, 5), juce::Colour (WexenDragAndDropTextButton::pressed));
    // A blank or nearly flat picture would fail here even though it could be saved.
    EXPECT_GT (countDistinctColours (image), 20);

    layout.sectionSpacing = oldSpacing;
}
} // namespace
