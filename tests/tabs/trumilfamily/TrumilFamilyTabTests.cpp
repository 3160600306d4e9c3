// The Trumil and WS2 tabs with a recording page in every slot and a recording link: which pages
// each message of the instrument reaches, what the send path copies where, and what the header
// sends, writes and shows.

#include "TrumilFamilyTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/sound/TrumilFamilyFilterPage.h"

#include <iostream>
#include <sstream>

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using C = Control;

// Runs each test of the suite against the models listed at the end of the file. The base class
// supplies the open editor that the tab is built on. Code 120 selects the Trumil expectations; the
// other branch of each test holds those of the WS2, code 104.
class TrumilFamilyTabTest : public OpenEditorFixture,
                            public ::testing::WithParamInterface<FamilyModel>
{
protected:
    // The layout helper is one shared instance, so values a test leaves there would reach the next
    // one. The member t is already constructed when this body runs, so the tab's own construction
    // sees what the preceding destructor left, not what is set here.
    TrumilFamilyTabTest()
    {
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        service.sectionSpacing = 0.0f;
    }
    // Restores the shared layout values even when an assertion ended the test early. Tests that
    // switch compactLayout on rely on this instead of cleaning up on each exit path.
    ~TrumilFamilyTabTest() override
    {
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        service.sectionSpacing = 0.0f;
    }

    // Tells the two models apart by their numeric code, which is also the fifth byte of the SysEx
    // messages in these tests (78 hex for 120, 68 hex for 104).
    bool trumil() const { return GetParam().code == 120; }

    // Built from the editor of the base class, which C++ constructs before this member and
    // destroys after it.
    RecordingFamilyTab t{ *editor, GetParam().model() };
};

// Builds a complete three-byte controller message. The channel counts from 1, so the default gives
// status B0 and channel 3 gives B2.
juce::MidiMessage cc (int controller, int value, int channel = 1)
{
    return juce::MidiMessage::controllerEvent (channel, controller, value);
}

// Flattens a log into one string so that a single comparison checks both content and order. An
// empty list gives an empty string, which is how the tables below express that nobody was reached.
juce::String joined (const juce::StringArray& lines) { return lines.joinIntoString (", "); }
} // namespace

//==============================================================================
TEST_P (TrumilFamilyTabTest, eachControllerReachesTheLivePageFirstThenThePagesOfItsMaskInBitOrder)
{
    // One controller and the pages expected to log it, in order. Repeated names count: a page that
    // is reached twice must stand twice in the text.
    struct Case
    {
        // Model 0 makes the row apply to both models; 120 or 104 restricts it to one.
        int model, controller;
        const char* receivers;
    } cases[] = {
        { 0, 84, "live, aeg, feg, meg" }, // the envelope group, in its own order
        { 0, 21, "live, live" }, // a controller of the live page reaches it twice
        { 0, 99, "mod, live, librarian" }, // NRPN parts, whole and in order
        { 0, 38, "mod, live, librarian" },
        { 0, 7, "" }, // the header's volume only
        { 0, 64, "" }, // sustain: the header's toggle, not the keyboard page
        { 0, 58, "" },
        { 120, 36, "live, lfo1, mod" },
        { 120, 59, "live" },
        { 120, 61, "live" },
        { 104, 36, "live, lfo1, mod" },
        { 104, 37, "live, osc" },
        { 104, 49, "live, meg, mod" },
        { 104, 73, "live" },
        { 104, 79, "live" },
        { 104, 124, "live, settings" },
    };

    for (const auto& c : cases)
    {
        if (c.model != 0 && c.model != GetParam().code)
            continue;
        // The log gathers over the whole test, so it is emptied before each row; otherwise the
        // receivers of the previous controller would be part of the comparison.
        t.log.clear();
        t.receive (cc (c.controller, 64));
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << "CC " << c.controller;
    }

    // Anything but a controller or a SysEx reaches nobody; a controller of two bytes neither.
    t.log.clear();
    // A note and a program change are complete, valid messages, so it is their kind alone that
    // keeps them from the pages.
    t.receive (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    t.receive (juce::MidiMessage::programChange (1, 3));
    // Controller 21 without its value byte. The table above shows the complete message reaching
    // the live page twice, so the silence here comes from the length.
    t.receive ({ 0xb0, 21 });
    EXPECT_TRUE (t.log.lines.isEmpty()) << joined (t.log.lines);
}

// Follows one NRPN through its four controllers. 99 and 98 carry the parameter number, 38 the low
// and 6 the high seven bits of the value, and in the order used here controller 6 completes it.
TEST_P (TrumilFamilyTabTest, theTabAssemblesEachNrpnOnceAndHandsItToThePagesThatShowNrpns)
{
    // The controller that completes it first, then the NRPN, page by page.
    for (auto [controller, value] : { std::pair{ 99, 33 }, { 98, 127 }, { 38, 1 } })
        t.receive (cc (controller, value, 3));
    // Three controllers with three receivers each make nine entries and no assembled NRPN yet,
    // since controller 6 is still to come.
    EXPECT_EQ (joined (t.log.receivers()), "mod, live, librarian, mod, live, librarian, mod, live, librarian");
    t.log.clear();
    t.receive (cc (6, 0, 3));
    // Channel 3 shows as status B2. The value is (0 << 7) | 1 = 1, from controller 6 with 0 and
    // controller 38 with 1. Each page sees the raw controller before the assembled NRPN, and the
    // next page follows only after both.
    EXPECT_EQ (joined (t.log.lines), "mod B2 06 00, mod nrpn 33/127 = 1, live B2 06 00, live nrpn 33/127 = 1, "
                                     "librarian B2 06 00, librarian nrpn 33/127 = 1");

    // A series that never completes, and an RPN (101 is also a controller of the modulation
    // page), are no NRPN of any page.
    t.log.clear();
    // Leaves out controller 6, so the parameter 32/1 stays open when the RPN below begins.
    for (auto [controller, value] : { std::pair{ 99, 32 }, { 98, 1 }, { 38, 0 } })
        t.receive (cc (controller, value));
    // Captures what the tab writes to the error stream. The old buffer has to be put back before
    // this local stream is destroyed, or std::cerr would keep a dangling pointer.
    std::ostringstream errors;
    auto* previous = std::cerr.rdbuf (errors.rdbuf());
    // 101 and 100 address an RPN, and the following controller 6 would complete a value. It must
    // neither join with the open 99/98/38 above nor pass as an NRPN of its own.
    for (auto [controller, value] : { std::pair{ 101, 0 }, { 100, 7 }, { 6, 2 } })
        t.receive (cc (controller, value));
    std::cerr.rdbuf (previous);
    // The raw controllers may still stand in the log, so only lines with an assembled NRPN are
    // refused, not the log as a whole.
    for (const auto& line : t.log.lines)
        EXPECT_FALSE (line.contains ("nrpn")) << line;
    // The exact text also proves the count: the message appears once for the whole series, not
    // once per controller.
    EXPECT_EQ (errors.str(), "NOT VALID NRPN\n");
    EXPECT_TRUE (t.link->sent.empty());
}

// Feeds controllers in as the instrument would and reads the header's controls back. The last
// check covers the whole test: showing a received value must not trigger the control's own
// sending, which would echo it to the instrument.
TEST_P (TrumilFamilyTabTest, theHeaderFollowsItsControllersAndSwitchesThePagesThatFollowIt)
{
    const auto h = header (*t.tab);
    t.receive (cc (7, 90));
    EXPECT_EQ (h.slider ("Volume").getValue(), 90.0);

    t.receive (cc (52, 100));
    EXPECT_TRUE (h.button ("Lfo1Sync").getToggleState());
    t.receive (cc (55, 64));
    EXPECT_TRUE (h.button ("DelaySync").getToggleState());
    t.receive (cc (52, 0));
    EXPECT_FALSE (h.button ("Lfo1Sync").getToggleState());
    // The log has not been cleared since the start, so this also shows that the volume reached no
    // page and that the sync controllers arrive as a switch for their page, not as raw messages.
    EXPECT_EQ (joined (t.log.lines), "lfo1 clock sync on, fx delay sync on, lfo1 clock sync off");

    // Sustain and the sync toggles are on from 64; ARP from any value but 0.
    struct Toggle
    {
        // One value at the edge of a toggle's range and the state expected after it. The rows run
        // in order on the same buttons, so each starts from the state the row before it left.
        int controller, value;
        juce::Button* button;
        bool on;
    } toggles[] = {
        { 64, 64, &h.button ("Sustain"), true },
        { 64, 63, &h.button ("Sustain"), false },
        { 58, 1, &h.button ("Arp"), true },
        { 58, 0, &h.button ("Arp"), false },
        { 54, 63, &h.button ("Lfo2Sync"), false },
        { 54, 127, &h.button ("Lfo2Sync"), true },
    };
    for (const auto& toggle : toggles)
    {
        t.receive (cc (toggle.controller, toggle.value));
        EXPECT_EQ (toggle.button->getToggleState(), toggle.on) << toggle.controller << " " << toggle.value;
    }

    if (trumil())
    {
        // The last direction of six for any value from 106 on, 127 included.
        for (auto [value, entry] : { std::pair{ 63, 3 }, { 64, 3 }, { 105, 4 }, { 106, 5 }, { 127, 5 } })
        {
            // The steps are not even: 63 and 64 both show entry 3, 105 still shows 4, and 106 is
            // the first value that shows 5. A change to the conversion has to keep these edges.
            t.receive (cc (60, value));
            EXPECT_EQ ((int) h.textSlider ("ArpDirection").getValue(), entry) << value;
        }
        // The top value must land on the last entry: 3 for the octaves here and 7 for the
        // divisions below, not one past the end.
        t.receive (cc (59, 127));
        EXPECT_EQ ((int) h.textSlider ("ArpOctave").getValue(), 3);
        t.receive (cc (61, 127));
        EXPECT_EQ ((int) h.textSlider ("ArpDivision").getValue(), 7);
    }
    else
    {
        // 37 lies between 32 and 47, the third step of sixteen values, so the entry is 2. The note
        // in the next check is taken as it is, 64 for 64.
        t.receive (cc (73, 37));
        EXPECT_EQ ((int) h.textSlider ("Scale").getValue(), 2);
        t.receive (cc (79, 64));
        EXPECT_EQ ((int) h.textSlider ("Note").getValue(), 64);
    }
    EXPECT_TRUE (t.link->sent.empty()) << "nothing the instrument sends is sent back";
}

//==============================================================================
TEST_P (TrumilFamilyTabTest, eachSysExGoesByItsCommandAndLastToTheLibrarian)
{
    // The body is what stands between the SysEx header and the closing F7. Its first byte is the
    // command; for some commands the byte after it also decides who receives the message, as 19 00
    // and 19 01 show.
    struct Case
    {
        int model;
        std::initializer_list<int> body;
        const char* receivers;
    } cases[] = {
        { 0, { 0x28, 0x00 }, "settings, librarian" },
        { 0, { 0x19, 0x00 }, "settings, librarian" },
        { 0, { 0x19, 0x01 }, "librarian" },
        { 0, { 0x03, 0x05, 0x00, 'A' }, "librarian" },
        { 120, { 0x24, 0x00, 1, 2 }, "live, librarian" },
        { 120, { 0x11, 0x05, 0x00, 'S' }, "librarian" },
        { 104, { 0x24, 0x01, 1, 2, 3, 4, 5, 6, 7 }, "live, librarian" },
        { 104, { 0x24, 0x00 }, "librarian" },
        { 104, { 0x25, 0x00 }, "live, librarian" },
        { 104, { 0x1a, 0x01 }, "librarian" },
    };

    for (const auto& c : cases)
    {
        if (c.model != 0 && c.model != GetParam().code)
            continue;
        t.log.clear();
        // Kept in a variable because its raw size is compared with the recorded line further down.
        const auto message = t.sysEx (c.body);
        t.receive (message);
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << toHex (message);
        // The librarian's recorded line ends with the message's byte count in brackets. Comparing
        // it with the real size shows that the librarian was handed the whole message, not just
        // its start.
        for (const auto& line : t.log.lines)
            if (line.startsWith ("librarian F0"))
            {
                EXPECT_TRUE (line.endsWith ("(" + juce::String (message.getRawDataSize()) + ")")) << line;
            }
    }

    if (! trumil())
    {
        // Command 1A sets the header's Program button from its second byte, 1 for on and 0 for
        // off. The table above shows that of the pages only the librarian gets it.
        t.receive (t.sysEx ({ 0x1a, 0x01 }));
        EXPECT_TRUE (header (*t.tab).button ("Program").getToggleState());
        t.receive (t.sysEx ({ 0x1a, 0x00 }));
        EXPECT_FALSE (header (*t.tab).button ("Program").getToggleState());

        // MIDI start and stop from the instrument reach its live page.
        t.log.clear();
        // These are neither controllers nor SysEx, so they are the exception to the rule that
        // other messages reach nobody. The check runs for the WS2 alone.
        t.receive (juce::MidiMessage::midiStart());
        t.receive (juce::MidiMessage::midiStop());
        EXPECT_EQ (joined (t.log.receivers()), "live, live");
    }
}

// A name report carries command 03, the patch number, a zero byte and then the name up to F7.
// Number and name must change together, and neither while one of the two state flags below is
// raised.
TEST_P (TrumilFamilyTabTest, theHeaderShowsTheReportedNameUnlessALibrarianListingOrTransferRuns)
{
    const auto h = header (*t.tab);
    t.receive (t.sysEx ({ 0x03, 0x05, 0x00, 'B', 'a', 's', 's' }));
    EXPECT_EQ (h.label ("PatchName").getText(), "Bass");
    EXPECT_EQ (h.label ("PatchNumber").getText(), "005");
    // Only the first entry is compared. The highlight has to come before the librarian receives
    // the report itself, so the text is cut at the first comma.
    EXPECT_EQ (joined (t.log.of ("librarian")).upToFirstOccurrenceOf (",", false, false), "highlight patch");
    EXPECT_TRUE (t.log.of ("mod").contains ("overlays on"));

    // A report with its F7 right after byte 7 names the patch with nothing.
    t.receive (t.sysEx ({ 0x03, 0x06, 0x00 }));
    EXPECT_EQ (h.label ("PatchName").getText(), "");
    EXPECT_EQ (h.label ("PatchNumber").getText(), "006");

    // Names a state flag by pointer to member, so that one loop can raise and lower each flag with
    // the same code.
    struct Blocked
    {
        const char* why;
        bool WexenSynth2State::*mark;
    } blocked[] = { { "a bank listing", &WexenSynth2State::presetRequestPending },
                    { "a transfer", &WexenSynth2State::transferInProgress } };
    for (const auto& b : blocked)
    {
        // Only one flag is up at a time: it is lowered at the end of the pass, so the next pass
        // tests its own flag alone. The expected 006 is what the empty-name report above left.
        t.state().*b.mark = true;
        t.receive (t.sysEx ({ 0x03, 0x09, 0x00, 'X' }));
        EXPECT_EQ (h.label ("PatchNumber").getText(), "006") << b.why;
        t.state().*b.mark = false;
    }

    if (trumil())
    {
        // A sequence report has the same shape under command 11, but its number shows two digits
        // where a patch shows three.
        t.receive (t.sysEx ({ 0x11, 0x05, 0x00, 'A', 'r', 'p' }));
        EXPECT_EQ (h.label ("SequenceName").getText(), "Arp");
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "05");
        // The sequence half has its own flag, separate from the patch listing's, and it holds back
        // sequence reports in the same way.
        t.trumilState()->sequenceRequestPending = true;
        t.receive (t.sysEx ({ 0x11, 0x07, 0x00, 'Z' }));
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "05");
    }
}

// Sets a known name first, then sends malformed and out-of-range messages and checks that the
// labels still hold what the last acceptable report gave.
TEST_P (TrumilFamilyTabTest, aHostileReportChangesNothingItDoesNotCarry)
{
    const auto h = header (*t.tab);
    t.receive (t.sysEx ({ 0x03, 0x02, 0x00, 'O', 'k' }));
    ASSERT_EQ (h.label ("PatchName").getText(), "Ok");

    const int model = GetParam().code;
    // Written out byte by byte instead of through the sysEx helper, because several of these lack
    // the command or the closing F7 that a well-formed message has.
    std::initializer_list<int> hostile[] = {
        { 0xf0, 0x00, 0x21, 0x07, model, 0xf7 }, // no command
        { 0xf0, 0x00, 0x21, 0x07, model, 0x03, 0xf7 }, // a name report without a number
        { 0xf0, 0x00, 0x21, 0x07, model, 0x03, 0x01 }, // ... and without its end
        { 0xf0, 0x00, 0x21, 0x07, model, 0x03, 0x70, 0x00, 'X', 0xf7 }, // a number past the last patch
        { 0xf0, 0x00, 0x21, 0x07, model, 0x11, 0x46, 0x00, 'Y', 0xf7 }, // sequence 70
        { 0xf0, 0x00, 0x21, 0x07, model, 0x7f, 0x7f }, // an unknown command, unterminated
        { 0xf0 },
    };
    for (const auto& bytes : hostile)
        t.receive (bytes);
    // The number 70 hex is 112. That is below the Trumil's 128 patches, so there the report is
    // valid and its name X is shown; it is past the WS2's 64, so there the earlier name must stay.
    EXPECT_EQ (h.label ("PatchName").getText(), trumil() ? "X" : "Ok") << "the Trumil has 128 patches, the WS2 64";
    if (trumil())
    {
        // 46 hex is 70, while the sequences end at 63 (bank 3, slot 15), so the number keeps its
        // initial 00.
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "00");
    }

    // A scale list names only the scales it carries, and nothing past the table of scales.
    if (! trumil())
    {
        // The list carries two entries, 40 and 2, and the first lands at index 1. 40 lies outside
        // the table of scales, so only the prefix "2 - " is left; 2 is looked up and gives the
        // name at index 2. Index 3 is past the end of the list and keeps its old text.
        t.receive (t.sysEx ({ 0x24, 0x01, 40, 2 }));
        EXPECT_EQ (h.textSlider ("Scale").valueNames[1], "2 - ");
        EXPECT_EQ (h.textSlider ("Scale").valueNames[2], "3 - " + reportedScaleName (2));
        EXPECT_EQ (h.textSlider ("Scale").valueNames[3], "4 - DIMINISHED") << "an entry the list does not reach stays";
    }
    EXPECT_TRUE (t.link->sent.empty());
}

//==============================================================================
TEST_P (TrumilFamilyTabTest, thePagesSendPathCopiesToTheLivePageAndMirrorsBySender)
{
    struct Case
    {
        int model, sender, controller;
        const char* receivers;
    } cases[] = {
        { 0, Sender::osc, 16, "live" },
        { 0, Sender::mod, 49, "live, meg" },
        { 0, Sender::mod, 50, "live" },
        { 120, Sender::lfo1, 37, "live, mod" },
        { 120, Sender::lfo2, 48, "live, mod" },
        { 120, Sender::mod, 37, "live, lfo1" },
        { 120, Sender::mod, 48, "live, lfo2" },
        { 104, Sender::lfo1, 37, "live" },
        // The live page's own controllers run through the dispatch as the instrument's would.
        { 104, Sender::live, 79, "live" },
        { 0, Sender::live, 84, "live, aeg, feg, meg" },
    };

    for (const auto& c : cases)
    {
        if (c.model != 0 && c.model != GetParam().code)
            continue;
        t.log.clear();
        t.link->clear();
        // The same controller can mirror differently by sender: on the Trumil, 37 from the lfo1
        // page also goes to the modulation page, and 37 from the modulation page goes to the lfo1
        // page. The sending page is not given its own message back.
        t.tab->sendMidiMessage (c.sender, cc (c.controller, 33));
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << c.sender << " CC " << c.controller;
        // An assertion that ends the test, since the next line reads element 0.
        ASSERT_EQ (t.link->sent.size(), 1u);
        EXPECT_EQ (t.link->sent[0].senderCode, c.sender);
    }

    if (! trumil())
    {
        // The header's note slider follows what the WS2's live page sends, just as it follows the
        // instrument.
        t.tab->sendMidiMessage (Sender::live, cc (79, 64));
        EXPECT_EQ ((int) header (*t.tab).textSlider ("Note").getValue(), 64);
    }

    // A SysEx goes out and nowhere else.
    t.log.clear();
    // Pages have no use for another page's SysEx, so unlike a controller it leaves no copy, not
    // even on the live page.
    t.tab->sendMidiMessage (Sender::settings, t.sysEx ({ 0x0a, 0x02 }));
    EXPECT_TRUE (t.log.lines.isEmpty());
}

// Covers the sending direction of the sustain toggle, with the same threshold of 64 that applies
// to received values.
TEST_P (TrumilFamilyTabTest, sustainFollowsWhatThePagesSendFromSixtyFourButNotTheModulationPage)
{
    auto& sustain = header (*t.tab).button ("Sustain");
    // The values alternate between on and off, so each step has to move the button; one that was
    // ignored would leave the wrong state behind.
    for (auto [sender, value, on] : { std::tuple{ Sender::keyboard, 64, true }, { Sender::keyboard, 1, false }, { Sender::live, 127, true }, { Sender::live, 63, false } })
    {
        t.tab->sendMidiMessage (sender, cc (64, value));
        EXPECT_EQ (sustain.getToggleState(), on) << sender << " " << value;
    }
    // The button is off at this point, and 127 would turn it on if the modulation page were
    // treated like the keyboard or live page.
    t.tab->sendMidiMessage (Sender::mod, cc (64, 127));
    EXPECT_FALSE (sustain.getToggleState()) << "the modulation page's controllers end at its mirrors";
}

TEST_P (TrumilFamilyTabTest, theFilterGraphEditsThroughTheTabsPathAsTheFilterPage)
{
    // The graph is a filter page's widget, its page's binding on the tab's path: what a drag
    // sends is written, stored and copied to the live page under the filter page's code.
    const PageContext context{ t.tab->makePanelContext(), t.model, *t.tab };
    // A real filter page built next to the recording one. It is not in a slot of the tab, so the
    // log shows only what the tab's send path copies, and the link shows what reached the
    // instrument.
    TrumilFamilyFilterPage page (context, trumil() ? trumilFilterPage : ws2FilterPage);
    page.setSize (420, 320);
    auto& graph = page.filterGraph;
    t.link->clear();
    t.log.clear();

    // The point is taken relative to graphArea, so the page has to have its size by now. One call
    // moves both axes: the width sets the cutoff, and the top edge gives the other value its
    // maximum.
    graph.setFromMouse (graph.graphArea.getRelativePoint (0.5f, 0.0f).toInt()); // the middle of the width, the top of the area

    // One message per axis, both from the single call above. The hexadecimal 22 and 23 below are
    // controllers 34 and 35.
    ASSERT_EQ (t.link->sent.size(), 2u) << t.sentHex();
    for (const auto& sent : t.link->sent)
        EXPECT_EQ (sent.senderCode, Sender::filter) << toHex (sent.message);
    // The first value is read from the slider instead of being fixed, because the middle of the
    // width depends on pixel rounding. The second is known exactly: the top edge is 7F.
    EXPECT_EQ (t.sentHex(), "B0 22 " + juce::String::toHexString ((int) page.cutoffSlider.getValue()).paddedLeft ('0', 2).toUpperCase() + " | B0 23 7F");
    EXPECT_EQ (joined (t.log.receivers()), "live, live");

    const auto* map = PatchMaps::patchMap (GetParam().code);
    // Looks the controller up in the patch map rather than assuming an index, so each place that
    // carries controller 35 must hold 127.
    for (int i = 0; i < PatchMaps::patchMapSize (GetParam().code); ++i)
        if (map[i] == 35)
        {
            EXPECT_EQ (t.state().currentPatchValues[i], 127) << i;
        }
}

// The patch map gives the controller for each index of the stored patch. Expectations are computed
// from that map, so the test holds for both models without listing their indices.
TEST_P (TrumilFamilyTabTest, whatIsSentIsStoredAtEveryPatchIndexItsControllerCarries)
{
    const auto* map = PatchMaps::patchMap (GetParam().code);
    const int size = PatchMaps::patchMapSize (GetParam().code);
    ASSERT_NE (map, nullptr);
    // The starting condition of the next step: no dump has arrived, so the first send has to
    // create the array as well as store into it.
    ASSERT_TRUE (t.state().currentPatchValues.isEmpty());

    // Before any dump: the array takes its full size, and the value stands at the controller's
    // own indices, not at the end.
    const int controller = map[size - 1];
    // Takes the controller of the last index. An array that merely grew by one element would hold
    // 77 at index 0 and have the wrong size; the right one has its full length, with 77 at the
    // mapped indices and 0 elsewhere.
    t.tab->sendMidiMessage (Sender::mod, cc (controller, 77));
    ASSERT_EQ (t.state().currentPatchValues.size(), size);
    for (int i = 0; i < size; ++i)
        EXPECT_EQ (t.state().currentPatchValues[i], map[i] == controller ? 77 : 0) << i;

    // Controller 0 stands at two indices of the WS2's patch.
    t.tab->sendMidiMessage (Sender::osc, cc (0, 5));
    // Counts the indices that belong to controller 0 and took the value 5. Storing only at the
    // first match would leave this below the number the map gives.
    int stored = 0;
    for (int i = 0; i < size; ++i)
        stored += (map[i] == 0 && t.state().currentPatchValues[i] == 5) ? 1 : 0;
    int expected = 0;
    for (int i = 0; i < size; ++i)
        expected += map[i] == 0 ? 1 : 0;
    EXPECT_EQ (stored, expected);

    // An NRPN goes out as 99, 98, 38, 6.
    t.link->clear();
    // The value (5 << 7) | 6 is 646. It is split again for sending: the low seven bits, 6, go out
    // with controller 38 before the high seven bits, 5, with controller 6. In hexadecimal the four
    // controllers are 63, 62, 26 and 06.
    t.tab->sendNrpn (3, 4, (5 << 7) | 6, Sender::mod, 0xb0);
    EXPECT_EQ (t.sentHex(), "B0 63 03 | B0 62 04 | B0 26 06 | B0 06 05");
}

//==============================================================================
TEST_P (TrumilFamilyTabTest, theHeaderSlidersGoToTheLivePageAndTheInstrumentOnItsChannel)
{
    const auto h = header (*t.tab);
    // Channel 10 must turn the status byte into B9 in all that follows, including the copies for
    // the live page.
    t.link->channel = 10;
    h.slider ("Volume").setValue (90, juce::sendNotificationSync);
    EXPECT_EQ (t.sentHex(), "B9 07 5A");
    EXPECT_TRUE (t.log.lines.isEmpty()) << "no page follows the volume";

    // A slider, the entry chosen on it and the exact message expected. The rows are filled in per
    // model, because the two headers have different sliders.
    struct Case
    {
        TrumilTextSlider* slider;
        int value;
        const char* sent;
    };
    std::vector<Case> cases;
    // An entry is sent as the start of its step: octave 3 as 3 * 32 = 96 (60 hex), direction 5 as
    // 5 * 21 = 105 (69 hex), division 7 as 7 * 16 = 112 (70 hex).
    if (trumil())
        cases = { { &h.textSlider ("ArpOctave"), 3, "B9 3B 60" }, { &h.textSlider ("ArpDirection"), 5, "B9 3C 69" }, { &h.textSlider ("ArpDivision"), 7, "B9 3D 70" } };
    else
        cases = { { &h.textSlider ("Note"), 64, "B9 4F 40" }, { &h.textSlider ("Scale"), 3, "B9 49 30" } };

    for (const auto& c : cases)
    {
        t.log.clear();
        t.link->clear();
        // The synchronous notification runs the slider's listeners inside this call, so the
        // message is already recorded when the next line reads it.
        c.slider->setValue (c.value, juce::sendNotificationSync);
        EXPECT_EQ (t.sentHex(), c.sent);
        EXPECT_EQ (joined (t.log.lines), juce::String ("live ") + c.sent) << "the live page alone follows";
    }

    // Without an instrument the Trumil's sliders send nothing; the WS2's still move the host
    // parameters (the link writes nothing without a port).
    t.link->connected = false;
    t.link->clear();
    h.slider ("Volume").setValue (50, juce::sendNotificationSync);
    EXPECT_EQ (t.link->sent.size(), trumil() ? 0u : 1u);
}

// Sending and receiving scale the direction differently, so a header edit must not be run through
// the receiving path: the control would jump away from what the user chose.
TEST_P (TrumilFamilyTabTest, aHeaderEditLeavesItsControlAsChosenAndOnlyTheInstrumentMovesIt)
{
    const auto h = header (*t.tab);
    // The Trumil's last direction goes out as 105, which the instrument's own 105 shows as the
    // one before it.
    auto& slider = trumil() ? h.textSlider ("ArpDirection") : h.textSlider ("Scale");
    // For the Trumil, entry 5 goes out as 105, and a received 105 shows entry 4. The WS2's scale
    // has no such gap: 3 goes out as 48 and comes back as 3.
    const int chosen = trumil() ? 5 : 3, controller = trumil() ? 60 : 73, reported = trumil() ? 4 : 3;
    slider.setValue (chosen, juce::sendNotificationSync);
    EXPECT_EQ ((int) slider.getValue(), chosen);
    EXPECT_EQ (slider.valueLabel.getText(), slider.valueNames[chosen]);
    // Uses the value that was really sent, so the message fed back below is the instrument
    // repeating it exactly.
    const int sent = t.link->sent.back().message.getControllerValue();
    t.receive (cc (controller, sent));
    EXPECT_EQ ((int) slider.getValue(), reported);
    EXPECT_EQ (slider.valueLabel.getText(), slider.valueNames[reported]);

    // A toggle goes through the pages' path (the live page has its copy) and its page follows
    // the edit and the instrument alike; the instrument's value sends nothing back.
    t.log.clear();
    // The click turns the sync on: controller 54 (36 hex) goes out with 7F, the live page gets its
    // copy, and then the lfo2 page is switched.
    t.click (C::lfo2SyncButton);
    t.link->clear();
    // The same value twice on purpose. The second one changes nothing in the header, yet the lfo2
    // page must be told again.
    t.receive (cc (54, 0));
    t.receive (cc (54, 0));
    EXPECT_FALSE (h.button ("Lfo2Sync").getToggleState());
    EXPECT_EQ (joined (t.log.lines), "live B0 36 7F, lfo2 clock sync on, lfo2 clock sync off, lfo2 clock sync off")
        << "every value of the instrument is shown, also the one the header holds";
    EXPECT_TRUE (t.link->sent.empty());
}

// Clicks each button and checks the bytes, the sender code and, where one is named, the page that
// follows. The rows share one tab, so their order matters: the second click on the lfo1 sync has
// to find it switched on by the first.
TEST_P (TrumilFamilyTabTest, headerButtonsSendThroughThePathWithTheHeadersCode)
{
    const int model = GetParam().code;
    // Prefixes a message with the SysEx header of the model under test, so one row serves both: 78
    // hex for 120 and 68 hex for 104.
    const auto maker = [&] (const char* rest) { return "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " " + rest; };
    struct Case
    {
        int forModel;
        Control control;
        juce::String sent;
        // The line the following page must log; an empty text means that none is checked.
        const char* page;
    } cases[] = {
        { 0, C::lfo1SyncButton, "B0 34 7F", "lfo1 clock sync on" },
        { 0, C::lfo1SyncButton, "B0 34 00", "lfo1 clock sync off" },
        { 0, C::delaySyncButton, "B0 37 7F", "fx delay sync on" },
        { 0, C::arpButton, "B0 3A 7F", "" },
        { 0, C::sustainButton, "B0 40 7F", "" },
        { 0, C::initButton, maker ("1C 00 F7"), "" },
        { 0, C::randomButton, maker ("64 00 F7"), "" },
        { 120, C::clearSequenceButton, maker ("1C 01 F7"), "" },
        { 104, C::programButton, maker ("1A 01 F7"), "" },
    };

    for (const auto& c : cases)
    {
        if (c.forModel != 0 && c.forModel != model)
            continue;
        t.log.clear();
        t.link->clear();
        t.click (c.control);
        ASSERT_EQ (t.link->sent.size(), 1u) << (int) c.control;
        EXPECT_EQ (toHex (t.link->sent[0].message), c.sent);
        EXPECT_EQ (t.link->sent[0].senderCode, Sender::header);
        if (*c.page != 0)
        {
            // Looks for the line instead of comparing the whole log, because the live page's copy
            // of the controller is recorded there too.
            EXPECT_TRUE (t.log.lines.contains (c.page)) << joined (t.log.lines);
        }
    }
    // Random is a one-time action, so its button must not stay lit after the click.
    EXPECT_FALSE (header (*t.tab).button ("Rand").getToggleState());
    EXPECT_TRUE (t.link->direct.empty());
}

// A selection is a program change written straight to the link, so it appears among the direct
// messages and not among those of the send path. The state keeps bank and program apart; the
// number sent is bank * perBank + program.
TEST_P (TrumilFamilyTabTest, steppingWritesTheNewNumberDirectlyAndWrapsAtBothEnds)
{
    auto& s = t.state();
    const auto& patches = t.model.patches;
    const int last = patches.count - 1;

    // Starts on the last patch. The Trumil's 127 splits into bank 7, program 15 with sixteen per
    // bank; the WS2's 63 into bank 7, program 7 with eight per bank. One step up must then give 0.
    s.currentBank = last / patches.perBank;
    s.currentProgram = last % patches.perBank;
    t.click (C::patchUpButton);
    EXPECT_EQ (t.directHex(), "C0 00");
    EXPECT_EQ (s.currentBank * patches.perBank + s.currentProgram, 0);

    t.link->clear();
    t.click (C::patchDownButton);
    EXPECT_EQ (t.directHex(), "C0 " + juce::String::toHexString (last).toUpperCase());
    EXPECT_EQ (s.currentBank, last / patches.perBank);
    EXPECT_EQ (s.currentProgram, last % patches.perBank);
    EXPECT_TRUE (t.link->sent.empty()) << "a selection passes by the send path";
    EXPECT_EQ (header (*t.tab).label ("PatchNumber").getText(), "000") << "the label waits for the report";

    if (trumil())
    {
        // The step buttons used next belong to the sequence half, so that half is chosen first.
        // The link is cleared afterwards because switching can itself send a request.
        t.click (C::sequenceModeButton);
        auto* seq = t.trumilState();
        // Bank 3, slot 15 is 3 * 16 + 15 = 63, the last sequence. Up wraps to 00 and down returns
        // to 3F, sent as the value of controller 0 instead of a program change.
        seq->currentSequenceBank = 3;
        seq->currentSequenceSlot = 15;
        t.link->clear();
        t.click (C::sequenceUpButton);
        EXPECT_EQ (t.directHex(), "B0 00 00");
        t.link->clear();
        t.click (C::sequenceDownButton);
        EXPECT_EQ (t.directHex(), "B0 00 3F");
        EXPECT_EQ (seq->currentSequenceBank, 3);
        EXPECT_EQ (seq->currentSequenceSlot, 15);
    }

    // Without an instrument nothing moves.
    t.link->connected = false;
    t.link->clear();
    t.click (C::patchUpButton);
    EXPECT_TRUE (t.link->direct.empty());
}

// Walks through save mode: the first click on Save enters it, the step buttons then move only the
// target, and a second click writes. Exit leaves it with nothing written.
TEST_P (TrumilFamilyTabTest, saveModeChoosesATargetRenumbersDefaultNamesAndWritesTheSave)
{
    const auto h = header (*t.tab);
    const int model = GetParam().code;
    t.state().currentBank = 0;
    t.state().currentProgram = 5;
    // The name is a default one that ends in its own number. That is what lets the header renumber
    // it when the target moves from 005 to 006.
    t.receive (t.sysEx ({ 0x03, 0x05, 0x00, 'I', 'n', 'i', 't', ' ', 'P', 'a', 't', 'c', 'h', ' ', '0', '0', '5' }));

    t.click (C::saveButton);
    EXPECT_TRUE (t.tab->getHeader().getNumbers().isInSaveMode());
    EXPECT_TRUE (h.button ("Exit").isVisible());
    // The librarian is disabled while a target is being chosen, and both ways out of the mode have
    // to end that.
    EXPECT_FALSE (t.tab->getPage (PageSlot::librarian)->isEnabled());

    t.link->clear();
    t.click (C::patchUpButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), "006");
    EXPECT_EQ (h.label ("PatchName").getText(), "Init Patch 006");
    EXPECT_TRUE (t.link->direct.empty() && t.link->sent.empty()) << "choosing sends nothing";

    t.log.clear();
    // The second click writes the save: after the header come command 08, one fixed byte, the
    // target 06 and the name "Init Patch 006" in ASCII, closed by F7.
    t.click (C::saveButton);
    EXPECT_EQ (t.directHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " 08 41 06 49 6E 69 74 20 50 61 74 63 68 20 30 30 36 F7");
    EXPECT_TRUE (t.log.lines.contains ("librarian highlight patch"));
    EXPECT_TRUE (t.tab->getPage (PageSlot::librarian)->isEnabled());
    EXPECT_FALSE (h.button ("Exit").isVisible());

    // EXIT leaves without a save and shows the instrument's patch again.
    t.state().currentBank = 2;
    t.state().currentProgram = 3;
    t.state().currentPatchName = "Organ";
    t.click (C::saveButton);
    // Moves the target away from the current patch, so the labels checked after Exit can only be
    // right if they are put back from the state.
    t.click (C::patchDownButton);
    t.link->clear();
    t.click (C::exitButton);
    EXPECT_TRUE (t.link->direct.empty());
    EXPECT_FALSE (h.button ("Save").getToggleState());
    EXPECT_EQ (h.label ("PatchName").getText(), "Organ");
    EXPECT_EQ (h.label ("PatchNumber").getText(), trumil() ? "035" : "019");

    // At either end the target wraps; a name that is not a default one stays.
    t.state().currentBank = 0;
    t.state().currentProgram = 0;
    t.click (C::saveButton);
    // One step down from patch 0 must reach the last one, 127 or 63, and the step up after it must
    // return to 000. "Organ" does not end in a number, so the name stays unchanged.
    t.click (C::patchDownButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), trumil() ? "127" : "063");
    EXPECT_EQ (h.label ("PatchName").getText(), "Organ");
    t.click (C::patchUpButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), "000");
    t.click (C::exitButton);
}

// The name is limited in two ways: to sixteen characters when typed, and to the characters of the
// model when it is saved.
TEST_P (TrumilFamilyTabTest, aSavedNameKeepsSixteenCharactersOfTheInstrumentsSet)
{
    const auto h = header (*t.tab);
    t.click (C::saveButton);

    // A typed name keeps its first sixteen characters, however long.
    h.label ("PatchName").setText (juce::String::repeatedString ("n", 150), juce::sendNotificationSync);
    EXPECT_EQ (t.tab->getHeader().getNumbers().getEditedName().length(), 16);
    EXPECT_EQ (h.label ("PatchName").getText().length(), 16);

    // Mixes characters that must go with ones that may stay. The accented letter is two UTF-8
    // bytes but one character and is dropped, as is the control character 7F; the space stays on
    // both models, the dollar sign only on the WS2.
    h.label ("PatchName").setText (juce::String::fromUTF8 ("Caf\xc3\xa9 \x7f"
                                                           "Lead$"),
                                   juce::sendNotificationSync);
    t.link->clear();
    t.click (C::saveButton);
    ASSERT_EQ (t.link->direct.size(), 1u);
    const auto& save = t.link->direct[0];
    // Leaves out the first and last byte, the F0 and F7 of the SysEx. Those in between are data
    // bytes and must stay below 80 hex, or the message would end early on the wire.
    for (int i = 1; i < save.getRawDataSize() - 1; ++i)
        EXPECT_LT (save.getRawData()[i], 0x80) << i;
    // The name begins after eight bytes: F0, three maker bytes, the model, the command, one more
    // byte and the target number. Those eight and the closing F7 make the nine that are
    // subtracted.
    const auto name = juce::String ((const char*) save.getRawData() + 8, (size_t) save.getRawDataSize() - 9);
    // The Trumil's set has no dollar sign; the WS2 takes printable ASCII.
    EXPECT_EQ (name, trumil() ? "Caf Lead" : "Caf Lead$");
    EXPECT_EQ (h.label ("PatchName").getText(), name) << "the label shows what the instrument was given";
}

// Opening the librarian for the first time asks for the names of bank 0 and raises a flag that
// holds back name reports. A watchdog lowers the flag if the listing never finishes, since the
// header would otherwise stop following the instrument.
TEST_P (TrumilFamilyTabTest, bankNamesAreRequestedOnceOnFirstUseAndTheMarkIsWatched)
{
    const int model = GetParam().code;
    t.click (C::patchNameButton);
    EXPECT_TRUE (t.tab->isLibrarianShown());
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + " 07 00 F7");
    ASSERT_EQ (t.link->sent.size(), 1u);
    EXPECT_EQ (t.link->sent[0].senderCode, Sender::librarian);
    EXPECT_TRUE (t.log.lines.contains ("librarian local patch names"));
    EXPECT_TRUE (t.state().presetRequestPending);

    t.link->clear();
    t.log.clear();
    // Leaves the librarian and opens it again, which must not repeat the request. On the Trumil
    // the PATCH button leads to the same names and must not ask either.
    t.click (C::editorButton);
    t.click (C::patchNameButton);
    if (trumil())
        t.click (C::patchModeButton);
    EXPECT_TRUE (t.link->sent.empty()) << "the names of bank 0 are asked for once";
    EXPECT_FALSE (t.log.lines.contains ("librarian local patch names"));

    // The librarian's own requests are watched too; a mark left raised is lowered after the
    // watchdog's time, and the header follows the instrument again.
    t.tab->requestPatchBankNames (200);
    // Bank 200 does not exist; the request goes out for the last one, 7, on both models.
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 " + juce::String::toHexString (model).toUpperCase() + (trumil() ? " 07 07 F7" : " 07 07 F7"));
    // The flag raised by the request is still up, so this name must not appear. The identical
    // report after the watchdog has fired must.
    t.receive (t.sysEx ({ 0x03, 0x01, 0x00, 'Q' }));
    EXPECT_NE (header (*t.tab).label ("PatchName").getText(), "Q");
    auto& watchdog = t.tab->getHeader().getNumbers().getNameRequest (false);
    EXPECT_TRUE (watchdog.isWatching());
    // Calls the timer's callback directly, so the test does not have to wait for the real
    // interval.
    watchdog.timerCallback();
    EXPECT_FALSE (t.state().presetRequestPending);
    t.receive (t.sysEx ({ 0x03, 0x01, 0x00, 'Q' }));
    EXPECT_EQ (header (*t.tab).label ("PatchName").getText(), "Q");

    if (trumil())
    {
        t.link->clear();
        // Goes to the sequence half, back and there again. Only the first visit may send, so the
        // text compared below holds a single request.
        t.click (C::sequenceModeButton);
        t.click (C::patchModeButton);
        t.click (C::sequenceModeButton);
        EXPECT_EQ (t.sentHex(), "F0 00 21 07 78 12 00 F7");
        EXPECT_TRUE (t.trumilState()->sequenceRequestPending);
        // Sequence names have a watchdog of their own, reached with true, which lowers only the
        // sequence flag.
        t.tab->getHeader().getNumbers().getNameRequest (true).timerCallback();
        EXPECT_FALSE (t.trumilState()->sequenceRequestPending);
    }
}

TEST_P (TrumilFamilyTabTest, choosingTheSequenceHalfAsksForSequenceNamesAlone)
{
    // Only the Trumil has a sequence half, so for the WS2 the test ends here without checking
    // anything.
    if (! trumil())
        return;

    // SEQ turns PATCH off: the patch half must not act on that.
    t.click (C::sequenceModeButton);
    EXPECT_EQ (t.sentHex(), "F0 00 21 07 78 12 00 F7");
    EXPECT_EQ (joined (t.log.of ("librarian")), "local sequence names");
    EXPECT_TRUE (t.tab->showsSequenceHalf());
    EXPECT_FALSE (t.state().presetRequestPending);
}

//==============================================================================
TEST_P (TrumilFamilyTabTest, theViewButtonsShowOneViewAtATime)
{
    const auto h = header (*t.tab);
    t.tab->setSize (1200, 800);
    auto* live = t.tab->getPage (PageSlot::live);
    auto* librarian = t.tab->getPage (PageSlot::librarian);
    auto* settings = t.tab->getPage (PageSlot::settings);
    ASSERT_TRUE (h.button ("Editor").getToggleState());
    // A negated "or" requires all three to be hidden, because the editor view is the one shown at
    // the start.
    EXPECT_FALSE (live->isVisible() || librarian->isVisible() || settings->isVisible());

    t.click (C::controllerButton);
    EXPECT_TRUE (live->isVisible());
    EXPECT_TRUE (h.button ("Controller").getToggleState());
    EXPECT_FALSE (h.button ("Editor").getToggleState());
    EXPECT_TRUE (t.log.lines.contains (trumil() ? "live sequencer off" : "live performance view"));

    if (trumil())
    {
        // From the live view to the librarian's sequences.
        t.tab->setLibrarianMode (true, true);
        EXPECT_FALSE (live->isVisible());
        EXPECT_TRUE (librarian->isVisible());
        // The librarian was opened by a direct call, not by a click, so the buttons of the view
        // being left have to be switched off by the tab itself.
        EXPECT_FALSE (h.button ("Controller").getToggleState() || h.button ("Sequencer").getToggleState());
        EXPECT_TRUE (h.label ("SequenceNumber").isVisible() && h.button ("ClearSeq").isVisible());
        EXPECT_FALSE (h.label ("PatchNumber").isVisible() || h.button ("Init").isVisible());
        // The mask lies with the arpeggiator's controls and has to vanish together with them, or
        // it would remain over an empty area.
        EXPECT_FALSE (h.button ("Arp").isVisible() || t.tab->masks[7]->isVisible());
        EXPECT_TRUE (t.log.lines.contains ("librarian shows sequences"));

        // The editor view brings back the patch half only through PATCH.
        t.click (C::editorButton);
        EXPECT_FALSE (librarian->isVisible());
        // Returning to the editor keeps the half that was chosen last; only the click on PATCH
        // below changes it.
        EXPECT_TRUE (h.label ("SequenceNumber").isVisible());
        t.click (C::patchModeButton);
        EXPECT_TRUE (h.label ("PatchNumber").isVisible());
    }

    t.click (C::settingsButton);
    EXPECT_TRUE (settings->isVisible());
    EXPECT_FALSE (live->isVisible() || librarian->isVisible());
    EXPECT_FALSE (h.button ("Arp").isVisible() || h.button ("Sustain").isVisible() || t.tab->masks[7]->isVisible());
    // A click on a toggle would normally switch it off. Here that would leave no view chosen, so
    // the button has to stay lit.
    t.click (C::settingsButton);
    EXPECT_TRUE (settings->isVisible() && h.button ("Settings").getToggleState()) << "a second click keeps it open";

    t.click (C::editorButton);
    EXPECT_FALSE (settings->isVisible());
    EXPECT_TRUE (h.button ("Editor").getToggleState());
    EXPECT_TRUE (h.button ("Arp").isVisible());
    // The cast relies on the synthesis pages standing first in PageSlot, numbered from 0 without
    // gaps.
    for (int i = 0; i < numSynthesisPages; ++i)
        EXPECT_TRUE (t.tab->getPage ((PageSlot) i)->isVisible()) << i;
}

// Mute switches the assign controls and the mute mode on, Depths only takes the assign controls
// away, and Assign brings them back and ends the mute mode. All of it is display, so nothing may
// go to the instrument.
TEST_P (TrumilFamilyTabTest, theModulationViewsSwitchTheModulationPage)
{
    t.click (C::muteButton);
    t.click (C::depthsButton);
    t.click (C::assignButton);
    EXPECT_EQ (joined (t.log.of ("mod")), "assign controls on, mute mode on, assign controls off, assign controls on, mute mode off")
        << "DEPTHS keeps the overlays' mode";
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_P (TrumilFamilyTabTest, theCompactLayoutShowsThePageGroupOfTheChosenButton)
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    // Set before the resize below, so that the layout pass it triggers already uses the compact
    // arrangement.
    service.compactLayout = true;
    t.tab->setSize (600, 1000);
    const auto h = header (*t.tab);

    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_TRUE (compactPageButton (*t.tab, i).isVisible()) << i;
    // Collects the visible synthesis pages in slot order, so one comparison shows both what is
    // visible and that nothing else is.
    auto shownPages = [&] {
        juce::StringArray shown;
        for (int i = 0; i < numSynthesisPages; ++i)
            if (t.tab->getPage ((PageSlot) i)->isVisible())
                shown.add (shortName ((PageSlot) i));
        return joined (shown);
    };
    EXPECT_EQ (shownPages(), "osc");

    compactPageButton (*t.tab, 6).triggerClick();
    // JUCE's triggerClick only posts the click, so the message loop has to run briefly before its
    // effect can be checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    EXPECT_EQ (shownPages(), "lfo1, lfo2");
    EXPECT_TRUE (h.button ("Lfo1Sync").isVisible() && h.label ("Sync").isVisible());
    EXPECT_FALSE (h.button ("Assign").isVisible());

    t.tab->showCompactPage (1);
    EXPECT_EQ (shownPages(), "keyboard");
    EXPECT_TRUE (h.button ("Arp").isVisible());
    EXPECT_EQ ((trumil() ? h.textSlider ("ArpDivision") : h.textSlider ("Note")).isVisible(), true);

    // Group 9 holds none of the synthesis pages, so the list is empty, and the header controls
    // that go with the other groups are hidden too.
    t.tab->showCompactPage (9);
    EXPECT_EQ (shownPages(), "");
    EXPECT_FALSE (h.button ("Arp").isVisible() || h.button ("Lfo1Sync").isVisible() || h.button ("Assign").isVisible());

    // The live view in the compact layout turns the display and hides every page button.
    t.click (C::controllerButton);
    // In JUCE's orientation flags 12 is 4 + 8, the two sideways positions. Returning to the editor
    // must restore the orientations kept in the layout helper.
    EXPECT_EQ (juce::Desktop::getInstance().getOrientationsEnabled(), 12);
    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_FALSE (compactPageButton (*t.tab, i).isVisible()) << i;
    EXPECT_EQ (shownPages(), "");
    t.click (C::editorButton);
    EXPECT_EQ (juce::Desktop::getInstance().getOrientationsEnabled(), service.orientations);

    // Back in the normal layout every page and control shows again.
    service.compactLayout = false;
    // The resize makes the tab lay itself out again after the flag has changed; all ten pages then
    // show at once and the page buttons disappear.
    t.tab->setSize (1200, 800);
    EXPECT_EQ (shownPages(), "osc, filter, feg, aeg, meg, lfo1, lfo2, fx, mod, keyboard");
    EXPECT_TRUE (h.button ("Lfo1Sync").isVisible() && h.button ("Assign").isVisible() && h.button ("Arp").isVisible());
    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_FALSE (compactPageButton (*t.tab, i).isVisible()) << i;
}

// Compares the tab with its own last computed layout, in the normal arrangement and in the compact
// one both upright and sideways, and checks the measures it publishes in the shared helper.
TEST_P (TrumilFamilyTabTest, theTabPublishesItsMeasuresAndPlacesItsChildrenAsItsLayoutSays)
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    for (auto [compact, w, h] : { std::tuple{ false, 1200, 800 }, { true, 600, 1000 }, { true, 1000, 600 } })
    {
        SCOPED_TRACE (juce::String (w) + "x" + juce::String (h));
        service.compactLayout = compact;
        t.tab->setBounds (0, 0, w, h);
        // Setting the bounds may already have run a layout and published its spacing. Zeroing it
        // and calling resized again shows that this pass writes the value itself.
        service.sectionSpacing = 0.0f;
        t.tab->resized();
        const auto& layout = t.tab->getLastLayout();
        EXPECT_FLOAT_EQ (service.sectionSpacing, layout.spacing);
        EXPECT_FLOAT_EQ (service.sectionUnit, layout.unit);
        // An entry of the layout without a component on this tab gives null and is skipped.
        for (const auto& placed : layout.places)
            if (auto* child = t.tab->getComponent (placed.item))
            {
                EXPECT_EQ (child->getBounds(), placed.bounds) << (int) placed.item.kind << " " << placed.item.index;
            }
    }

    // The normal layout's second pass takes the spacing the first one left as its margin.
    service.compactLayout = false;
    t.tab->setBounds (0, 0, 1200, 800);
    // The spacing is both an input and a result of a layout pass. The exact position of Save below
    // therefore holds only for a pass that starts from 0.
    service.sectionSpacing = 0.0f;
    t.tab->resized();
    if (trumil())
    {
        EXPECT_EQ (header (*t.tab).button ("Save").getBounds(), juce::Rectangle<int> (545, 94, 110, 47));
    }
    // No reset before this call: it has to start from the spacing the previous pass published,
    // which is what puts the patch number at 99.
    t.tab->resized();
    EXPECT_EQ (header (*t.tab).label ("PatchNumber").getY(), 99);
}

// The callback takes the alert's number and the answer. Only alert 1 with answer 1 or 2 enables
// the tab; the tab is disabled anew in each pass so that each answer is tested alone.
TEST_P (TrumilFamilyTabTest, eitherAnswerToTheFirmwareAlertEnablesTheTabAgain)
{
    for (int result : { 1, 2 })
    {
        t.tab->setEnabled (false);
        t.tab->wexenAlertWindowCallback (1, result);
        EXPECT_TRUE (t.tab->isEnabled()) << result;
    }
    t.tab->setEnabled (false);
    // Answer 0 to the right alert, then a valid answer to another one. Neither may enable the tab.
    t.tab->wexenAlertWindowCallback (1, 0);
    t.tab->wexenAlertWindowCallback (2, 1);
    EXPECT_FALSE (t.tab->isEnabled());

    t.tab->showFirmwareVersion ("1.2", "1.3", true);
    // The log was never cleared in this test, so this also shows that the alert's answers reached
    // no page.
    EXPECT_EQ (joined (t.log.lines), "settings firmware 1.2 1.3 update");
}

// Runs the suite once per entry of familyModels and uses the model's name as the suffix of the
// test name. GoogleTest requires these suffixes to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P (BothTabs, TrumilFamilyTabTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
