#include "support/MouseReach.h"

#include "support/ComponentPath.h"
#include "ui/sequencer/AnimationLaneDisplay.h"
#include "ui/sequencer/StepsContainer.h"
#include "ui/tkx/AdsrEnvelopeGraph.h"
#include "ui/tkx/TKX_Filter_Drawer_Base.h"
#include "ui/tkx/TKX_Pad.h"
#include "ui/tkx/ZarnelFilterGraph.h"
#include "ui/tkx/ZarnelJoystickGraph.h"
#include "ui/widgets/KorvaneSeqParamGraph.h"
#include "ui/widgets/WexenAHDEnvelopeGraph.h"
#include "ui/widgets/WexenFilterGraph.h"
#include "ui/widgets/WexenXYPad.h"

#include <optional>

namespace korvane::test
{
namespace
{
template <typename... Kinds>
bool isOneOf (const juce::Component& c)
{
    return ((dynamic_cast<const Kinds*> (&c) != nullptr) || ...);
}

/** Whether the point, in the component's coordinates, lies inside the component and each of its
    parents up to the root: there the control is drawn, not clipped away. */
bool isDrawnAt (const juce::Component& c, juce::Point<int> local, const juce::Component& root)
{
    for (auto* p = &c; p != nullptr && p != &root; p = p->getParentComponent())
    {
        if (! p->getLocalBounds().contains (local))
            return false;
        local = p->getParentComponent() != nullptr ? p->getParentComponent()->getLocalPoint (p, local) : local;
    }
    return root.getLocalBounds().contains (local);
}

/** Where a click meant for the control goes: its centre, or, for a control its own hit test
    shapes (a knob's disc, a text slider's value), the point nearest the centre that it takes.
    Nothing when it takes no point at all. */
std::optional<juce::Point<int>> aimOf (juce::Component& c)
{
    // The shape is the control's own, whether or not it takes the mouse itself: with the flag
    // off the framework's hit test says no everywhere.
    bool takes = false, childrenTake = false;
    c.getInterceptsMouseClicks (takes, childrenTake);
    c.setInterceptsMouseClicks (true, childrenTake);
    const juce::ScopeGuard restore{ [&] { c.setInterceptsMouseClicks (takes, childrenTake); } };

    const auto bounds = c.getLocalBounds();
    const auto centre = bounds.getCentre();
    const int reach = juce::jmax (c.getWidth(), c.getHeight());
    for (int r = 0; r <= reach; ++r)
    {
        // The square ring r pixels out, nearest first within it.
        std::optional<juce::Point<int>> best;
        auto consider = [&] (juce::Point<int> p) {
            if (bounds.contains (p) && c.hitTest (p.x, p.y) && (! best || p.getDistanceFrom (centre) < best->getDistanceFrom (centre)))
                best = p;
        };
        for (int d = -r; d <= r; ++d)
        {
            consider (centre + juce::Point<int> (d, -r));
            consider (centre + juce::Point<int> (d, r));
            consider (centre + juce::Point<int> (-r, d));
            consider (centre + juce::Point<int> (r, d));
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

int colourDifference (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs ((int) a.getRed() - (int) b.getRed()), std::abs ((int) a.getGreen() - (int) b.getGreen()),
                       std::abs ((int) a.getBlue() - (int) b.getBlue()));
}

/** Of an area of a component: the pixels where it stands out from what lies beneath it (its own
    picture changes their colour by a fifth of the range at least), and those of them where the
    window still shows a quarter of that change or more under what covers the component. */
struct Showing
{
    int standing = 0, through = 0;
};

Showing showingIn (juce::Component& c, juce::Rectangle<int> around, juce::Component& root)
{
    Showing result;
    around = around.getIntersection (c.getLocalArea (&root, root.getLocalBounds())).getIntersection (c.getLocalBounds());
    if (around.isEmpty())
        return result;
    const auto area = root.getLocalArea (&c, around);
    const auto own = c.createComponentSnapshot (around, true, 1.0f);
    const auto shown = root.createComponentSnapshot (area, true, 1.0f);
    const float alpha = c.getAlpha();
    c.setAlpha (0.0f);
    const auto hidden = root.createComponentSnapshot (area, true, 1.0f);
    c.setAlpha (alpha);

    const int width = juce::jmin (around.getWidth(), own.getWidth(), shown.getWidth());
    const int height = juce::jmin (around.getHeight(), own.getHeight(), shown.getHeight());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto beneath = hidden.getPixelAt (x, y);
            const int contrast = colourDifference (beneath.overlaidWith (own.getPixelAt (x, y)), beneath);
            if (contrast < 51)
                continue;
            ++result.standing;
            if (colourDifference (shown.getPixelAt (x, y), beneath) * 4 >= contrast)
                ++result.through;
        }
    return result;
}

void findMisses (juce::Component& c, juce::Component& root, std::vector<MissedControl>& missed)
{
    if (! isShownUnder (c, root))
        return;
    if (&c == &root || ! isControl (c))
    {
        for (auto* child : c.getChildren())
            findMisses (*child, root, missed);
        return;
    }
    // A control's own children (a slider's text box, a box's label) are parts of it.
    if (! c.isEnabled())
        return;
    const auto aim = aimOf (c);
    if (! aim)
    {
        missed.push_back ({ &c, nullptr, pathOf (c, root) + ": takes a click nowhere" });
        return;
    }
    if (! isDrawnAt (c, *aim, root))
        return;
    const auto at = root.getLocalPoint (&c, *aim);
    auto* hit = root.getComponentAt (at);
    if (hit == &c || c.isParentOf (hit))
        return;
    // Under another component the control may be hidden (an opaque page, a button face over
    // it); a parent that takes the click itself takes it over a control that it shows.
    const bool takenByParent = hit != nullptr && hit->isParentOf (&c);
    if (takenByParent || isSeenAt (c, *aim, root))
        missed.push_back ({ &c, hit,
                            pathOf (c, root) + " at " + at.toString() + ": reaches "
                                + (hit != nullptr ? pathOf (*hit, root) : juce::String ("nothing")) });
}
} // namespace

bool isSeenAt (juce::Component& c, juce::Point<int> local, juce::Component& root)
{
    auto showing = showingIn (c, { local.x - 2, local.y - 2, 5, 5 }, root);
    if (showing.standing == 0)
        showing = showingIn (c, c.getLocalBounds(), root);
    return showing.standing > 0 && showing.through * 2 >= showing.standing;
}

bool isControl (const juce::Component& c)
{
    if (auto* label = dynamic_cast<const juce::Label*> (&c))
        return label->isEditableOnSingleClick() || label->isEditableOnDoubleClick();
    return isOneOf<juce::Slider, juce::Button, juce::ComboBox, juce::TextEditor, juce::ScrollBar, juce::DragAndDropTarget> (c)
        || isOneOf<TKX_Pad, WexenXYPad, AdsrEnvelopeGraph, WexenAHDEnvelopeGraph, WexenFilterGraph, ZarnelFilterGraph,
                   ZarnelJoystickGraph, TKX_Filter_Drawer_Base, KorvaneSeqParamGraph, StepsContainer, AnimationLaneDisplay> (c);
}

std::vector<MissedControl> findControlsMissedAtTheirCentre (juce::Component& root)
{
    std::vector<MissedControl> missed;
    findMisses (root, root, missed);
    return missed;
}
} // namespace korvane::test
