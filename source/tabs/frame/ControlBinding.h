#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DeviceTabLink;
class PageSendPath;

/** A page's controls bound once, both ways, to what they edit on the instrument.

    The page describes each parameter as one row: the node that holds it in the page's parameter
    tree ("GraphTree", one child per parameter with a "MessageID", as the kit's controls and
    pictures read it) and what it is on the instrument: a Control Change, an internal NRPN number,
    an NRPN by its parameter (MSB, LSB), or an index of the model's patch map. Every edit of a
    node (an attached control's, or a kit control's that writes the tree itself) goes out through
    the page's send path (PageSendPath, whatever the family) under the page's sender code: a
    controller as one Control Change, an NRPN as its four controllers in one unit; the page never
    builds the bytes. Then the node's controls show it. An instrument's message is written into
    its node as a value from the instrument, so it moves every control shown on that node and is
    never sent back.

    A node holds what the controls show; a row's rule turns it into the value sent and an
    incoming value back into it (both identity by default; an incoming value the rule has no
    shown value for is ignored). After an edit the node takes the value the instrument will report
    for what was sent, so a control whose values do not all survive the trip shows the one that
    does.

    Every edit is sent, also one that leaves the node as it was (a click on the choice already
    chosen sends it again); every value from the instrument is shown, also one the node holds.

    The kit's controls bind to the tree themselves; plain framework sliders, buttons and combo
    boxes are attached here, each with how it shows a value without notifying anybody and each
    named by its node (ControlName; a choice button by its node and value, "Shape=2"); a control
    that the binding cannot attach (one that edits two nodes, as a rate knob that also switches
    the clock synchronisation) calls edit() and shows its node through follow() or onChange. A
    control may go before the binding does (a page's base may hold the binding): it is then
    neither shown to nor released.

    Message thread only. */
class ControlBinding : private juce::ValueTree::Listener,
                       private juce::Slider::Listener,
                       private juce::Button::Listener,
                       private juce::ComboBox::Listener
{
public:
    enum class Target : juce::uint8
    {
        controller, // a Control Change number (0 to 127)
        internalNrpn, // the program's internal NRPN number, addressed per model
        nrpn, // an NRPN parameter (msb << 7 | lsb), the value sent as the 14-bit data
        patchIndex // an index of the model's patch map: its controller or internal number
    };

    /** One parameter of the page. Several rows may share a number (an NRPN whose value MSB
        names the parameter): an instrument's value goes to the first of them whose rule has a
        shown value for it. */
    struct Row
    {
        const char* node;
        Target target;
        int number;
        /** The sender code this row goes out under; -1 for the page's own. */
        int senderCode = -1;
    };

    /** How the shown value becomes the value sent, and an incoming value the one shown. */
    struct Rule
    {
        std::function<int (int shown)> toWire;
        std::function<std::optional<int> (int wire)> fromWire;

        /** Sent as shown + by, shown back as wire - by (a centred knob: by 63). */
        static Rule offset (int by);
        /** One of the parameters of an NRPN that carries several: the value MSB is the index, the
            LSB the shown value + by; a value with another index is not this row's. */
        static Rule indexed (int index, int by = 0);
    };

    /** How a control shows a node without notifying anybody: through setValueAndText where it
        has one (a knob that writes its value text), else through its own setValue, found by the
        control's type (a text slider's, a detune's or a preview's shows more than the
        framework's). */
    template <class Control>
    static std::function<void (int)> showsSilently (Control& control)
    {
        if constexpr (requires { control.setValueAndText (0.0, juce::dontSendNotification); })
            return [&control] (int value) { control.setValueAndText (value, juce::dontSendNotification); };
        else
            return [&control] (int value) { control.setValue (value, juce::dontSendNotification); };
    }

    /** What the page's binding sends goes through its path under its sender code. The status
        byte is what its NRPN controllers carry before the port puts the instrument's channel in
        (see NrpnMap::layOut). Such a page has no model: it addresses no internal-number or
        patch-map row. */
    ControlBinding (PageSendPath& path, int senderCode, juce::uint8 nrpnStatus);
    /** The same for a page whose rows address its model's internal numbers or patch map. */
    ControlBinding (PageSendPath& path, int senderCode, int modelCode, juce::uint8 nrpnStatus);

    /** The twin panels' binding: through their tab link (TabLinkSendPath), on its model, whose
        internal-number and patch-map rows it addresses. */
    ControlBinding (DeviceTabLink& link, int senderCode, juce::uint8 nrpnStatus);
    ~ControlBinding() override;

    /** Adds the row's node to the tree (in the order of the calls: the kit's pictures read some
        nodes by position). */
    void add (const Row& row, Rule rule = {});
    void add (std::initializer_list<Row> rows);
    /** Another Control Change the instrument reports the node's value as; it is sent only as
        the row's own. */
    void addAlias (const char* node, int controller);

    /** The slider shows the node and edits it; `show` sets it without notifying (by default
        setValue with dontSendNotification). Several controls may show one node. */
    void attach (juce::Slider& slider, const char* node, std::function<void (int)> show = {});
    /** The toggle button is on while the node is not 0; a click sets the node to 1 or 0. */
    void attach (juce::Button& button, const char* node);
    /** One button of a choice: it is on while the node holds `value`; a click that leaves it on
        (or, with everyClick, any click, one that turns it off too) sets the node to `value`. */
    void attachChoice (juce::Button& button, const char* node, int value, bool everyClick = false);
    /** The box shows the item whose id is the node's value + 1 (no item where it has none for
        the value); choosing an item sets the node to its id - 1. */
    void attach (juce::ComboBox& box, const char* node);
    /** Something else that shows the node (a second value of a picture) and does not edit it. */
    void follow (const char* node, std::function<void (int)> show);

    /** A user edit of the node: it takes the value, which is sent. */
    void edit (const char* node, int value);

    /** Called after every edit and every value from the instrument, with the node's value. */
    std::function<void (const juce::String& node, int value, bool fromInstrument)> onChange;

    /** An instrument's Control Change (the internal-number form, B0 number value, included):
        true when it is a row's or an alias's number. Other messages are ignored. */
    bool receive (const juce::MidiMessage& message);
    /** An NRPN the tab assembled: true when it is a row's parameter. A 14-bit value above 127 is
        no value of an internal-number row. */
    bool receiveNrpn (int parameterNumber, int value);

    /** Sets a node's value as the instrument would, without sending it. */
    void show (const char* node, int value);
    int valueOf (const char* node) const;

    juce::ValueTree tree{ "GraphTree" };

private:
    struct Binding
    {
        Row row;
        Rule rule;
        /** The Control Change number (or internal number) it is sent and received as. */
        int number = -1;
        juce::ValueTree node;
        std::vector<int> aliases;
    };

    struct Attachment
    {
        /** Null for a follower; a control gone before the binding is left alone. */
        juce::Component::SafePointer<juce::Component> control;
        bool followsOnly;
        juce::String node;
        std::function<void (int)> show;
        /** A choice button: the value it stands for, and whether every click reports. */
        std::optional<int> choice;
        bool everyClick = false;
    };

    /** Listens to the tree: every change of a node's value is an edit or a value shown. */
    void connect();
    void sendNode (int index, int value);
    /** True when the rule has a shown value for the wire value, which the node then takes. */
    bool take (Binding& binding, int wireValue);
    /** Sets the node past the bridge; shows it when the value is the one it held. */
    void setShown (Binding& binding, int value);
    void showNode (const Binding& binding, int value);
    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property) override;
    void sliderValueChanged (juce::Slider*) override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;
    Binding* find (const juce::String& node);
    const Binding* find (const juce::String& node) const;
    int indexOf (const Binding& binding) const;

    std::unique_ptr<PageSendPath> ownedPath;
    PageSendPath& path;
    const int senderCode;
    const int modelCode;
    const juce::uint8 nrpnStatus;
    std::vector<Binding> bindings;
    std::vector<Attachment> attachments;
    bool fromInstrument = false;
    /** Set while the node takes the value the instrument will report for an edit just sent. */
    bool correcting = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlBinding)
};
