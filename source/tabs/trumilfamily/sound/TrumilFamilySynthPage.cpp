#include "TrumilFamilySynthPage.h"

#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"

#include <cmath>

TrumilFamilySynthPage::TrumilFamilySynthPage (const TrumilFamily::PageContext& context, int code)
    : owner (context.tab),
      link (context.link),
      deviceIndex (context.deviceIndex),
      layoutHelper (context.layout),
      senderCode (code),
      binding (context.tab, code, 0xb0)
{
}

TrumilFamilySynthPage::~TrumilFamilySynthPage() = default;

void TrumilFamilySynthPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}

std::optional<TrumilFamilySynthPage::ControlChange> TrumilFamilySynthPage::controlChangeOf (const juce::MidiMessage& message) noexcept
{
    const auto* data = message.getRawData();
    if (message.getRawDataSize() < 3 || (data[0] & 0xf0) != 0xb0)
        return std::nullopt;
    return ControlChange{ data[1] & 0x7f, data[2] & 0x7f };
}

int TrumilFamilySynthPage::nint (float x) noexcept
{
    // The default rounding mode takes halves to the even neighbour.
    return (int) std::nearbyint (x);
}

int TrumilFamilySynthPage::edge (int k, int n, int size) noexcept
{
    if (n <= 0 || k >= n)
        return size;
    return nint ((float) k * ((float) size / (float) n));
}

juce::Rectangle<int> TrumilFamilySynthPage::column (int k, int n, int top, int bottom) const noexcept
{
    return span (edge (k, n, getWidth()), top, edge (k + 1, n, getWidth()), bottom);
}

juce::Rectangle<int> TrumilFamilySynthPage::span (int left, int top, int right, int bottom) noexcept
{
    return { left, top, juce::jmax (0, right - left), juce::jmax (0, bottom - top) };
}

void TrumilFamilySynthPage::setUpBox (TrumilBoxSlider& box, const juce::String& caption, int minimum, int maximum,
                                      juce::Slider::Listener& listener)
{
    setUpBox (box, caption, minimum, maximum);
    box.addListener (&listener);
}

void TrumilFamilySynthPage::setUpBox (TrumilBoxSlider& box, const juce::String& caption, int minimum, int maximum)
{
    addShown (box);
    box.setCaption (caption);
    box.setRange (minimum, maximum, 1.0);
    box.setValueAndText (0.0, juce::dontSendNotification);
}

void TrumilFamilySynthPage::addMask (TrumilRoundRectangleMask& mask, bool visible)
{
    if (visible)
        addShown (mask);
    else
        addHidden (mask);
    mask.setInterceptsMouseClicks (false, false);
}

void TrumilFamilySynthPage::sendController (int controller, int value)
{
    owner.sendMidiMessage (senderCode, juce::MidiMessage::controllerEvent (1, controller & 0x7f, value & 0x7f));
}

ControlBinding::Rule TrumilFamilySynthPage::centred()
{
    return { [] (int shown) { return shown + centre; }, [] (int wire) { return juce::jlimit (-centre, centre, wire - centre); } };
}

bool TrumilFamilySynthPage::isCompact() const noexcept
{
    return layoutHelper.compactLayout;
}

float TrumilFamilySynthPage::panelMargin() const noexcept
{
    return layoutHelper.sectionSpacing;
}
