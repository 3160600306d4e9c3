#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class WexenAppLayoutHelper;

/** One preset slot of the Zarnel8, Ostral8 and Ostral5 preset managers: the preset number,
    zero-padded to three digits, left of the preset name, painted in its state (normal, hovered,
    pressed, toggled) with three marks the owner sets: the loaded-preset highlight and the two
    drop-target marks of a drag over the grid.

    A finished edit of the name label is a rename: the name keeps only its ASCII characters and
    at most the instrument's 16, and the owner hears of it twice: the label listener gets a
    temporary label reading the slot index (two digits at least) followed by the name, and the
    rename callback gets the slot index and the name apart. Clicks, drags and drops are the owning page's. */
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

    /** Told of every rename; may be null, then only the rename callback hears of it. */
    void setLabelListener (juce::Label::Listener* listener) noexcept { labelListener = listener; }
    /** Told of every rename with the slot index and the cleaned name. */
    void setOnRename (std::function<void (int slotIndex, const juce::String& name)> callback) { onRename = std::move (callback); }

    /** The number ("Number") and the name ("Name"), which the user edits to rename. */
    const juce::Label& getNumberLabel() const noexcept { return numberLabel; }
    const juce::Label& getNameLabel() const noexcept { return nameLabel; }
    /** Opens the name for typing, as a rename begins. */
    void editName() { nameLabel.showEditor(); }
    /** A colour of the name label and its rename field. */
    void setNameColour (int colourId, juce::Colour colour) { nameLabel.setColour (colourId, colour); }

    /** Height of both label fonts; the owner sets it from its grid and lays the button out. */
    void setFontHeight (int height) noexcept { fontHeight = height; }
    int getIndex() const noexcept { return index; }
    /** Keeps and shows a preset's name. */
    void showPresetName (const juce::String& name);
    const juce::String& getPresetName() const noexcept { return presetName; }

    /** Selects the second colour set (the slot of the loaded preset); the owner repaints. */
    void setLoadedHighlight (bool on) noexcept { loadedHighlight = on; }
    bool hasLoadedHighlight() const noexcept { return loadedHighlight; }
    /** Paints the light overlay of a drop target and keeps the pressed colours off. */
    void setDropTargetMarked (bool marked) noexcept { dropTargetMarked = marked; }
    bool isDropTargetMarked() const noexcept { return dropTargetMarked; }
    /** When false, paints the red overlay of a refused drop. */
    void setDropTargetAllowed (bool allowed) noexcept { dropTargetAllowed = allowed; }
    bool isDropTargetAllowed() const noexcept { return dropTargetAllowed; }

    static constexpr juce::uint32 refusedOverlayArgb = 0x30FF0000, markedOverlayArgb = 0x20F5E7DD;

private:
    juce::Label::Listener* labelListener = nullptr;
    std::function<void (int slotIndex, const juce::String& name)> onRename;
    juce::Label numberLabel;
    juce::Label nameLabel;
    int fontHeight = 10;
    const int index;
    juce::String presetName;
    bool loadedHighlight = false;
    bool dropTargetMarked = false;
    bool dropTargetAllowed = true;

    WexenAppLayoutHelper* layoutHelper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZarnelPresetButton)
};
