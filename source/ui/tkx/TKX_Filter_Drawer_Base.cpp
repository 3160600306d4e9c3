/*
 * Closes a loop between a parameter tree and a curve on screen. A mouse gesture becomes numbers in
 * editAt and is written to the child nodes; the tree's notification then comes back through
 * valueTreePropertyChanged, which has the subclass rebuild the path and so makes the edit visible.
 * The mouse code itself never touches the curve.
 */
#include "ui/tkx/TKX_Filter_Drawer_Base.h"

namespace
{
const juce::Identifier valueId{ "Value" };
const juce::Identifier filterTypeType{ "FilterType" };
} // namespace

TKX_Filter_Drawer_Base::TKX_Filter_Drawer_Base (juce::ValueTree& t) : tree (t)
{
    // Registered on the member handle, not on the caller's t: JUCE keeps listeners per ValueTree
    // object, so the destructor must remove it from this same object.
    tree.addListener (this);
}

TKX_Filter_Drawer_Base::~TKX_Filter_Drawer_Base() { tree.removeListener (this); }

void TKX_Filter_Drawer_Base::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier&)
{
    if (node.hasType (filterTypeType))
        rebuildPoints();
    updatePath();
}

void TKX_Filter_Drawer_Base::resized() { updatePath(); }

int TKX_Filter_Drawer_Base::childInt (int index) const { return (int) tree.getChild (index).getProperty (valueId, 0); }

double TKX_Filter_Drawer_Base::childDouble (int index) const { return (double) tree.getChild (index).getProperty (valueId, 0); }

void TKX_Filter_Drawer_Base::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    g.fillAll (findColour (juce::Label::backgroundColourId));
    g.setColour (findColour (juce::Label::outlineColourId));
    g.drawLine (0.0f, h / 2.0f, w, h / 2.0f, lineThickness);
    g.setColour (findColour (juce::Label::textColourId));
    g.strokePath (curvePath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

TKX_Filter_Drawer_Base::Edit TKX_Filter_Drawer_Base::editAt (int x, int y, int width, int height) noexcept
{
    if (width <= 0 || height <= 0)
        return { 0, 0 };
    x = juce::jlimit (0, width, x);
    y = juce::jlimit (0, height, y);
    // Truncates, so 127 is reached only at the right edge: x = 100 in a width of 200 gives 63.5,
    // stored as 63.
    const int cutoff = (int) ((float) x / (float) width * 127.0f);
    const int resonance = (float) y < (float) height / 2.0f ? (int) ((1.0f - 2.0f * (float) y / (float) height) * 127.0f) : 0;
    return { cutoff, resonance };
}

void TKX_Filter_Drawer_Base::editFrom (const juce::MouseEvent& e)
{
    if (! isEnabled() || getWidth() <= 0 || getHeight() <= 0)
        return;
    const auto edit = editAt (e.getPosition().x, e.getPosition().y, getWidth(), getHeight());
    // Straight to the nodes: every listener hears of it, the panel's bridge sends it on.
    if (auto cutoff = tree.getChild (1); cutoff.isValid())
        cutoff.setProperty (valueId, edit.cutoff, nullptr);
    // The cutoff write has already notified the listeners, so a gesture that changes both values
    // rebuilds the curve twice, first with the old resonance.
    if (auto resonance = tree.getChild (2); resonance.isValid())
        resonance.setProperty (valueId, edit.resonance, nullptr);
}

void TKX_Filter_Drawer_Base::mouseDown (const juce::MouseEvent& e) { editFrom (e); }
void TKX_Filter_Drawer_Base::mouseDrag (const juce::MouseEvent& e) { editFrom (e); }
