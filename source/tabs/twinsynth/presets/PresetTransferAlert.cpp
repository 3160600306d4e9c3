#include "PresetTransferAlert.h"

#include "PresetTransferPage.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/LoadingBar.h"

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
    busy = shownAlert != nullptr;
    if (shownAlert != nullptr)
    {
        shownAlert->messageLabel.setText (text, juce::dontSendNotification);
        shownAlert->addListener (&listener);
    }
    return shownAlert;
}

void PresetTransferAlert::showProgress (int totalSteps)
{
    auto* shownAlert = show (progressAlertId, {}, "Done", {}, {}, true);
    if (shownAlert == nullptr)
        return;

    if (auto* button = shownAlert->getButton (0))
        button->setVisible (false);
    shownAlert->totalSteps = shownAlert->remainingSteps = totalSteps;
    if (shownAlert->loadingBar != nullptr)
        shownAlert->loadingBar->progress = 0.0;
}

void PresetTransferAlert::setMessage (const juce::String& text)
{
    if (auto* shownAlert = alert.getComponent())
        shownAlert->messageLabel.setText (text, juce::dontSendNotification);
}

void PresetTransferAlert::step()
{
    auto* shownAlert = alert.getComponent();
    if (shownAlert == nullptr || shownAlert->getAlertId() != progressAlertId)
        return;

    shownAlert->remainingSteps = juce::jmax (0, shownAlert->remainingSteps - 1);
    const double fraction = shownAlert->totalSteps > 0
        ? 1.0 - (double) shownAlert->remainingSteps / shownAlert->totalSteps
        : 1.0;
    if (shownAlert->loadingBar != nullptr)
    {
        shownAlert->loadingBar->progress = juce::jlimit (0.0, 1.0, fraction);
        shownAlert->loadingBar->repaint();
    }
}

void PresetTransferAlert::showResult (const juce::String& text)
{
    if (auto* shownAlert = alert.getComponent())
    {
        if (shownAlert->loadingBar != nullptr)
        {
            shownAlert->loadingBar->setVisible (false);
            shownAlert->loadingBar->progress = 0.0;
        }
        shownAlert->messageLabel.setText (text, juce::dontSendNotification);
        shownAlert->resized();
    }
}

void PresetTransferAlert::offerDone()
{
    if (auto* shownAlert = alert.getComponent())
        if (auto* button = shownAlert->getButton (0))
        {
            button->setButtonText ("Done");
            shownAlert->firstButtonResult = 2;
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
