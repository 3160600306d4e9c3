#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>
#include "ui/shell/WexenGlobalLookAndFeel.h"

/** The about panel: an overlay over the whole editor with the logo, the plug-in's name and
    version, the copyright notice and, inside a VST 3 host, the VST compatibility logo.
    The editor's menu shows it; any press on it closes it. */
class WexenAboutSection : public juce::Component
{
public:
    /** What the panel asks of the window it lies over. */
    class Window
    {
    public:
        virtual ~Window() = default;
        /** The panel is up (true) or has closed (false). */
        virtual void setOverlayActive (bool active) = 0;
    };

    /** The window must outlive the panel; the wrapper is the processor's, which decides the VST
        logo. */
    WexenAboutSection (Window& window, const juce::String& versionText, juce::AudioProcessor::WrapperType wrapperType);
    ~WexenAboutSection() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    /** The centred panel inside a component of this size. */
    static juce::Rectangle<int> computePanelBounds (int width, int height);

    /** "KORVANEplugin v" and the version. */
    juce::String getTitleText() const;
    /** The two-line copyright notice, ending with the current year (local time). */
    static juce::String getCopyrightText();

    /** Font heights of the title and the notice for a panel of this height. */
    static float titleFontHeight (int panelHeight) { return (float) (panelHeight / 15); }
    static float copyrightFontHeight (int panelHeight) { return (float) (panelHeight / 30); }

    /** Whether the VST compatibility logo is drawn (only inside a VST 3 host). */
    bool showsVstLogo() const;

    /** The 451 x 439 logo picture, shared with the editor. */
    static juce::Image loadLogo();

private:
    Window& window;
    juce::AudioProcessor::WrapperType wrapperType;
    juce::Rectangle<int> panelBounds;
    WexenGlobalLookAndFeel globalLookAndFeel;
    juce::Image logo;
    juce::String versionText;
    juce::Image vstLogo;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WexenAboutSection)
};
