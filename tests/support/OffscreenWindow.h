#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** A top-level component on the desktop without a native window: its peer lives in memory, so a
    test can hand it mouse events as the operating system would (handleMouseEvent,
    handleMouseWheel) and the framework dispatches them itself, to the component under the
    pointer, its mouse listeners and its parents. Put the component under test inside it. */
class OffscreenWindow : public juce::Component
{
public:
    explicit OffscreenWindow (juce::Rectangle<int> bounds)
    {
        setBounds (bounds);
        setVisible (true);
        addToDesktop (0);
    }

    ~OffscreenWindow() override { removeFromDesktop(); }

    /** A press, the drags through the given points and the release at the last one. */
    void stroke (std::initializer_list<juce::Point<float>> points)
    {
        auto* peer = getPeer();
        const auto first = *points.begin();
        mouse (peer, first, {});
        for (auto p : points)
            mouse (peer, p, juce::ModifierKeys::leftButtonModifier);
        mouse (peer, *(points.end() - 1), {});
    }

    void wheel (juce::Point<float> where, float deltaX, float deltaY)
    {
        juce::MouseWheelDetails details{};
        details.deltaX = deltaX;
        details.deltaY = deltaY;
        getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, where, juce::Time::currentTimeMillis(), details);
    }

private:
    static void mouse (juce::ComponentPeer* peer, juce::Point<float> where, juce::ModifierKeys mods)
    {
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where, mods,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
    }

    class Peer : public juce::ComponentPeer
    {
    public:
        Peer (juce::Component& c, int flags) : juce::ComponentPeer (c, flags) {}

        void* getNativeHandle() const override { return nullptr; }
        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>& r, bool) override { bounds = r; }
        juce::Rectangle<int> getBounds() const override { return bounds; }
        juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
        juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (juce::ComponentPeer*) override {}
        bool isFocused() const override { return true; }
        void grabFocus() override {}
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return { "Software" }; }

    private:
        juce::Rectangle<int> bounds;
    };

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags); }
};
} // namespace korvane::test
