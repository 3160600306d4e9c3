/*
 * Lays a panel with texts, buttons and an optional progress bar over a parent component and
 * reports the user's answer to its listeners. showOver sizes the window to the parent, which leads
 * to resized for the children and paint for the panel, both working from computePanelBounds. A
 * button click or a press beside the panel ends in closeAndReport, which tells the listeners and
 * hides the window but does not delete it. For a transfer, startProgress sets the step count that
 * stepProgress counts down, and hideProgress lays the window out again without the bar.
 */
#include "WexenAlertWindowComponent.h"
#include "EmbeddedResources.h"

namespace
{
const juce::Colour shadeColour{ 0xbb000000 };
const juce::Colour panelColour{ 0xff1a1a1a };
const juce::Colour lineColour{ 0xff505050 };

/** The logo picture drawn as a silhouette in the panel: 451 x 439 for the large one, else 400 x 400. */
juce::Image loadLogo (bool large)
{
    return embeddedImage (large ? "logo_png" : "alertLogo_png");
}
} // namespace

WexenAlertWindowComponent::WexenAlertWindowComponent (int id, const juce::String& title, const juce::String& message,
                                                      const juce::String& button1, const juce::String& button2,
                                                      const juce::String& button3, bool dismissLocked, bool largeLogo,
                                                      bool showLoadingBar)
    : alertId (id),
      notDismissable (dismissLocked)
{
    setLookAndFeel (&globalLookAndFeel);
    logo = loadLogo (largeLogo);

    titleLabel.setText (title.toUpperCase(), juce::dontSendNotification);
    titleLabel.setJustificationType (juce::Justification::centred);
    messageLabel.setText (message.toUpperCase(), juce::dontSendNotification);
    messageLabel.setJustificationType (juce::Justification::centred);

    // Presses on the texts count as presses on the panel itself.
    for (auto* label : { &titleLabel, &messageLabel })
    {
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

    const juce::String texts[] = { button1, button2, button3 };

    for (int i = 0; i < 3; ++i)
    {
        // All three buttons are created whatever their texts, so that indices 0 to 2 stay valid
        // for resized and buttonClicked. An unused one is never added to the window.
        auto* button = buttons.add (new juce::TextButton (texts[i].toUpperCase()));
        button->setConnectedEdges (255);

        if (i == 0 || texts[i].isNotEmpty())
        {
            button->addListener (this);
            addAndMakeVisible (button);

            // The count already starts at 1 for the first button, so only the others add to it:
            // "Yes", "No" and an empty text give 2.
            if (i > 0)
                ++buttonCount;
        }
    }

    if (showLoadingBar)
    {
        loadingBar = std::make_unique<LoadingBar>();
        loadingBar->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*loadingBar);
    }
}

WexenAlertWindowComponent::~WexenAlertWindowComponent()
{
    // The look-and-feel is a member and dies before the Component base does, so it must be
    // detached first.
    setLookAndFeel (nullptr);

    for (auto* button : buttons)
        button->removeListener (this);
}

void WexenAlertWindowComponent::addListener (Listener* listener)
{
    if (listener == nullptr)
        return;

    // References to deleted listeners turn null but stay in the array, so they are cleared out
    // here.
    listeners.removeIf ([] (const auto& l) { return l.get() == nullptr; });

    for (const auto& l : listeners)
        if (l.get() == listener)
            return;

    listeners.add (listener);
}

void WexenAlertWindowComponent::removeListener (Listener* listener)
{
    listeners.removeIf ([listener] (const auto& l) { return l.get() == nullptr || l.get() == listener; });
}

void WexenAlertWindowComponent::setMessage (const juce::String& text)
{
    // The text is shown as given, without the upper-casing that the constructor applies.
    messageLabel.setText (text, juce::dontSendNotification);
}

void WexenAlertWindowComponent::startProgress (int steps)
{
    totalSteps = remainingSteps = steps;
    if (loadingBar != nullptr)
        loadingBar->setProgress (0.0);
}

void WexenAlertWindowComponent::stepProgress()
{
    remainingSteps = juce::jmax (0, remainingSteps - 1);
    // Of 4 steps the first call leaves 3, so the bar shows 1 - 3/4 = 0.25. The count stops at 0,
    // so surplus calls keep the bar full, and a total of 0 shows a full bar instead of dividing by
    // zero.
    const double fraction = totalSteps > 0 ? 1.0 - (double) remainingSteps / totalSteps : 1.0;
    if (loadingBar != nullptr)
        loadingBar->setProgress (juce::jlimit (0.0, 1.0, fraction));
}

void WexenAlertWindowComponent::hideProgress()
{
    if (loadingBar != nullptr)
    {
        loadingBar->setVisible (false);
        loadingBar->setProgress (0.0);
    }
    // The bar must be hidden before this call, because the layout tests its visibility to place
    // the message.
    resized();
}

void WexenAlertWindowComponent::showOver (juce::Component& parent)
{
    parent.addAndMakeVisible (this);
    setOverlayActive (true);
    setAlwaysOnTop (true);
    setBounds (parent.getLocalBounds());
    // Focus comes last: JUCE can give it only to a component that is already on screen, and the
    // window must first declare that it wants it.
    setWantsKeyboardFocus (true);
    grabKeyboardFocus();
}

void WexenAlertWindowComponent::setOverlayActive (bool active)
{
    if (onOverlayChange != nullptr)
        onOverlayChange (active);
}

juce::Rectangle<int> WexenAlertWindowComponent::computePanelBounds (int w, int h)
{
    // Both shares depend on the width alone. A window of 1000 x 800 takes 0.7 and 0.6, which gives
    // a panel of 700 x 480 at (150, 160); at 1001 wide the shares drop to 0.6 and 0.5.
    const float widthFactor = w < 701 ? 0.9f : (w <= 1000 ? 0.7f : 0.6f);
    const float heightFactor = w < 701 ? 0.8f : (w <= 1000 ? 0.6f : 0.5f);

    const int panelW = juce::roundToInt (widthFactor * (float) w);
    const int panelH = juce::roundToInt (heightFactor * (float) h);
    return { (w - panelW) / 2, (h - panelH) / 2, panelW, panelH };
}

void WexenAlertWindowComponent::closeAndReport (int result, bool hideFirst)
{
    // A listener may show the next alert, which deletes this one: everything needed is copied
    // first and nothing of this object is touched once a callback has run.
    const auto id = alertId;
    const auto toTell = listeners;
    juce::Component::SafePointer<WexenAlertWindowComponent> self (this);

    if (hideFirst)
    {
        // Lowering the overlay before the callbacks lets an alert opened by one of them raise it
        // again without this window lowering it afterwards.
        setVisible (false);
        setOverlayActive (false);
    }

    // Runs from the newest listener to the oldest. Each weak reference is read only when its turn
    // comes, so a listener deleted by an earlier callback is skipped.
    for (int i = toTell.size(); --i >= 0;)
        if (auto* listener = toTell.getReference (i).get())
            listener->wexenAlertWindowCallback (id, result);

    // On this path the window stays visible while the listeners run, so the SafePointer has to
    // tell whether it still exists before it is hidden.
    if (! hideFirst && self != nullptr)
    {
        setVisible (false);
        setOverlayActive (false);
    }
}

void WexenAlertWindowComponent::mouseDown (const juce::MouseEvent& e)
{
    panelBounds = computePanelBounds (getWidth(), getHeight());

    // The position is converted to this window's coordinates to match the panel's. With the panel
    // at x 150, a press at x 100 lies beside it and closes the alert, unless it is locked.
    if (notDismissable || panelBounds.contains (e.getEventRelativeTo (this).getPosition()))
        return;

    closeAndReport (0, false);
}

void WexenAlertWindowComponent::mouseUp (const juce::MouseEvent&) {}

void WexenAlertWindowComponent::buttonClicked (juce::Button* button)
{
    // The search compares pointers only, so an unknown button gives -1 and the cast pointer is
    // never dereferenced.
    const auto index = buttons.indexOf (static_cast<juce::TextButton*> (button));

    if (index < 0)
        return;

    closeAndReport (index == 0 ? firstButtonResult : index + 1, true);
}

void WexenAlertWindowComponent::paint (juce::Graphics& g)
{
    panelBounds = computePanelBounds (getWidth(), getHeight());
    const auto p = panelBounds;

    g.fillAll (shadeColour);
    g.setColour (panelColour);
    g.fillRect (p);

    g.setColour (lineColour);
    g.drawRect (p, 1);
    g.drawRect (getLocalBounds(), 1);

    if (logo.isValid())
    {
        // A square a third of the panel's height, centred across and starting a sixth of the way
        // down: 160 pixels wide and 80 below the top for a panel 480 high.
        const juce::Rectangle<int> logoArea (p.getX() + p.getWidth() / 2 - p.getHeight() / 6,
                                             p.getY() + p.getHeight() / 6, p.getHeight() / 3, p.getHeight() / 3);
        // The last argument fills the picture's alpha with the current colour, so the logo takes
        // on lineColour as set above.
        g.drawImage (logo, logoArea.toFloat(), juce::RectanglePlacement::centred, true);
    }
}

void WexenAlertWindowComponent::resized()
{
    const int w = getWidth(), h = getHeight();
    panelBounds = computePanelBounds (w, h);
    const int px = panelBounds.getX(), py = panelBounds.getY();
    const int pw = panelBounds.getWidth(), ph = panelBounds.getHeight();

    titleLabel.setBounds (px, py, pw, juce::roundToInt ((float) ph * 0.15f));

    const int contentW = juce::roundToInt ((float) pw * 0.8f);
    const int contentX = px + (pw - contentW) / 2;

    // The bottom fifth of the panel holds the buttons, centred in it at half its height. A panel
    // at y 160 and 480 high has its strip from 544 to 640 and its buttons from 568 to 616.
    const int stripTop = py + ph - juce::roundToInt ((float) ph * 0.2f);
    const int buttonH = juce::roundToInt ((float) ph * 0.1f);
    const int buttonY = stripTop + (juce::jmax (py + ph - stripTop, 0) - buttonH) / 2;
    const int twoThirds = juce::roundToInt ((double) contentW / 1.5);

    if (buttonCount == 3)
    {
        const int bw = juce::jmax (contentW - twoThirds, 0);
        for (int i = 0; i < 3; ++i)
            buttons[i]->setBounds (contentX + i * bw, buttonY, bw, buttonH);
    }
    else if (buttonCount == 2)
    {
        const int bw = juce::jmax (twoThirds - juce::roundToInt ((float) twoThirds * 0.48f), 0);
        const int x = contentX + (contentW - twoThirds) / 2;
        buttons[0]->setBounds (x, buttonY, bw, buttonH);
        buttons[1]->setBounds (x + bw, buttonY, bw, buttonH);
    }
    else
    {
        const int bw = contentW / 3;
        buttons[0]->setBounds (contentX + (contentW - bw) / 2, buttonY, bw, buttonH);
    }

    if (loadingBar != nullptr && loadingBar->isVisible())
    {
        // The parts stack upwards from the buttons. In a window 800 high with buttonY 568 the bar
        // is 40 high and starts at 568 - 48 = 520, which leaves 8 pixels below it.
        const int barW = (int) ((float) w * 0.5f);
        const int barH = (int) ((float) h * 0.05f);
        const int barY = juce::roundToInt ((float) buttonY - 1.2f * (float) barH);
        loadingBar->setBounds ((w - barW) / 2, barY, barW, barH);

        const int messageBottom = (int) ((float) barY - 0.25f * (float) barH);
        // Taking messageBottom into the minimum keeps the label's height from going negative when
        // the panel is small.
        const int messageTop = juce::jmin (messageBottom, stripTop, py + ph / 2 + juce::roundToInt ((float) ph * 0.07f));
        messageLabel.setJustificationType (juce::Justification::centredBottom);
        messageLabel.setBounds (contentX, messageTop, contentW, messageBottom - messageTop);
    }
    else
    {
        // A sixth plus a third of the height is where the logo ends, so the message starts right
        // below it.
        const int messageTop = juce::jmin (py + ph / 6 + ph / 3, buttonY);
        messageLabel.setJustificationType (juce::Justification::centred);
        messageLabel.setBounds (contentX, messageTop, contentW, buttonY - messageTop);
    }
}
