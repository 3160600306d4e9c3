/*
 * Puts a single alert over the page through its link and works on it through a weak pointer, so an
 * alert that was deleted meanwhile is simply passed over. show() sets up the text and the listener
 * for each alert, and showProgress() builds on it. After that, step() advances the bar,
 * showResult() replaces it with the outcome, and offerDone() or closeProgress() ends the display.
 * The busy flag starts with show() and lasts until answered() or closeProgress() clears it.
 */
#include "PresetTransferAlert.h"

#include "PresetTransferPage.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
constexpr const char* alertTitle = "Preset Manager";
} // namespace

PresetTransferAlert::PresetTransferAlert (PresetTransferPage& p, WexenAlertWindowComponent::Listener& l)
    : page (p),
      listener (l)
{
}

PresetTransferAlert::~PresetTransferAlert()
{
    // The alert can outlive this object, so its pointer to the listener has to go first.
    if (auto* shownAlert = alert.getComponent())
        shownAlert->removeListener (&listener);
}

WexenAlertWindowComponent* PresetTransferAlert::show (int alertId,
                                                      const juce::String& text,
                                                      const juce::String& button1,
                                                      const juce::String& button2,
                                                      const juce::String& button3,
                                                      bool withLoadingBar)
{
    alert = page.getLink().showAlert (&listener, alertId, alertTitle, {}, button1, button2, button3, true, false,
                                      withLoadingBar, &page.getComponent().getLookAndFeel());
    auto* shownAlert = alert.getComponent();
    // Without an alert nobody could answer, so the flag stays false and nothing waits.
    busy = shownAlert != nullptr;
    if (shownAlert != nullptr)
    {
        shownAlert->setMessage (text);
        shownAlert->addListener (&listener);
    }
    return shownAlert;
}

void PresetTransferAlert::showProgress (int totalSteps)
{
    auto* shownAlert = show (progressAlertId, {}, "Done", {}, {}, true);
    if (shownAlert == nullptr)
        return;

    // The button stays hidden while steps are still running; offerDone() brings it back.
    if (auto* button = shownAlert->getButton (0))
        button->setVisible (false);
    shownAlert->startProgress (totalSteps);
}

void PresetTransferAlert::setMessage (const juce::String& text)
{
    if (auto* shownAlert = alert.getComponent())
        shownAlert->setMessage (text);
}

void PresetTransferAlert::step()
{
    auto* shownAlert = alert.getComponent();
    // Another alert may have replaced the progress alert, and its state is left alone.
    if (shownAlert == nullptr || shownAlert->getAlertId() != progressAlertId)
        return;

    shownAlert->stepProgress();
}

void PresetTransferAlert::showResult (const juce::String& text)
{
    if (auto* shownAlert = alert.getComponent())
    {
        shownAlert->hideProgress();
        shownAlert->setMessage (text);
    }
}

void PresetTransferAlert::offerDone()
{
    if (auto* shownAlert = alert.getComponent())
        if (auto* button = shownAlert->getButton (0))
        {
            button->setButtonText ("Done");
            shownAlert->setFirstButtonResult (2);
            button->setVisible (true);
        }
}

void PresetTransferAlert::clickFirstButton()
{
    if (auto* shownAlert = alert.getComponent())
        if (auto* button = shownAlert->getButton (0))
            button->triggerClick();
}

bool PresetTransferAlert::closeProgress()
{
    auto* shownAlert = alert.getComponent();
    // False leaves the other alert up and busy. An alert already gone counts as closed: busy is
    // cleared and the result is true.
    if (shownAlert != nullptr && shownAlert->getAlertId() != progressAlertId)
        return false;

    if (shownAlert != nullptr)
    {
        shownAlert->setVisible (false);
        page.getLink().setOverlayActive (false);
    }
    busy = false;
    return true;
}
