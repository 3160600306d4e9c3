#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <dlfcn.h>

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
        // The framework also gives the peer's native window to the platform (the mouse cursor
        // of a drag, for one); a hidden real window stands in for it.
        ignorePlatformWindowErrors();
        nativeStandIn.addToDesktop (0);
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

    /** Real windows (this one's stand-in, popup menus) under a bare X server: the server refuses
        some window-manager requests, which a JUCE application ignores, but a test program gets
        Xlib's default handler, which ends the process. The test program ignores them the same way. */
    static void ignorePlatformWindowErrors()
    {
        [[maybe_unused]] static const bool installed = [] {
            using Handler = int (*) (void*, void*);
            using SetHandler = Handler (*) (Handler);
            auto* library = dlopen ("libX11.so.6", RTLD_LAZY);
            auto set = library != nullptr ? reinterpret_cast<SetHandler> (dlsym (library, "XSetErrorHandler")) : nullptr;
            if (set != nullptr)
                set ([] (void*, void*) { return 0; });
            return set != nullptr;
        }();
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
        Peer (OffscreenWindow& c, int flags) : juce::ComponentPeer (c, flags),
                                               window (c) {}

        void* getNativeHandle() const override
        {
            auto* standIn = window.nativeStandIn.getPeer();
            return standIn != nullptr ? standIn->getNativeHandle() : nullptr;
        }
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
        OffscreenWindow& window;
        juce::Rectangle<int> bounds;
    };

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags); }

    juce::Component nativeStandIn;
};
} // namespace korvane::test
