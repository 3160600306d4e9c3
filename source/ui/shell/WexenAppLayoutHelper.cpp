/*
 * Turns the primary display's size into a compact or a wide layout. getInstance builds the service
 * and takes the first decision; every later size also goes through applyDisplaySize, which stores
 * the result, sets the allowed orientations and tells the listeners if the decision changed.
 * Listeners are held as plain pointers, so each must be removed before it is destroyed.
 */
#include "WexenAppLayoutHelper.h"

WexenAppLayoutHelper* WexenAppLayoutHelper::instance = nullptr;

WexenAppLayoutHelper* WexenAppLayoutHelper::getInstance()
{
    JUCE_ASSERT_MESSAGE_THREAD

    if (instance == nullptr)
    {
        // The object becomes the instance only once it is complete, so nothing built along the
        // way can reach a half-made service.
        auto* created = new WexenAppLayoutHelper();
        created->updateLayout();
        instance = created;
    }

    return instance;
}

WexenAppLayoutHelper::WexenAppLayoutHelper() = default;

WexenAppLayoutHelper::~WexenAppLayoutHelper()
{
    // An object that was never published must not clear the pointer to the one in use.
    if (instance == this)
        instance = nullptr;

    listeners.clear();
}

void WexenAppLayoutHelper::updateLayout()
{
    updateLayoutFor (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay());
}

void WexenAppLayoutHelper::updateLayoutFor (const juce::Displays::Display* primaryDisplay)
{
    if (primaryDisplay != nullptr)
        applyDisplaySize (primaryDisplay->totalArea.getWidth(), primaryDisplay->totalArea.getHeight());
    else if (displayWidth > 0 && displayHeight > 0)
        applyDisplaySize (displayWidth, displayHeight);
    else
        applyDisplaySize (fallbackDisplayWidth, fallbackDisplayHeight);
}

void WexenAppLayoutHelper::allowOrientations (int orientationBits)
{
    auto& desktop = juce::Desktop::getInstance();
    if (desktop.getOrientationsEnabled() != orientationBits)
        desktop.setOrientationsEnabled (orientationBits);
}

void WexenAppLayoutHelper::applyDisplaySize (int width, int height)
{
    const bool wasCompact = compactLayout;

    displayWidth = width;
    displayHeight = height;
    // One short side is enough: 800 x 480 is compact, while 501 x 501 is not.
    compactLayout = width < compactThreshold || height < compactThreshold;
    orientations = compactLayout ? portraitOrientations : landscapeOrientations;
    landscapeLayout = ! compactLayout;

    allowOrientations (orientations);

    if (compactLayout == wasCompact)
        return;

    // A listener may remove itself (or another) while it is told.
    const auto toTell = listeners;

    // The look into the live list skips a listener that an earlier callback removed, since its
    // pointer may no longer be valid.
    for (auto* listener : toTell)
        if (listeners.contains (listener))
            listener->layoutChanged (compactLayout);
}

void WexenAppLayoutHelper::addListener (Listener* listener)
{
    if (listener == nullptr)
        return;

    listeners.add (listener);
    listener->layoutChanged (compactLayout);
}

void WexenAppLayoutHelper::removeListener (Listener* listener)
{
    listeners.removeFirstMatchingValue (listener);
}
