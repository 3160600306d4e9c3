#pragma once

#include "ui/widgets/DragDropBankButton.h"

/** The column of a librarian page's local banks: one bank button a bank, "BANK 1" at the top,
    shown through the page's viewport. The list only owns, adds, removes, names and places its
    buttons; every button reports its presses, drops, drags and menu requests straight to the
    page (the drag owner and the listeners it is handed), which tells the banks apart by the
    buttons' names or places. */
template <typename Model>
class LocalBankListOf : public juce::Component,
                        public juce::Button::Listener
{
public:
    using Bank = DragDropBankButtonOf<Model>;

    /** A count below 1 makes an empty list. */
    LocalBankListOf (juce::Component& dragOwner, juce::Button::Listener& clicks, typename Bank::Listener& bankEvents,
                     int count);
    ~LocalBankListOf() override;

    /** Adds buttons at the end ("BANK " and their place from 1, wired to the page, menus off and
        names empty until the page sets them) or removes and deletes the last ones. */
    void setNumBanks (int count);
    void setNumberOfBanks (int count) { setNumBanks (count); }
    /** Names button i and its inner button prefix + " " + i. */
    void setBankNamePrefix (const juce::String& prefix);

    int getNumBanks() const noexcept { return numBanks; }
    Bank* getButton (int index) const noexcept { return bankButtons[index]; }

    /** Hot pink where the rows leave pixels free. */
    void paint (juce::Graphics&) override;
    /** Rows of the height divided by the count (integer division), top to bottom. */
    void resized() override;
    void buttonClicked (juce::Button*) override {}

    static constexpr juce::uint32 fillColour = 0xFFFF69B4;

private:
    juce::Component& dragOwner;
    juce::Button::Listener& clicks;
    typename Bank::Listener& bankEvents;
    juce::OwnedArray<Bank> bankButtons;
    int numBanks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LocalBankListOf)
};

extern template class LocalBankListOf<librarian::TrumilModel>;
extern template class LocalBankListOf<librarian::Ws2Model>;

using TrumilLocalBankSection = LocalBankListOf<librarian::TrumilModel>;
using WexenSynth2LocalBankSection = LocalBankListOf<librarian::Ws2Model>;
