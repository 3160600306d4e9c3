#pragma once

#include "core/devices/Trumil.h"
#include "core/devices/WexenSynth2.h"
#include "support/FindControl.h"
#include "support/ModelTabFixture.h"
#include "support/RecordingPageLink.h"
#include "support/RecordingTabLink.h"
#include "tabs/trumilfamily/TrumilSection.h"
#include "tabs/trumilfamily/WexenSynth2Section.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>

namespace korvane::test
{
/** A control of the tab's own by its name: a page button of the compact layout (a page's
    controls of the same name are the page's, not the tab's). */
template <typename Widget>
Widget& tabControl (TrumilFamilyTab& tab, const juce::String& name)
{
    juce::Array<Widget*> named;
    for (auto* child : tab.getChildren())
        if (auto* widget = dynamic_cast<Widget*> (child); widget != nullptr && ControlName::of (*child) == name)
            named.add (widget);
    if (named.size() != 1)
    {
        ADD_FAILURE() << (named.isEmpty() ? "the tab has no control named " : "the tab has more than one control named ") << name;
        std::abort();
    }
    return *named.getFirst();
}

/** The header strip of a tab, its controls found by their names (also those the model does not
    add to the tab). */
struct HeaderControls
{
    TrumilFamilyTab& tab;

    template <typename Widget>
    Widget& find (const juce::String& name) const
    {
        for (int i = 0; i < TrumilFamily::numControls; ++i)
        {
            auto& component = tab.getHeader().get ((TrumilFamily::Control) i);
            if (auto* widget = dynamic_cast<Widget*> (&component); widget != nullptr && ControlName::of (component) == name)
                return *widget;
        }
        ADD_FAILURE() << "the header has no control named " << name;
        std::abort();
    }

    juce::Button& button (const juce::String& name) const { return find<juce::Button> (name); }
    juce::Label& label (const juce::String& name) const { return find<juce::Label> (name); }
    juce::Slider& slider (const juce::String& name) const { return find<juce::Slider> (name); }
    TrumilTextSlider& textSlider (const juce::String& name) const { return find<TrumilTextSlider> (name); }
    TrumilFamilyHeaderNumbers& numbers() const { return tab.getHeader().getNumbers(); }
};

inline HeaderControls header (TrumilFamilyTab& tab) { return { tab }; }

/** Page button i of the compact layout (0 to 8), by its caption. */
inline juce::TextButton& compactPageButton (TrumilFamilyTab& tab, int i)
{
    constexpr const char* captions[] = { "OSC", "KEYB", "FILT", "FEG", "AEG", "MEG", "LFO", "MOD", "FX" };
    return tabControl<juce::TextButton> (tab, captions[i]);
}

/** One line per call a page of the tab received, in order, across every page: "osc B0 10 40",
    "lfo1 clock sync on", "mod overlays on", "librarian F0 ... F7 (9)", "live nrpn 33/127 = 1". */
struct PageLog
{
    juce::StringArray lines;
    void add (const juce::String& line) { lines.add (line); }
    void clear() { lines.clear(); }

    /** The lines that begin with the page's name, without it. */
    juce::StringArray of (const juce::String& page) const
    {
        juce::StringArray found;
        for (const auto& line : lines)
            if (line.startsWith (page + " "))
                found.add (line.fromFirstOccurrenceOf (" ", false, false));
        return found;
    }

    /** The names of the pages that were handed a message, in order. */
    juce::StringArray receivers() const
    {
        juce::StringArray found;
        for (const auto& line : lines)
            if (line.fromFirstOccurrenceOf (" ", false, false).containsOnly ("0123456789ABCDEF ()"))
                found.add (line.upToFirstOccurrenceOf (" ", false, false));
        return found;
    }
};

/** A page that writes every call of the tab into a log under its slot's name; it takes every
    hand-over interface, so that the log shows which page the tab chose for each. */
class RecordingPage : public TrumilFamilyPage,
                      public TrumilFamilyPage::ClockSync,
                      public TrumilFamilyPage::DelaySync,
                      public TrumilFamilyPage::LiveViews,
                      public TrumilFamilyPage::ModulationViews,
                      public TrumilFamilyPage::Librarian,
                      public TrumilFamilyPage::FirmwareDisplay
{
public:
    void handleIncomingMidiMessage (const juce::MidiMessage& m, int numBytes) override
    {
        add (toHex (m) + (m.isSysEx() ? " (" + juce::String (numBytes) + ")" : juce::String()));
    }

    void handleIncomingNrpn (const juce::MidiRPNMessage& n) override
    {
        add ("nrpn " + juce::String (n.parameterNumber >> 7) + "/" + juce::String (n.parameterNumber & 0x7f) + " = "
             + juce::String (n.value));
    }

    void setClockSync (bool on) override { add (juce::String ("clock sync ") + (on ? "on" : "off")); }
    void setDelayClockSync (bool on) override { add (juce::String ("delay sync ") + (on ? "on" : "off")); }
    void setSequencerMode (bool on) override { add (juce::String ("sequencer ") + (on ? "on" : "off")); }
    void showPerformanceView() override { add ("performance view"); }
    void showAssignControls (bool assign) override { add (juce::String ("assign controls ") + (assign ? "on" : "off")); }
    void setMuteMode (bool mute) override { add (juce::String ("mute mode ") + (mute ? "on" : "off")); }
    void switchSlotOverlaysOn() override { add ("overlays on"); }
    void setSequenceMode (bool sequences) override { add (sequences ? "shows sequences" : "shows patches"); }
    void highlightCurrent (bool sequence) override { add (sequence ? "highlight sequence" : "highlight patch"); }
    void refreshLocalNames (bool sequence) override { add (sequence ? "local sequence names" : "local patch names"); }
    void showFirmwareVersion (const juce::String& current, const juce::String& latest, bool update) override
    {
        add ("firmware " + current + " " + latest + (update ? " update" : ""));
    }

    static std::unique_ptr<TabPanel> make (const TrumilFamily::PageContext&) { return std::make_unique<RecordingPage>(); }

    juce::String name;
    PageLog* log = nullptr;

private:
    void add (const juce::String& line)
    {
        if (log != nullptr)
            log->add (name + " " + line);
    }
};

/** Short names of the slots, as the log writes them. */
inline const char* shortName (TrumilFamily::PageSlot slot)
{
    constexpr const char* names[] = { "osc", "filter", "feg", "aeg", "meg", "lfo1", "lfo2",
                                      "fx", "mod", "keyboard", "live", "librarian", "settings" };
    return names[(size_t) slot];
}

/** The two models, for suites run over both tabs. */
struct FamilyModel
{
    int code;
    const char* name;
    const TrumilFamily::TabModel& (*model)();
};

inline const FamilyModel familyModels[] = {
    { 120, "Trumil", &TrumilFamily::trumilModel },
    { 104, "WS2", &TrumilFamily::ws2Model },
};

inline void PrintTo (const FamilyModel& m, std::ostream* out) { *out << m.name; }

/** A model's tab with a recording page in every slot, a recording link (connected, on channel 1)
    and a device object of the model's own. */
struct RecordingFamilyTab
{
    RecordingFamilyTab (KorvanePluginAudioProcessorEditor& editor, const TrumilFamily::TabModel& tabModel)
        : model (tabModel)
    {
        for (int i = 0; i < TrumilFamily::numPageSlots; ++i)
            table[(size_t) i] = { (TrumilFamily::PageSlot) i, &RecordingPage::make };

        auto recordingLink = std::make_unique<RecordingTabLink> (model.modelCode);
        link = recordingLink.get();
        link->connected = true;
        if (model.hasSequences)
            link->trumilFamily = new Trumil (nullptr, nullptr, "TRUMIL");
        else
            link->trumilFamily = new WexenSynth2 (nullptr, nullptr, "WS2");

        tab = std::make_unique<TrumilFamilyTab> (editor, std::move (recordingLink), model, table);
        for (int i = 0; i < TrumilFamily::numPageSlots; ++i)
            if (auto* recording = page ((TrumilFamily::PageSlot) i))
            {
                recording->name = shortName ((TrumilFamily::PageSlot) i);
                recording->log = &log;
            }
    }

    RecordingPage* page (TrumilFamily::PageSlot slot) const
    {
        return dynamic_cast<RecordingPage*> (tab->getPage (slot));
    }

    WexenSynth2State& state() const { return link->trumilFamily->getSharedState(); }
    TrumilState* trumilState() const { return dynamic_cast<Trumil*> (link->trumilFamily.get()); }

    /** Hands the message to the tab as its inbox would. */
    void receive (const juce::MidiMessage& m) { tab->handleIncomingMidiMessage (m, m.getRawDataSize()); }
    void receive (std::initializer_list<int> bytes)
    {
        juce::Array<juce::uint8> data;
        for (int b : bytes)
            data.add ((juce::uint8) b);
        receive (juce::MidiMessage (data.getRawDataPointer(), data.size()));
    }

    /** A SysEx of the maker with the model's code and these bytes after it. */
    juce::MidiMessage sysEx (std::initializer_list<int> bytes) const
    {
        return SimulatedInstrument::makerSysEx (model.modelCode, bytes);
    }

    /** Clicks a header control as a user would: its toggle flips first, then the tab hears it. */
    void click (TrumilFamily::Control control)
    {
        auto& button = dynamic_cast<juce::Button&> (tab->getHeader().get (control));
        button.triggerClick();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    juce::String sentHex() const
    {
        juce::StringArray all;
        for (const auto& s : link->sent)
            all.add (toHex (s.message));
        return all.joinIntoString (" | ");
    }
    juce::String directHex() const
    {
        juce::StringArray all;
        for (const auto& m : link->direct)
            all.add (toHex (m));
        return all.joinIntoString (" | ");
    }

    const TrumilFamily::TabModel& model;
    TrumilFamily::PageTable table{};
    PageLog log;
    RecordingTabLink* link = nullptr;
    std::unique_ptr<TrumilFamilyTab> tab;
};
} // namespace korvane::test
