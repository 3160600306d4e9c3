// The frame every device tab stands on, with a family of its own made up here: page slots from a
// table (placeholders until a page plugs in), routing by masks, the footer band, the masks, and
// the send path storing what it sends.

#include "support/ModelTabFixture.h"
#include "support/RecordingTabLink.h"
#include "tabs/frame/PlaceholderPage.h"
#include "tabs/frame/TabFrame.h"
#include "tabs/frame/TabRouting.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
// The values double as page indices, bit positions for setPagesVisible and indices into the
// titles, so the order here must match the titles table and the count must match numSlots.
enum class Slot : juce::uint8
{
    osc,
    filter,
    fx,
    librarian
};
constexpr int numSlots = 4;

const char* titleOf (Slot slot)
{
    // Indexed by the enumerator's value without a range check, so a new slot needs its title at
    // the same position.
    constexpr const char* titles[] = { "OSC", "FILTER", "FX", "LIBRARIAN" };
    return titles[(size_t) slot];
}

/** A page that logs what the frame hands it, drawn as a placeholder with a "page" title. */
class LoggingPage : public TabPanel
{
public:
    // The name "page" differs from all the slot titles, so a logging page cannot pass for a
    // placeholder, which is named after its slot.
    explicit LoggingPage (const TabPanelContext& c) : context (c) { setName ("page"); }
    // Keeps the raw bytes as hex in order of arrival, which lets a test compare both the content
    // and the number of deliveries.
    void handleIncomingMidiMessage (const juce::MidiMessage& m, int) override { log.add (toHex (m)); }
    void paint (juce::Graphics& g) override { PlaceholderPage::paintPlaceholder (*this, g, context.layout.sharedFont); }

    static std::unique_ptr<TabPanel> make (const TabPanelContext& c) { return std::make_unique<LoggingPage> (c); }

    TabPanelContext context;
    juce::StringArray log;
};

namespace R
{
constexpr juce::uint32 osc = 0x1, filter = 0x2, fx = 0x4, envelopes = 0x8;
}

// Each run is first controller, last controller and mask. Controller 12 lies in two runs and must
// collect both bits, 0x1 | 0x2 = 0x3. The last run goes beyond 127 on purpose, to check that
// filling the table stops at its end.
constexpr TabRouting::ControllerRun runs[] = { { 10, 12, R::osc }, { 12, 12, R::filter }, { 20, 20, R::envelopes }, { 127, 130, R::fx } };
constexpr auto routing = TabRouting::makeRouting (runs);

// The filter is served before the oscillator; the group bit reaches two pages.
constexpr TabRouting::RouteBit<Slot, 2> routeBits[] = {
    { R::filter, { Slot::filter }, 1 },
    { R::osc, { Slot::osc }, 1 },
    { R::envelopes, { Slot::fx, Slot::osc }, 2 },
};

/** What the family's layout places: its pages, in a grid of two rows by four columns. */
enum class Part : juce::uint8
{
    page
};

// The numbers after the slot are row, column, column span and row span. The oscillator takes three
// of the four columns in the top row and the filter the fourth, while the lower row is split two
// and two, so the grid is filled without overlap.
constexpr FrameGrid::Place<Part> places[] = {
    { Part::page, (int) Slot::osc, 0, 0, 3, 1 },
    { Part::page, (int) Slot::filter, 0, 3, 1, 1 },
    { Part::page, (int) Slot::fx, 1, 0, 2, 1 },
    { Part::page, (int) Slot::librarian, 1, 2, 2, 1 },
};

class FamilyTab : public TabFrame
{
public:
    using Row = PageRow<Slot, TabPanelContext>;

    // The pages are built before the masks, because later children lie in front and the masks have
    // to cover the pages. The link is moved into the frame, so the tab owns it from here on.
    FamilyTab (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link)
        : TabFrame (editor, std::move (link), 120, numSlots)
    {
        // One line per slot: the pages that exist, placeholders for the rest.
        static constexpr std::array<Row, numSlots> rows{ {
            { Slot::osc, &LoggingPage::make },
            { Slot::filter, &LoggingPage::make },
            { Slot::fx, nullptr },
            { Slot::librarian, nullptr, false },
        } };
        // A row with a null factory gets a placeholder named by titleOf, and the false in the
        // librarian's row makes it start hidden.
        buildPages (rows, makePanelContext(), titleOf);
        addMasks (2);
    }

    void handleIncomingMidiMessage (const juce::MidiMessage& m, int) override
    {
        // Messages other than controllers are dropped here. The controller number picks a mask
        // from the routing table, and the route bits turn that mask into slots, in the order of
        // the bits and not of the slots.
        if (m.isController())
            TabRouting::forEachReceiver (routing[(size_t) m.getControllerNumber()], routeBits, 3, [&] (Slot slot) {
                if (auto* page = getPage ((int) slot))
                    page->handleIncomingMidiMessage (m, 3);
            });
    }
    void resized() override
    {
        // Start from an empty list: the layout test expects four places however often the tab has
        // been resized.
        placed.clear();
        // The footer's share is taken off before the grid is divided, so the rows shrink with it
        // and no page reaches under the band.
        FrameGrid::placeOnGrid<Part> (placed, 2, 4, 4.0f, getLocalBounds().withTrimmedBottom (bottomReserve()),
                                      [] (auto&& visit) {
                                          for (const auto& p : places)
                                              visit (p);
                                      });
        // The part is ignored because this family has a single kind; the slot index alone finds
        // the page.
        applyPlaces (placed, [this] (Part, int slot) { return juce::Array<juce::Component*>{ getPage (slot) }; });
    }
    void showFirmwareVersion (const juce::String&, const juce::String&, bool) override {}
    // Records what the frame's send path asks the tab to store, in the same hex form as the page
    // logs, so that tests can tell stored messages from those merely sent.
    void storeControllerValue (const juce::MidiMessage& m) override { stored.add (toHex (m)); }

    // Use it for the oscillator and filter slots. The other two hold placeholders, for which the
    // cast gives null and the dereference would be undefined.
    LoggingPage& page (Slot slot) { return *dynamic_cast<LoggingPage*> (getPage ((int) slot)); }

    juce::StringArray stored;
    juce::Array<FrameGrid::Placed<Part>> placed;
};

// Builds a FamilyTab over a recording link for each test. The tab is a member of this class, so it
// is destroyed before the base fixture's members.
class FamilyFrameTest : public ModelTabFixture
{
protected:
    void SetUp() override
    {
        openEditor();
        auto recording = std::make_unique<RecordingTabLink> (120);
        recording->deviceIndex = 3;
        // Keep the plain pointer before the link is moved into the tab. It does not own anything
        // and is valid only as long as the tab lives.
        link = recording.get();
        tab = std::make_unique<FamilyTab> (*editor, std::move (recording));
    }

    RecordingTabLink* link = nullptr;
    std::unique_ptr<FamilyTab> tab;
};
} // namespace

// Covers the whole path from the row table to the finished children: which kind of page each slot
// got, the context handed to the real pages, visibility at start, and null for an index just
// outside either end.
TEST_F (FamilyFrameTest, buildsEverySlotOfItsTableWithAPlaceholderWhereNoPageExistsYet)
{
    EXPECT_EQ (tab->getModelCode(), 120);
    EXPECT_EQ (tab->getDeviceIndex(), 3) << "the link's device index";
    EXPECT_EQ (tab->getContent(), tab.get());

    for (auto slot : { Slot::osc, Slot::filter })
    {
        auto& page = tab->page (slot);
        EXPECT_EQ (&page.context.link, link);
        EXPECT_EQ (page.context.deviceIndex, 3);
        EXPECT_EQ (&page.context.layout, WexenAppLayoutHelper::getInstance());
        EXPECT_TRUE (page.isVisible());
    }
    for (auto slot : { Slot::fx, Slot::librarian })
    {
        auto* placeholder = dynamic_cast<PlaceholderPage*> (tab->getPage ((int) slot));
        ASSERT_NE (placeholder, nullptr) << titleOf (slot);
        EXPECT_EQ (placeholder->getName(), titleOf (slot));
        EXPECT_EQ (placeholder->getParentComponent(), tab.get());
    }
    EXPECT_FALSE (tab->getPage ((int) Slot::librarian)->isVisible()) << "hidden at start, as its row says";
    EXPECT_EQ (tab->getPage (numSlots), nullptr);
    EXPECT_EQ (tab->getPage (-1), nullptr);

    EXPECT_EQ (tab->getMasks().size(), 2);
    // The last child is drawn in front, so finding the last mask there shows that the masks were
    // added after the pages.
    EXPECT_EQ (tab->getChildren().getLast(), tab->getMasks().getLast()) << "the masks lie above every page";

    // The argument is a bit set of slots: only bit 0 is set, so the filter page must stay visible.
    tab->setPagesVisible (1u << (int) Slot::osc, false);
    EXPECT_FALSE (tab->page (Slot::osc).isVisible());
    EXPECT_TRUE (tab->page (Slot::filter).isVisible());
}

TEST_F (FamilyFrameTest, aControllerReachesThePagesOfItsMaskInTheOrderOfTheBits)
{
    EXPECT_EQ (routing[12], R::osc | R::filter);
    EXPECT_EQ (routing[127], R::fx) << "runs past 127 stop at the table's end";

    struct Case
    {
        int controller;
        juce::StringArray osc, filter;
    };
    // The expected bytes are the status B0 for channel 1, the controller in hex and the value 1,
    // so controller 12 reads B0 0C 01. Controller 13 is in no run and must reach nobody.
    const Case cases[] = {
        { 10, { "B0 0A 01" }, {} },
        { 12, { "B0 0C 01" }, { "B0 0C 01" } },
        { 20, { "B0 14 01" }, {} }, // the group bit: the placeholder takes its share silently
        { 13, {}, {} },
    };
    for (const auto& c : cases)
    {
        // The tab is shared by all the cases, so the logs are emptied first and each row sees its
        // own deliveries alone.
        tab->page (Slot::osc).log.clear();
        tab->page (Slot::filter).log.clear();
        tab->handleIncomingMidiMessage (juce::MidiMessage::controllerEvent (1, c.controller, 1), 3);
        EXPECT_EQ (tab->page (Slot::osc).log, c.osc) << c.controller;
        EXPECT_EQ (tab->page (Slot::filter).log, c.filter) << c.controller;
    }
    EXPECT_TRUE (link->sent.empty()) << "routing sends nothing";
}

TEST_F (FamilyFrameTest, whatThePagesSendIsStoredButADirectWriteAndAHostParameterUpdateAreNot)
{
    // This is the very link the tab owns, so the test sends as a page would and then looks at what
    // reached the tab's store.
    auto& pageLink = tab->page (Slot::osc).context.link;
    pageLink.send (0x1, juce::MidiMessage::controllerEvent (1, 16, 64));
    pageLink.sendNrpn (36, 7, 5, 0x1, 0xb1);
    pageLink.writeDirect (juce::MidiMessage::controllerEvent (1, 17, 1));
    pageLink.updateHostParameter (189, 5);

    // The first text is the plain controller, 16 = 10 and 64 = 40 in hex. The other four are one
    // NRPN with status B1: number 36 (24) and 7, then the value 5, low part first and high part 0.
    // The direct write and the host update appear only in their own lists.
    EXPECT_EQ (tab->stored, texts ({ "B0 10 40", "B1 63 24", "B1 62 07", "B1 26 05", "B1 06 00" }));
    EXPECT_EQ (link->sent.size(), 5u);
    ASSERT_EQ (link->direct.size(), 1u);
    EXPECT_EQ (link->hostParameters, (std::vector<RecordingTabLink::HostParameter>{ { 189, 5 } }));
}

TEST_F (FamilyFrameTest, theFooterBandIsReservedOnlyWhenTheTabReachesItsParentsBottom)
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    // The layout service is one shared instance, so the height is remembered and put back at the
    // end; otherwise later tests would lay out with 40.
    const int footerBefore = service.footerHeight;
    service.footerHeight = 40;

    juce::Component parent;
    parent.setSize (800, 600);
    parent.addAndMakeVisible (*tab);

    // The first bounds end at 40 + 560 = 600, the parent's bottom, and reserve the full 40. The
    // second also end at 600 but are 30 high, which caps the reserve. The third end at 540 and
    // reserve nothing.
    tab->setBounds (0, 40, 800, 560);
    EXPECT_EQ (tab->bottomReserve(), 40);
    tab->setBounds (0, 570, 800, 30);
    EXPECT_EQ (tab->bottomReserve(), 30) << "never more than the tab";
    tab->setBounds (0, 40, 800, 500);
    EXPECT_EQ (tab->bottomReserve(), 0) << "a tab above the bottom leaves the band to nothing";

    // Without a parent there is no bottom to reach, so the reserve falls back to 0 even though the
    // footer height is still 40.
    parent.removeChildComponent (tab.get());
    EXPECT_EQ (tab->bottomReserve(), 0);
    service.footerHeight = footerBefore;
}

TEST_F (FamilyFrameTest, itsLayoutTableFillsTheTabAboveTheFooterBandAndLeavesAPicture)
{
    // The band the editor's device buttons take, as the editor publishes it.
    auto& service = *WexenAppLayoutHelper::getInstance();
    const int footerBefore = service.footerHeight;
    const int footer = 40;
    service.footerHeight = footer;
    editor->setSize (900, 600);
    // Set once more after the resize, since laying out the editor can publish a height of its own
    // and the numbers below rely on 40.
    service.footerHeight = footer;
    tab->setLookAndFeel (FamilyStyles::sharedLookAndFeel (120));
    editor->addAndMakeVisible (*tab);
    // The tab must end at the editor's bottom, 100 + 500 = 600, or no band would be reserved.
    tab->setBounds (0, 100, 900, 500);

    ASSERT_EQ (tab->placed.size(), 4);
    // In the tab's own coordinates the band runs from 460 to 500. The lower row must end exactly
    // at 460: touching the band is allowed, intersecting it is not.
    const juce::Rectangle<int> band (0, 500 - footer, 900, footer);
    for (const auto& p : tab->placed)
    {
        EXPECT_EQ (tab->getPage (p.index)->getBounds(), p.bounds);
        EXPECT_FALSE (p.bounds.intersects (band)) << p.index;
    }
    EXPECT_EQ (FrameGrid::boundsOf (tab->placed, Part::page, (int) Slot::fx).getBottom(), 500 - footer);
    EXPECT_GT (FrameGrid::boundsOf (tab->placed, Part::page, (int) Slot::osc).getWidth(),
               2 * FrameGrid::boundsOf (tab->placed, Part::page, (int) Slot::filter).getWidth());

    // Bits 0 to 3 show all four slots, including the librarian that starts hidden, so the picture
    // holds the whole family.
    tab->setPagesVisible (0xf, true);
    const auto file = snapshotFolder ("frame").getChildFile ("placeholder-family.png");
    EXPECT_TRUE (savePng (tab->createComponentSnapshot (tab->getLocalBounds(), true, 1.0f), file));
    // The tab leaves the editor and drops the shared look and feel before the test ends, as JUCE
    // expects no component to keep a look and feel it may outlive.
    editor->removeChildComponent (tab.get());
    tab->setLookAndFeel (nullptr);
    service.footerHeight = footerBefore;
}

TEST_F (FamilyFrameTest, aTabBuiltWithoutALinkGetsOneThatSendsNothingAndHasNoInstrument)
{
    // A null link must be replaced inside the frame, because pages hold a reference to it and
    // could not be built without one. The substitute keeps the model code but reports device index
    // -1 and note channel 0.
    FamilyTab silent (*editor, nullptr);
    ASSERT_NE (silent.getLink(), nullptr);
    EXPECT_EQ (silent.getLink()->getModelCode(), 120);
    EXPECT_FALSE (silent.getLink()->isConnected());
    EXPECT_EQ (silent.getLink()->getNoteChannel(), 0);
    EXPECT_EQ (silent.getDeviceIndex(), -1);
}

//==============================================================================
class FirmwareReportOfEveryFamily : public ModelTabFixture, public ::testing::WithParamInterface<int>
{
};

// Runs once per model against a simulated instrument. The device object appears first and the
// version report later, so each is waited for separately; reading the version straight after
// connecting could come too early.
TEST_P (FirmwareReportOfEveryFamily, theDeviceObjectSaysWhetherAndWhatTheInstrumentReported)
{
    addModel (GetParam());
    makeProcessor();
    ASSERT_TRUE (connect (*synth));
    ASSERT_TRUE (waitFor ([&] { return device() != nullptr && device()->hasDeviceObject(); }));

    juce::String version;
    ASSERT_TRUE (waitFor ([&] { return device()->getReportedFirmwareVersion (version); }));
    EXPECT_EQ (version, "1.5");
}

INSTANTIATE_TEST_SUITE_P (Models, FirmwareReportOfEveryFamily, ::testing::Values (24, 25, 26, 120, 104));
} // namespace korvane::test
