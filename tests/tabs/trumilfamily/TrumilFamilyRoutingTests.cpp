// The Trumil and WS2 tabs with a recording page in every slot and a recording link: which pages
// each message of the instrument reaches, and what the send path copies where and stores.

#include "TrumilFamilyTabTest.h"

#include <iostream>
#include <sstream>

namespace korvane::test
{
using namespace TrumilFamily;

//==============================================================================
TEST_P (TrumilFamilyTabTest, eachControllerReachesTheLivePageFirstThenThePagesOfItsMaskInBitOrder)
{
    struct Case
    {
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
        t.log.clear();
        t.receive (cc (c.controller, 64));
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << "CC " << c.controller;
    }

    // Anything but a controller or a SysEx reaches nobody; a controller of two bytes neither.
    t.log.clear();
    t.receive (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    t.receive (juce::MidiMessage::programChange (1, 3));
    t.receive ({ 0xb0, 21 });
    EXPECT_TRUE (t.log.lines.isEmpty()) << joined (t.log.lines);
}

TEST_P (TrumilFamilyTabTest, theTabAssemblesEachNrpnOnceAndHandsItToThePagesThatShowNrpns)
{
    // The controller that completes it first, then the NRPN, page by page.
    for (auto [controller, value] : { std::pair{ 99, 33 }, { 98, 127 }, { 38, 1 } })
        t.receive (cc (controller, value, 3));
    EXPECT_EQ (joined (t.log.receivers()), "mod, live, librarian, mod, live, librarian, mod, live, librarian");
    t.log.clear();
    t.receive (cc (6, 0, 3));
    EXPECT_EQ (joined (t.log.lines), "mod B2 06 00, mod nrpn 33/127 = 1, live B2 06 00, live nrpn 33/127 = 1, "
                                     "librarian B2 06 00, librarian nrpn 33/127 = 1");

    // A series that never completes, and an RPN (101 is also a controller of the modulation
    // page), are no NRPN of any page.
    t.log.clear();
    for (auto [controller, value] : { std::pair{ 99, 32 }, { 98, 1 }, { 38, 0 } })
        t.receive (cc (controller, value));
    std::ostringstream errors;
    auto* previous = std::cerr.rdbuf (errors.rdbuf());
    for (auto [controller, value] : { std::pair{ 101, 0 }, { 100, 7 }, { 6, 2 } })
        t.receive (cc (controller, value));
    std::cerr.rdbuf (previous);
    for (const auto& line : t.log.lines)
        EXPECT_FALSE (line.contains ("nrpn")) << line;
    EXPECT_EQ (errors.str(), "NOT VALID NRPN\n");
    EXPECT_TRUE (t.link->sent.empty());
}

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
    EXPECT_EQ (joined (t.log.lines), "lfo1 clock sync on, fx delay sync on, lfo1 clock sync off");

    // Sustain and the sync toggles are on from 64; ARP from any value but 0.
    struct Toggle
    {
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
            t.receive (cc (60, value));
            EXPECT_EQ ((int) h.textSlider ("ArpDirection").getValue(), entry) << value;
        }
        t.receive (cc (59, 127));
        EXPECT_EQ ((int) h.textSlider ("ArpOctave").getValue(), 3);
        t.receive (cc (61, 127));
        EXPECT_EQ ((int) h.textSlider ("ArpDivision").getValue(), 7);
    }
    else
    {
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
        const auto message = t.sysEx (c.body);
        t.receive (message);
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << toHex (message);
        for (const auto& line : t.log.lines)
            if (line.startsWith ("librarian F0"))
            {
                EXPECT_TRUE (line.endsWith ("(" + juce::String (message.getRawDataSize()) + ")")) << line;
            }
    }

    if (! trumil())
    {
        t.receive (t.sysEx ({ 0x1a, 0x01 }));
        EXPECT_TRUE (header (*t.tab).button ("Program").getToggleState());
        t.receive (t.sysEx ({ 0x1a, 0x00 }));
        EXPECT_FALSE (header (*t.tab).button ("Program").getToggleState());

        // MIDI start and stop from the instrument reach its live page.
        t.log.clear();
        t.receive (juce::MidiMessage::midiStart());
        t.receive (juce::MidiMessage::midiStop());
        EXPECT_EQ (joined (t.log.receivers()), "live, live");
    }
}

TEST_P (TrumilFamilyTabTest, theHeaderShowsTheReportedNameUnlessALibrarianListingOrTransferRuns)
{
    const auto h = header (*t.tab);
    t.receive (t.sysEx ({ 0x03, 0x05, 0x00, 'B', 'a', 's', 's' }));
    EXPECT_EQ (h.label ("PatchName").getText(), "Bass");
    EXPECT_EQ (h.label ("PatchNumber").getText(), "005");
    EXPECT_EQ (joined (t.log.of ("librarian")).upToFirstOccurrenceOf (",", false, false), "highlight patch");
    EXPECT_TRUE (t.log.of ("mod").contains ("overlays on"));

    // A report with its F7 right after byte 7 names the patch with nothing.
    t.receive (t.sysEx ({ 0x03, 0x06, 0x00 }));
    EXPECT_EQ (h.label ("PatchName").getText(), "");
    EXPECT_EQ (h.label ("PatchNumber").getText(), "006");

    struct Blocked
    {
        const char* why;
        bool WexenSynth2State::*mark;
    } blocked[] = { { "a bank listing", &WexenSynth2State::presetRequestPending },
                    { "a transfer", &WexenSynth2State::transferInProgress } };
    for (const auto& b : blocked)
    {
        t.state().*b.mark = true;
        t.receive (t.sysEx ({ 0x03, 0x09, 0x00, 'X' }));
        EXPECT_EQ (h.label ("PatchNumber").getText(), "006") << b.why;
        t.state().*b.mark = false;
    }

    if (trumil())
    {
        t.receive (t.sysEx ({ 0x11, 0x05, 0x00, 'A', 'r', 'p' }));
        EXPECT_EQ (h.label ("SequenceName").getText(), "Arp");
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "05");
        t.trumilState()->sequenceRequestPending = true;
        t.receive (t.sysEx ({ 0x11, 0x07, 0x00, 'Z' }));
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "05");
    }
}

TEST_P (TrumilFamilyTabTest, aHostileReportChangesNothingItDoesNotCarry)
{
    const auto h = header (*t.tab);
    t.receive (t.sysEx ({ 0x03, 0x02, 0x00, 'O', 'k' }));
    ASSERT_EQ (h.label ("PatchName").getText(), "Ok");

    const int model = GetParam().code;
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
    EXPECT_EQ (h.label ("PatchName").getText(), trumil() ? "X" : "Ok") << "the Trumil has 128 patches, the WS2 64";
    if (trumil())
    {
        EXPECT_EQ (h.label ("SequenceNumber").getText(), "00");
    }

    // A scale list names only the scales it carries, and nothing past the table of scales.
    if (! trumil())
    {
        t.receive (t.sysEx ({ 0x24, 0x01, 40, 2 }));
        EXPECT_EQ (h.textSlider ("Scale").getValueNames()[1], "2 - ");
        EXPECT_EQ (h.textSlider ("Scale").getValueNames()[2], "3 - " + reportedScaleName (2));
        EXPECT_EQ (h.textSlider ("Scale").getValueNames()[3], "4 - DIMINISHED") << "an entry the list does not reach stays";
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
        t.tab->sendMidiMessage (c.sender, cc (c.controller, 33));
        EXPECT_EQ (joined (t.log.receivers()), c.receivers) << c.sender << " CC " << c.controller;
        ASSERT_EQ (t.link->sent.size(), 1u);
        EXPECT_EQ (t.link->sent[0].senderCode, c.sender);
    }

    if (! trumil())
    {
        t.tab->sendMidiMessage (Sender::live, cc (79, 64));
        EXPECT_EQ ((int) header (*t.tab).textSlider ("Note").getValue(), 64);
    }

    // A SysEx goes out and nowhere else.
    t.log.clear();
    t.tab->sendMidiMessage (Sender::settings, t.sysEx ({ 0x0a, 0x02 }));
    EXPECT_TRUE (t.log.lines.isEmpty());
}

TEST_P (TrumilFamilyTabTest, sustainFollowsWhatThePagesSendFromSixtyFourButNotTheModulationPage)
{
    auto& sustain = header (*t.tab).button ("Sustain");
    for (auto [sender, value, on] : { std::tuple{ Sender::keyboard, 64, true }, { Sender::keyboard, 1, false }, { Sender::live, 127, true }, { Sender::live, 63, false } })
    {
        t.tab->sendMidiMessage (sender, cc (64, value));
        EXPECT_EQ (sustain.getToggleState(), on) << sender << " " << value;
    }
    t.tab->sendMidiMessage (Sender::mod, cc (64, 127));
    EXPECT_FALSE (sustain.getToggleState()) << "the modulation page's controllers end at its mirrors";
}

TEST_P (TrumilFamilyTabTest, theFilterGraphEditsThroughTheTabsPathAsTheFilterPage)
{
    // The graph is a filter page's widget, its page's binding on the tab's path: what a drag
    // sends is written, stored and copied to the live page under the filter page's code.
    const PageContext context{ t.tab->makePanelContext(), t.model, *t.tab };
    TrumilFamilyFilterPage page (context, trumil() ? trumilFilterPage : ws2FilterPage);
    page.setSize (420, 320);
    auto& graph = controlsOf (page).filterGraph;
    t.link->clear();
    t.log.clear();

    graph.setFromMouse (graph.getGraphArea().getRelativePoint (0.5f, 0.0f).toInt()); // the middle of the width, the top of the area

    ASSERT_EQ (t.link->sent.size(), 2u) << t.sentHex();
    for (const auto& sent : t.link->sent)
        EXPECT_EQ (sent.senderCode, Sender::filter) << toHex (sent.message);
    EXPECT_EQ (t.sentHex(), "B0 22 " + juce::String::toHexString ((int) controlsOf (page).cutoffSlider.getValue()).paddedLeft ('0', 2).toUpperCase() + " | B0 23 7F");
    EXPECT_EQ (joined (t.log.receivers()), "live, live");

    const auto* map = PatchMaps::patchMap (GetParam().code);
    for (int i = 0; i < PatchMaps::patchMapSize (GetParam().code); ++i)
        if (map[i] == 35)
        {
            EXPECT_EQ (t.state().currentPatchValues[i], 127) << i;
        }
}

TEST_P (TrumilFamilyTabTest, whatIsSentIsStoredAtEveryPatchIndexItsControllerCarries)
{
    const auto* map = PatchMaps::patchMap (GetParam().code);
    const int size = PatchMaps::patchMapSize (GetParam().code);
    ASSERT_NE (map, nullptr);
    ASSERT_TRUE (t.state().currentPatchValues.isEmpty());

    // Before any dump: the array takes its full size, and the value stands at the controller's
    // own indices, not at the end.
    const int controller = map[size - 1];
    t.tab->sendMidiMessage (Sender::mod, cc (controller, 77));
    ASSERT_EQ (t.state().currentPatchValues.size(), size);
    for (int i = 0; i < size; ++i)
        EXPECT_EQ (t.state().currentPatchValues[i], map[i] == controller ? 77 : 0) << i;

    // Controller 0 stands at two indices of the WS2's patch.
    t.tab->sendMidiMessage (Sender::osc, cc (0, 5));
    int stored = 0;
    for (int i = 0; i < size; ++i)
        stored += (map[i] == 0 && t.state().currentPatchValues[i] == 5) ? 1 : 0;
    int expected = 0;
    for (int i = 0; i < size; ++i)
        expected += map[i] == 0 ? 1 : 0;
    EXPECT_EQ (stored, expected);

    // An NRPN goes out as 99, 98, 38, 6.
    t.link->clear();
    t.tab->sendNrpn (3, 4, (5 << 7) | 6, Sender::mod, 0xb0);
    EXPECT_EQ (t.sentHex(), "B0 63 03 | B0 62 04 | B0 26 06 | B0 06 05");
}
} // namespace korvane::test
