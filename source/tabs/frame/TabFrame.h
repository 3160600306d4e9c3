#pragma once

#include "FrameGrid.h"
#include "TabPanel.h"
#include "ui/shell/DeviceUiTab.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"

#include <memory>
#include <vector>

class KorvanePluginAudioProcessorEditor;

/** What every device tab is built on, whatever its family.

    How the pieces work together:
    - The tab is a TabFrame: one component that is also the DeviceUiTab the editor holds. It
      takes its link at construction (a silent one when given none) and reaches the instrument,
      the processor, the libraries and the layout service only through it.
    - Pages live in slots numbered by the family's own slot enum. A family describes its pages
      as a table of PageRow (slot, factory, shown at start); buildPages builds them in table
      order, each from the one TabPanelContext. A row without a factory gets a placeholder page
      with the slot's title until the real page plugs in: one line per slot either way.
    - Controllers reach pages by routing masks (TabRouting.h): the sender codes of the pages are
      the bits of the masks, so what a page sends and what it is shown are named alike.
    - Layouts are FrameGrid tables; the tab computes the rectangles for its size (keeping the
      editor's footer band free: bottomReserve) and applies them with applyPlaces.
    - The frame owns pages and masks. Masks are added last, so that they lie over every page.
    - What the tab sends through its link is stored back by storeControllerValue (DeviceUiTab);
      the frame stops that before its parts go.
    - A firmware report made before the tab existed is replayed by the tab factories, once, for
      every family whose device object says it reported one.

    Message thread only. */
class TabFrame : public juce::Component,
                 public DeviceUiTab
{
public:
    /** numSlots: the size of the family's slot enum (slot bits below 32). */
    TabFrame (KorvanePluginAudioProcessorEditor& editor, std::unique_ptr<DeviceTabLink> link, int modelCode,
              int numSlots);
    ~TabFrame() override;

    /** One row of a family's page table. */
    template <typename Slot, typename Context>
    struct PageRow
    {
        Slot slot;
        /** Builds the page; null until the page exists (a placeholder stands in). */
        std::unique_ptr<TabPanel> (*make) (const Context&);
        bool shownAtStart = true;
    };

    /** Builds every row's page in table order; titleOf names the placeholder of a row without a
        factory. */
    template <typename Slot, typename Context, size_t numRows, typename TitleOf>
    void buildPages (const std::array<PageRow<Slot, Context>, numRows>& rows, const Context& context, TitleOf&& titleOf)
    {
        for (const auto& row : rows)
            adoptPage ((int) row.slot,
                       row.make != nullptr ? row.make (context) : makePlaceholderPage (titleOf (row.slot)),
                       row.shownAtStart);
    }

    /** The context every page of this tab is built from. */
    TabPanelContext makePanelContext (SequencerInterface* sequencer = nullptr, int sequencerVoices = 0) const;

    /** Puts the page into its slot as a child of the tab (its companion too), shown or hidden;
        a null page leaves the slot empty. */
    void adoptPage (int slot, std::unique_ptr<TabPanel> page, bool visible);
    /** The page of a slot; null for an empty or unknown slot. */
    TabPanel* getPage (int slot) const noexcept;
    int getNumPageSlots() const noexcept { return (int) pages.size(); }
    /** Shows or hides the pages of the slots whose bits (1 << slot) are set. */
    void setPagesVisible (juce::uint32 slots, bool visible);

    /** A page that shows its title in the tab's colours and takes every message silently. */
    std::unique_ptr<TabPanel> makePlaceholderPage (const juce::String& title) const;

    /** Adds n masks above every child so far. */
    void addMasks (int n);

    /** The bottom band the editor's device buttons cover, in the tab's own pixels: nothing of
        the tab's layout goes there. 0 when the tab does not reach down to the editor's bottom. */
    int bottomReserve() const;

    /** A tab that leaves the bottom band unpainted shows the editor's own buttons there (the
        website button among them): it takes no click in the band, so that they take theirs. */
    bool hitTest (int x, int y) override;

    /** Gives every placed part its bounds, through the family's finder of a part's components
        (several where a label lies over its control). */
    template <typename Part, typename ComponentsOf>
    void applyPlaces (const juce::Array<FrameGrid::Placed<Part>>& places, ComponentsOf&& componentsOf)
    {
        for (const auto& placed : places)
            for (auto* component : componentsOf (placed.part, placed.index))
                component->setBounds (placed.bounds);
    }

    void setDevice (juce::WeakReference<MidiDevice> newDevice) override;

    /** The frame masks that round the pages' corners, above every other child. */
    const juce::OwnedArray<TrumilRoundRectangleMask>& getMasks() const noexcept { return masks; }

protected:
    /** The masks, which the family's layout places. */
    juce::OwnedArray<TrumilRoundRectangleMask> masks;

    /** Deletes every page (a family whose pages use parts of its own calls it first). */
    void deletePages();

    /** Whether the tab paints nothing in the bottom band as it is laid out now, so that the
        editor's controls beneath show there. */
    virtual bool showsEditorFooter() const { return false; }

private:
    std::vector<std::unique_ptr<TabPanel>> pages;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabFrame)
};
