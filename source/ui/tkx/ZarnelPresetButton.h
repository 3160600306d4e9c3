#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class WexenAppLayoutHelper;

/** One preset slot of the Zarnel8, Ostral8 and Ostral5 preset managers: the preset number,
    zero-padded to three digits, left of the preset name, painted in its state (normal, hovered,
    pressed, toggled) with three marks the owner sets: the loaded-preset highlight and the two
    drop-target marks of a drag over the grid.

    A finished edit of the name label is a rename: the name keeps only its ASCII characters and
    at most the instrument's 16, and the owner hears of it twice: labelListener gets a temporary
    label reading the slot index (two digits at least) followed by the name, and onRename gets
    the slot index and the name apart. Clicks, drags and drops are the owning page's. */
class ZarnelPresetButton : public juce::Button,
                           public juce::Label::Listener,
                           public juce::DragAndDropTarget
{
public:
    ZarnelPresetButton (int index, const juce::String& name);
    ~ZarnelPresetButton() override;

    /** Shows the number zero-padded to three digits; index is left as it is. */
    void setPresetNumber (int number);

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDropped (const SourceDetails&) override {}
    void labelTextChanged (juce::Label*) override;

    void resized() override;
    void paintButton (juce::Graphics&, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    static constexpr int maxNameLength = 16;

    /** Told of every rename; may be null, then only onRename hears of it. */
    juce::Label::Listener* labelListener = nullptr;
    /** Told of every rename with the slot index and the cleaned name. */
    std::function<void (int slotIndex, const juce::String& name)> onRename;
    juce::Label numberLabel;
    juce::Label nameLabel;
    /** Height of both label fonts; the owner sets it from its grid. */
    int fontHeight = 10;
    const int index;
    juce::String presetName;
    /** Selects the second colour set (the slot of the loaded preset). */
    bool loadedHighlight = false;
    /** Paints the light overlay of a drop target and keeps the pressed colours off. */
    bool dropTargetMarked = false;
    /** When false, paints the red overlay of a refused drop. */
    bool dropTargetAllowed = true;

    static constexpr juce::uint32 refusedOverlayArgb = 0x30FF0000, markedOverlayArgb = 0x20F5E7DD;

private:
    WexenAppLayoutHelper* layoutHelper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelPresetButton)
};
