#pragma once

#include "TrumilFamilyModel.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/TabFrame.h"

#include <array>
#include <memory>

class TrumilFamilyPageLink;

namespace TrumilFamily
{
/** Names the controls of a row by the prefix and their place from 1 ("Rate1", "Rate2", ...), as
    the tests find them. */
template <typename Control>
void nameRow (const juce::OwnedArray<Control>& row, const juce::String& prefix)
{
    for (int i = 0; i < row.size(); ++i)
        ControlName::give (*row[i], prefix + juce::String (i + 1));
}
} // namespace TrumilFamily

/** A page of the Trumil or WS2 tab as the tab sees it: a page of the frame (TabPanel) that the tab
    owns, places, shows and hides and hands what it shows (see TrumilFamilyPageLink for the whole
    contract). The header's switches reach the pages that follow them through the small
    interfaces below; a page derives from those that concern it. */
class TrumilFamilyPage : public TabPanel
{
public:
    ~TrumilFamilyPage() override = default;

    /** The LFO pages: the rate follows the clock (LFO1 and LFO2, CC 52 and 54). */
    class ClockSync
    {
    public:
        virtual ~ClockSync() = default;
        virtual void setClockSync (bool on) = 0;
    };

    /** The effects page: TIME DIV in place of TIME (DELAY, CC 55). */
    class DelaySync
    {
    public:
        virtual ~DelaySync() = default;
        virtual void setDelayClockSync (bool on) = 0;
    };

    /** The live page. */
    class LiveViews
    {
    public:
        virtual ~LiveViews() = default;
        /** Trumil: the sequencer controls (SEQUENCER) or the controller controls (CONTROLLER). */
        virtual void setSequencerMode (bool on) = 0;
        /** WS2: LIVE opened the page, which shows the view a user meets first. */
        virtual void showPerformanceView() = 0;
    };

    /** The modulation page. */
    class ModulationViews
    {
    public:
        virtual ~ModulationViews() = default;
        /** ASSIGN and MUTE show each slot's destination, value, source and overlay (true);
            DEPTHS shows only the depth boxes (false). */
        virtual void showAssignControls (bool assign) = 0;
        /** The slot overlays take clicks (MUTE) or let them through (ASSIGN). */
        virtual void setMuteMode (bool mute) = 0;
        /** A patch was named: every slot overlay goes on, without sending. */
        virtual void switchSlotOverlaysOn() = 0;
    };

    /** The librarian page. */
    class Librarian
    {
    public:
        virtual ~Librarian() = default;
        /** The page was opened, in the patch or (Trumil) the sequence half. */
        virtual void setSequenceMode (bool sequences) = 0;
        /** Marks the patch or sequence the instrument plays. */
        virtual void highlightCurrent (bool sequence) = 0;
        /** Fills the local slots' names of the half (the first time the half is shown). */
        virtual void refreshLocalNames (bool sequence) = 0;
    };

    /** The settings page. */
    class FirmwareDisplay
    {
    public:
        virtual ~FirmwareDisplay() = default;
        virtual void showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                          bool updateAvailable) = 0;
    };
};

namespace TrumilFamily
{
/** Everything a page is built from: what every tab's pages get (link, device index, layout
    service, libraries), the model and the tab's send path. */
struct PageContext : TabPanelContext
{
    const TabModel& model;
    TrumilFamilyPageLink& tab;
};

/** The pages of a tab by slot, as the tab's router and header see them: they hand a page what it
    shows and switch it through the interfaces above, and hold nothing of the tab besides. */
class PageSlots
{
public:
    virtual ~PageSlots() = default;

    /** The page in the slot; null for an empty slot. */
    virtual TabPanel* pageIn (PageSlot slot) const = 0;

    /** The page in the slot as one of TrumilFamilyPage's interfaces; null when it is none. */
    template <typename Hook>
    Hook* hook (PageSlot slot) const
    {
        return dynamic_cast<Hook*> (pageIn (slot));
    }

    /** Hands the page in the slot a message, as the instrument's. */
    void deliver (PageSlot slot, const juce::MidiMessage& message, int numBytes) const
    {
        if (auto* page = pageIn (slot))
            page->handleIncomingMidiMessage (message, numBytes);
    }
};

/** A slot of a model's page table: a factory, or none while the slot holds a placeholder. */
using PageRow = TabFrame::PageRow<PageSlot, PageContext>;
using PageTable = std::array<PageRow, numPageSlots>;

constexpr bool isInSlotOrder (const PageTable& table) noexcept
{
    for (int i = 0; i < numPageSlots; ++i)
        if ((int) table[(size_t) i].slot != i)
            return false;
    return true;
}
} // namespace TrumilFamily
