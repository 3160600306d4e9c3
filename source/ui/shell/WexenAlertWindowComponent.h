#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "LoadingBar.h"
#include "WexenGlobalLookAndFeel.h"

#include <functional>

/** The program's one kind of alert: a panel over the whole editor with a title, a message, up to
    three buttons, a logo and optionally a progress bar. It never blocks: the answer goes to the
    listeners later, on the message thread, with the caller's alert id. */
class WexenAlertWindowComponent : public juce::Component,
                                  public juce::Button::Listener
{
public:
    /** Receives the answer: result 0 for a click beside the panel, else firstButtonResult for the
        first button, 2 for the second and 3 for the third. A listener that is deleted is dropped
        from every alert by itself, so no answer ever reaches it. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void wexenAlertWindowCallback (int alertId, int result) = 0;

    private:
        JUCE_DECLARE_WEAK_REFERENCEABLE (Listener)
    };

    /** Builds the window with its texts (upper-cased), buttons and optional loading bar. The
        second and third buttons appear only for non-empty texts; the first always does. */
    WexenAlertWindowComponent (int alertId, const juce::String& title, const juce::String& message,
                               const juce::String& button1, const juce::String& button2, const juce::String& button3,
                               bool notDismissable, bool largeLogo, bool showLoadingBar);
    ~WexenAlertWindowComponent() override;

    /** Adds the listener unless it is already there. */
    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    /** Shows the window over the whole of the parent, on top and with the keyboard focus, and
        raises the overlay. */
    void showOver (juce::Component& parent);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

    /** The panel's rectangle inside a window of the given size. */
    static juce::Rectangle<int> computePanelBounds (int windowWidth, int windowHeight);

    int getAlertId() const noexcept { return alertId; }
    int getButtonCount() const noexcept { return buttonCount; }
    juce::TextButton* getButton (int index) const noexcept { return buttons[index]; }

    /** The title as the window shows it (upper-cased). */
    const juce::Label& getTitleLabel() const noexcept { return titleLabel; }

    /** The logo drawn in the panel: the large one or the alert's own. */
    const juce::Image& getLogo() const noexcept { return logo; }

    /** The style the window draws with, its own whatever the editor's. */
    const WexenGlobalLookAndFeel& getOwnLookAndFeel() const noexcept { return globalLookAndFeel; }

    /** Called with true when the window is shown and with false when it hides itself; the editor
        lowers or restores its global controls with it. */
    void setOverlayCallback (std::function<void (bool active)> callback) { onOverlayChange = std::move (callback); }

    /** The message as the window shows it; a tab's transfer words it anew as it goes. */
    const juce::Label& getMessageLabel() const noexcept { return messageLabel; }
    void setMessage (const juce::String& text);

    /** What the first button answers: 1 unless a transfer offers "Done" there. */
    void setFirstButtonResult (int result) noexcept { firstButtonResult = result; }

    /** The loading bar; null for a window built without one. */
    const LoadingBar* getLoadingBar() const noexcept { return loadingBar.get(); }
    /** Empties the loading bar for a transfer of that many steps. */
    void startProgress (int steps);
    /** One step of the transfer is done: the bar fills by its share. */
    void stepProgress();
    /** Hides the loading bar, empty, and gives its room to the message. */
    void hideProgress();

private:
    void closeAndReport (int result, bool hideFirst);
    void setOverlayActive (bool active);

    std::function<void (bool active)> onOverlayChange;
    WexenGlobalLookAndFeel globalLookAndFeel;
    juce::Image logo;
    juce::Label titleLabel;
    juce::Label messageLabel;
    std::unique_ptr<LoadingBar> loadingBar;
    int firstButtonResult = 1;
    int totalSteps = 0;
    int remainingSteps = 0;

    juce::OwnedArray<juce::TextButton> buttons;
    juce::Rectangle<int> panelBounds;
    int buttonCount = 1;
    int alertId = 0;
    juce::Array<juce::WeakReference<Listener>> listeners;
    bool notDismissable = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenAlertWindowComponent)
};
