/*
 * Keeps a column of bank buttons in step with a bank count, creating or deleting them at the end
 * so that the remaining ones keep their index. Events go to the listeners given at construction,
 * which must outlive the list because only references are held. After the count changes, names and
 * bounds need setting again.
 */
#include "LibrarianLocalBankList.h"

#include "ui/shell/ControlName.h"

template <typename Model>
LocalBankListOf<Model>::LocalBankListOf (juce::Component& owner, juce::Button::Listener& clickListener,
                                         typename Bank::Listener& bankListener, int count)
    : dragOwner (owner),
      clicks (clickListener),
      bankEvents (bankListener)
{
    setNumBanks (count);
}

template <typename Model>
LocalBankListOf<Model>::~LocalBankListOf()
{
    while (! bankButtons.isEmpty())
        bankButtons.removeLast();
}

template <typename Model>
void LocalBankListOf<Model>::setNumBanks (int count)
{
    numBanks = juce::jmax (0, count);
    while (bankButtons.size() > numBanks)
    {
        removeChildComponent (bankButtons.getLast());
        bankButtons.removeLast();
    }
    while (bankButtons.size() < numBanks)
    {
        // The size is read before the button is added, so the first one says "BANK 1".
        auto* button = bankButtons.add (new Bank ("BANK " + juce::String (bankButtons.size() + 1), &dragOwner));
        addAndMakeVisible (button);
        button->addButtonListener (&clicks);
        button->addListener (&bankEvents);
    }
}

template <typename Model>
void LocalBankListOf<Model>::setBankNamePrefix (const juce::String& prefix)
{
    for (int i = 0; i < bankButtons.size(); ++i)
    {
        // Names count from 0 although the shown texts count from 1.
        const auto name = prefix + " " + juce::String (i);
        bankButtons[i]->setName (name);
        bankButtons[i]->setButtonName (name);
        ControlName::give (*bankButtons[i], name);
    }
}

template <typename Model>
void LocalBankListOf<Model>::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (fillColour));
}

template <typename Model>
void LocalBankListOf<Model>::resized()
{
    // Guards the division below.
    if (numBanks <= 0)
        return;
    // A height of 250 with 8 banks gives rows of 31 and leaves 2 pixels at the bottom.
    const int rowHeight = getHeight() / numBanks;
    for (int i = 0; i < bankButtons.size(); ++i)
        bankButtons[i]->setBounds (0, i * rowHeight, getWidth(), rowHeight);
}

template class LocalBankListOf<librarian::TrumilModel>;
template class LocalBankListOf<librarian::Ws2Model>;
