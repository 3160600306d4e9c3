#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class WexenSynthPresetSection;

/** One of the librarian's two lists of sixteen patch slots (the shown local bank, or the
    instrument's patches): a slot number and a patch button per row. A click loads the patch, or
    in save/move mode chooses the slot as the destination; what that does to the librarian is the
    librarian's (WexenSynthPresetSection::listClicked). */
class WexenSynthPresetListSection : public juce::Component,
                                    public juce::Button::Listener
{
public:
    static constexpr int numSlots = 16;
    static constexpr int patchGroup = 1;

    explicit WexenSynthPresetListSection (WexenSynthPresetSection& owner);
    ~WexenSynthPresetListSection() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    /** Sets the name of slot index (0 to 15; others are ignored). */
    void setPatchName (int index, const juce::String& name);
    /** Turns every patch button off without notification. */
    void clearSelection();
    /** Turns slot index on without notification (others off, as the radio group does). */
    void select (int index);
    /** The button colour of slot index: the marking colour or the normal one. */
    void setMarked (int index, bool marked);
    juce::String getPatchName (int index) const;
    juce::StringArray getPatchNames() const;

    WexenSynthPresetSection& owner;
    std::array<std::unique_ptr<juce::TextButton>, numSlots> patchButtons;
    std::array<std::unique_ptr<juce::Label>, numSlots> slotNumbers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenSynthPresetListSection)
};
