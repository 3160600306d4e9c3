#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "tabs/frame/ControlBinding.h"

#include <memory>
#include <optional>

class DeviceTabLink;
class TrumilBoxSlider;
class TrumilRoundRectangleMask;
class WexenAppLayoutHelper;

/** What every synthesis page of the Trumil and WS2 tabs shares: how it is built, how it sends,
    how it reads what the tab hands it and how it places its children.

    - Built from the page context: the page keeps its owner tab (the send path), the device index
      the tab held, the layout service and its own sender code.
    - Each child is added (shown or hidden) before it is configured (addShown, addHidden); the
      click-through masks come last, so that they lie over every control and every click reaches
      the control beneath.
    - Every user edit is one Control Change 0xB0, controller, value on channel 1 (the port puts
      the instrument's channel in), sent with the page's sender code; a centred control sends its
      value plus 63. A page binds its controls once, both ways, in its ControlBinding, which sends
      through the tab's path.
    - What the tab hands the page sets its controls without notification, so nothing received is
      ever sent back. Values outside a control's range are limited by the control.
    - Placement is by rounded fractions of the page's own size (nint: to the nearest, halves to
      even, in single precision), never by a grid, with a normal and a compact arrangement chosen
      by the layout service's compact flag at every layout pass.

    Message thread only. */
class TrumilFamilySynthPage : public TrumilFamilyPage
{
public:
    TrumilFamilySynthPage (const TrumilFamily::PageContext& context, int senderCode);
    ~TrumilFamilySynthPage() override;

    /** The pages' background, FF373737. */
    void paint (juce::Graphics&) override;

    static constexpr juce::uint32 backgroundColour = 0xff373737;
    /** A centred control's wire value for its shown value 0. */
    static constexpr int centre = 63;

    /** A Control Change of any channel: its controller and value. */
    struct ControlChange
    {
        int controller, value;
    };
    /** The Control Change the message is, when it is a whole one; none otherwise. */
    static std::optional<ControlChange> controlChangeOf (const juce::MidiMessage& message) noexcept;

    /** x to the nearest integer, halves to even. */
    static int nint (float x) noexcept;
    /** The edge k of a size cut into n equal parts: nint (k * size / n), the last one the size itself. */
    static int edge (int k, int n, int size) noexcept;
    /** Column k of n over the full width, from top to bottom. */
    juce::Rectangle<int> column (int k, int n, int top, int bottom) const noexcept;
    /** A rectangle from two corners; no side comes out negative. */
    static juce::Rectangle<int> span (int left, int top, int right, int bottom) noexcept;

protected:
    template <typename Child>
    Child& addShown (Child& child)
    {
        addAndMakeVisible (child);
        return child;
    }

    template <typename Child>
    Child& addHidden (Child& child)
    {
        addChildComponent (child);
        return child;
    }

    /** Adds the box shown, then gives it its caption, range (interval 1), listener and value 0
        without notification. */
    void setUpBox (TrumilBoxSlider& box, const juce::String& caption, int minimum, int maximum,
                   juce::Slider::Listener& listener);
    /** The same for a box the page's binding attaches. */
    void setUpBox (TrumilBoxSlider& box, const juce::String& caption, int minimum, int maximum);
    /** Adds a mask last (shown unless told otherwise): it lets every click through. */
    void addMask (TrumilRoundRectangleMask& mask, bool visible = true);

    /** One Control Change with the page's sender code. */
    void sendController (int controller, int value);

    /** How a box or text slider of the kit shows a bound value: without notification. */
    template <class Control>
    static std::function<void (int)> showsValue (Control& control)
    {
        return [&control] (int value) { control.setValueAndText (value, juce::dontSendNotification); };
    }

    /** A value sent as shown + 63 (a centred control) and shown back limited to -63..63. */
    static ControlBinding::Rule centred();

    bool isCompact() const noexcept;
    /** The margin the tab publishes for its pages. */
    float panelMargin() const noexcept;

    TrumilFamilyPageLink& owner;
    DeviceTabLink& link;
    const int deviceIndex;
    WexenAppLayoutHelper& layoutHelper;
    const int senderCode;
    /** The page's controls, bound through the tab's path under the page's sender code. */
    ControlBinding binding;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilySynthPage)
};

namespace TrumilFamily
{
/** A shared page configured with one model's data, as the class a page table builds: the page
    is constructed with (context, pageData). */
template <class Page, const auto& pageData>
class PageOf : public Page
{
public:
    explicit PageOf (const PageContext& context) : Page (context, pageData) {}
};

/** The factory of a page class for a slot of a page table, one line per slot:
        { PageSlot::aeg, &makePage<TrumilAegSection> }, */
template <class Page>
std::unique_ptr<TabPanel> makePage (const PageContext& context)
{
    return std::make_unique<Page> (context);
}
} // namespace TrumilFamily
