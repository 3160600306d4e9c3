/*
 * Holds a tab's pages in numbered slots and gives them one link to talk through. adoptPage fills a
 * slot and makes its page a child of the tab; getPage and setPagesVisible then reach that page by
 * slot number or slot bit. bottomReserve measures the footer band, and hitTest uses the same
 * measure to decide which clicks the tab declines.
 */
#include "TabFrame.h"
#include "PlaceholderPage.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace
{
std::unique_ptr<DeviceTabLink> orSilent (std::unique_ptr<DeviceTabLink> link, int modelCode)
{
    if (link == nullptr)
        return std::make_unique<SilentTabLink> (modelCode);
    return link;
}
} // namespace

TabFrame::TabFrame (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink, int model,
                    int numSlots)
    : DeviceUiTab (owner, orSilent (std::move (tabLink), model)),
      pages ((size_t) juce::jlimit (0, 32, numSlots))
{
    modelCode = model;
    // tabLink has been moved from by now, so the index is read through getLink().
    deviceIndex = getLink()->getDeviceIndex();
    content = this;
}

TabFrame::~TabFrame()
{
    // Must come before the pages are deleted; both steps run while the masks and the base class
    // are still alive.
    stopStoringSends();
    deletePages();
}

TabPanelContext TabFrame::makePanelContext (SequencerInterface* sequencer, int sequencerVoices) const
{
    auto& tabLink = *getLink();
    return { tabLink, deviceIndex, tabLink.getLayoutService(), tabLink.getLibraries(), sequencer, sequencerVoices };
}

void TabFrame::adoptPage (int slot, std::unique_ptr<TabPanel> page, bool visible)
{
    if (! juce::isPositiveAndBelow (slot, (int) pages.size()) || page == nullptr)
        return;

    auto& held = pages[(size_t) slot];
    if (held != nullptr)
        removeChildComponent (held.get());
    held = std::move (page);

    // Set before the page is added, since addChildComponent leaves visibility as it finds it.
    held->setVisible (visible);
    addChildComponent (*held);
    if (auto* companion = held->getCompanion())
        addAndMakeVisible (companion);
}

TabPanel* TabFrame::getPage (int slot) const noexcept
{
    return juce::isPositiveAndBelow (slot, (int) pages.size()) ? pages[(size_t) slot].get() : nullptr;
}

void TabFrame::setPagesVisible (juce::uint32 slots, bool visible)
{
    for (size_t i = 0; i < pages.size(); ++i)
        if ((slots & (1u << i)) != 0 && pages[i] != nullptr)
            pages[i]->setVisible (visible);
}

std::unique_ptr<TabPanel> TabFrame::makePlaceholderPage (const juce::String& title) const
{
    return std::make_unique<PlaceholderPage> (title, getLink()->getLayoutService());
}

void TabFrame::addMasks (int n)
{
    for (int i = 0; i < n; ++i)
        addAndMakeVisible (masks.add (new TrumilRoundRectangleMask()));
}

int TabFrame::bottomReserve() const
{
    // The editor's device buttons lie over the bottom of the editor; a tab that reaches down to
    // it leaves them that band.
    const auto* parent = getParentComponent();
    if (parent == nullptr || getBottom() != parent->getHeight())
        return 0;
    return juce::jlimit (0, getHeight(), getLink()->getLayoutService().footerHeight);
}

bool TabFrame::hitTest (int x, int y)
{
    // With a height of 700 and a reserve of 40, rows from 660 down are declined.
    if (showsEditorFooter() && y >= getHeight() - bottomReserve())
        return false;
    return juce::Component::hitTest (x, y);
}

void TabFrame::setDevice (juce::WeakReference<MidiDevice> newDevice)
{
    device = newDevice;
}

void TabFrame::deletePages()
{
    // From the last slot to the first, the reverse of a table built in slot order.
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        it->reset();
}
