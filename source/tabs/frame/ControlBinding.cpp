/*
 * Keeps a page's controls, a value tree with one node per parameter, and the instrument's messages
 * in step. A moved control calls edit, which writes the node's Value; the tree's callback then
 * sends it and shows it on everything attached to that node. A message from the instrument runs
 * through receive or receiveNrpn, take and setShown into the same callback, but with
 * fromInstrument set, so that it is shown and not sent back. The correcting flag does the same for
 * a value that sendNode itself adjusts. Attachments find their node by name when a value is shown,
 * whereas edits, aliases and incoming messages need the row to have been added before.
 */
#include "ControlBinding.h"
#include "PageSendPath.h"
#include "TabLinkSendPath.h"
#include "core/ModelTable.h"
#include "parameters/NrpnMap.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
const juce::Identifier valueId{ "Value" }, messageIdId{ "MessageID" };

/** NRPN rows keep their parameter number apart from every controller and internal number. */
constexpr int nrpnMessageIdBase = 0x4000;

/** The controller or internal number a patch-map entry stands for; -1 for an entry that is no
    parameter (0 on the twins' maps, 255 on the Trumil and WS2 maps). */
int patchMapNumber (int modelCode, int index)
{
    const auto& model = ModelTable::get (modelCode);
    // The -1 leaves the row in the tree, where it can still be edited and shown, but sendNode
    // sends nothing for it.
    if (model.patchMap == nullptr || ! juce::isPositiveAndBelow (index, model.patchMapSize))
        return -1;
    const int entry = model.patchMap[index];
    return entry == 0 || entry == 255 ? -1 : entry;
}
} // namespace

// With offset (64) a shown -10 goes out as 54, and an incoming 54 shows as -10. The two functions
// must stay exact inverses, or sendNode would correct each edit to another value.
ControlBinding::Rule ControlBinding::Rule::offset (int by)
{
    return { [by] (int shown) { return shown + by; }, [by] (int wire) { return wire - by; } };
}

// Several parameters share one number, told apart by the bits above the low seven. With indexed
// (2, 1) a shown 5 becomes 256 + 6 = 262 and comes back as 5, while 390 has index 3 and is
// refused, which leaves it for another row. Only nrpn rows carry the index out, as the other
// targets send just the low seven bits.
ControlBinding::Rule ControlBinding::Rule::indexed (int index, int by)
{
    return { [index, by] (int shown) { return (index << 7) | ((shown + by) & 0x7f); },
             [index, by] (int wire) -> std::optional<int> {
                 if ((wire >> 7) != index)
                     return std::nullopt;
                 return (wire & 0x7f) - by;
             } };
}

ControlBinding::ControlBinding (PageSendPath& sendPath, int sender, juce::uint8 status)
    : ControlBinding (sendPath, sender, 0, status)
{
}

ControlBinding::ControlBinding (PageSendPath& sendPath, int sender, int model, juce::uint8 status)
    : path (sendPath),
      senderCode (sender),
      modelCode (model),
      nrpnStatus (status)
{
    connect();
}

// Members are initialised in the order the class declares them, so ownedPath must stay declared
// before path, which refers to the object it owns.
ControlBinding::ControlBinding (DeviceTabLink& tabLink, int sender, juce::uint8 status)
    : ownedPath (std::make_unique<TabLinkSendPath> (tabLink)),
      path (*ownedPath),
      senderCode (sender),
      modelCode (tabLink.getModelCode()),
      nrpnStatus (status)
{
    connect();
}

void ControlBinding::connect()
{
    // One listener on the root is enough: a ValueTree also reports property changes in its
    // children.
    tree.addListener (this);
}

ControlBinding::~ControlBinding()
{
    // A control deleted before the binding gives null here, as a follow entry does; all three
    // casts then fail and it is skipped.
    for (auto& a : attachments)
    {
        if (auto* slider = dynamic_cast<juce::Slider*> (a.control.getComponent()))
            slider->removeListener (this);
        else if (auto* button = dynamic_cast<juce::Button*> (a.control.getComponent()))
            button->removeListener (this);
        else if (auto* box = dynamic_cast<juce::ComboBox*> (a.control.getComponent()))
            box->removeListener (this);
    }
    tree.removeListener (this);
}

void ControlBinding::add (std::initializer_list<Row> rows)
{
    for (const auto& row : rows)
        add (row);
}

void ControlBinding::add (const Row& row, Rule rule)
{
    Binding binding{ row, std::move (rule), -1, {}, {} };
    // This number steers both directions: below 0 it matches no controller, up to 127 it is a
    // plain controller, and from 128 up it goes through NrpnMap. An nrpn row keeps -1 here and is
    // matched by its row number instead.
    switch (row.target)
    {
        case Target::controller: binding.number = row.number & 0x7f; break;
        case Target::internalNrpn: binding.number = row.number; break;
        case Target::nrpn: binding.number = -1; break;
        case Target::patchIndex: binding.number = patchMapNumber (modelCode, row.number); break;
    }

    juce::ValueTree node (row.node);
    node.appendChild (juce::ValueTree ("Value"), nullptr);
    node.appendChild (juce::ValueTree ("MessageID"), nullptr);
    // Fourteen bits fit below the base, so nothing overlaps: parameter 0x0123 becomes 0x4123.
    const int messageId = row.target == Target::nrpn ? nrpnMessageIdBase | (row.number & 0x3fff) : binding.number;
    node.setProperty (messageIdId, messageId, nullptr);
    tree.appendChild (node, nullptr);
    // ValueTree copies share one node, so this handle and the tree's child are the same. Value
    // stays unset until the first edit or report, which lets a first value of 0 count as a change.
    binding.node = node;
    bindings.push_back (std::move (binding));
}

// An alias is for reception only: the row then also takes this controller, through the same rule,
// but still sends under its own number. The row must have been added before.
void ControlBinding::addAlias (const char* node, int controller)
{
    if (auto* b = find (node))
        b->aliases.push_back (controller & 0x7f);
}

void ControlBinding::attach (juce::Slider& slider, const char* node, std::function<void (int)> show)
{
    // Without notification, or showing a received value would come back through sliderValueChanged
    // as an edit and be sent.
    if (! show)
        show = [&slider] (int value) { slider.setValue (value, juce::dontSendNotification); };
    attachments.push_back ({ &slider, false, node, std::move (show), {}, false });
    ControlName::give (slider, node);
    slider.addListener (this);
}

void ControlBinding::attach (juce::Button& button, const char* node)
{
    attachments.push_back ({ &button, false, node, [&button] (int value) { button.setToggleState (value != 0, juce::dontSendNotification); }, {}, false });
    ControlName::give (button, node);
    button.addListener (this);
}

// Several buttons stand for one node: with values 0, 1 and 2, showing 2 turns the third on and the
// others off. With everyClick a click sends the value even if it leaves the button off.
void ControlBinding::attachChoice (juce::Button& button, const char* node, int value, bool everyClick)
{
    auto show = [&button, value] (int shown) { button.setToggleState (shown == value, juce::dontSendNotification); };
    attachments.push_back ({ &button, false, node, std::move (show), value, everyClick });
    // One button of several that show one node: named by the value it stands for too.
    ControlName::give (button, juce::String (node) + "=" + juce::String (value));
    button.addListener (this);
}

void ControlBinding::attach (juce::ComboBox& box, const char* node)
{
    // Ids are the value plus one, because JUCE keeps id 0 for no selection: value 0 is id 1, and
    // comboBoxChanged takes the one off again.
    attachments.push_back ({ &box, false, node, [&box] (int value) { box.setSelectedId (value + 1, juce::dontSendNotification); }, {}, false });
    ControlName::give (box, node);
    box.addListener (this);
}

// With no control, the pointer is null just like that of a deleted one; followsOnly is what makes
// showNode still call this entry.
void ControlBinding::follow (const char* node, std::function<void (int)> show)
{
    attachments.push_back ({ nullptr, true, node, std::move (show), {}, false });
}

// The first row of that name wins. The pointer goes into the bindings' own storage, so it must not
// be kept across an add, which may move them.
ControlBinding::Binding* ControlBinding::find (const juce::String& node)
{
    for (auto& b : bindings)
        if (node == b.row.node)
            return &b;
    return nullptr;
}

const ControlBinding::Binding* ControlBinding::find (const juce::String& node) const
{
    return const_cast<ControlBinding*> (this)->find (node);
}

int ControlBinding::indexOf (const Binding& binding) const
{
    return (int) (&binding - bindings.data());
}

void ControlBinding::edit (const char* node, int value)
{
    auto* b = find (node);
    if (b == nullptr)
        return;

    if (b->node.hasProperty (valueId) && (int) b->node.getProperty (valueId) == value)
    {
        // The tree reports no change that did not happen: the edit is sent and shown here, as a
        // change is.
        sendNode (indexOf (*b), value);
        // sendNode may have written a corrected value, which the tree's callback has then shown
        // already; showing the old one here would undo that.
        if ((int) b->node.getProperty (valueId) == value)
            showNode (*b, value);
        return;
    }
    b->node.setProperty (valueId, value, nullptr);
}

void ControlBinding::sliderValueChanged (juce::Slider* slider)
{
    // The search stops at the first match, so a control attached to two nodes edits only the one
    // attached first.
    for (const auto& a : attachments)
        if (a.control == slider)
        {
            // A copy, so that the name outlives any change to the attachments that the edit sets
            // off.
            const auto node = a.node;
            // The cast drops the fraction towards zero: 2.7 is edited as 2 and -2.7 as -2.
            edit (node.toRawUTF8(), (int) slider->getValue());
            return;
        }
}

void ControlBinding::buttonClicked (juce::Button* button)
{
    for (const auto& a : attachments)
    {
        if (a.control != button)
            continue;
        const auto node = a.node;
        // A choice button without everyClick counts only when the click leaves it on, so one
        // switched off by its radio group does not send its value.
        if (! a.choice.has_value())
            edit (node.toRawUTF8(), button->getToggleState() ? 1 : 0);
        else if (a.everyClick || button->getToggleState())
            edit (node.toRawUTF8(), *a.choice);
        return;
    }
}

void ControlBinding::comboBoxChanged (juce::ComboBox* box)
{
    for (const auto& a : attachments)
    {
        if (a.control != box)
            continue;
        // A box that was emptied or cleared chose nothing.
        if (box->getSelectedId() > 0)
        {
            const auto node = a.node;
            edit (node.toRawUTF8(), box->getSelectedId() - 1);
        }
        return;
    }
}

void ControlBinding::sendNode (int index, int shown)
{
    auto& b = bindings[(size_t) index];
    const int wire = b.rule.toWire ? b.rule.toWire (shown) : shown;
    // A row's own sender code goes before the binding's; a negative one means the row has none.
    const int sender = b.row.senderCode >= 0 ? b.row.senderCode : senderCode;

    switch (b.row.target)
    {
        case Target::controller:
        case Target::internalNrpn:
        case Target::patchIndex:
            // Returning here also skips the correction below, so the node keeps the edited value.
            if (b.number < 0)
                return;
            if (b.number < 128)
            {
                path.sendMidiMessage (sender, juce::MidiMessage (0xb0, b.number, wire & 0x7f));
            }
            else if (const auto address = NrpnMap::addressFor (NrpnMap::hostBuilder, modelCode, b.number, wire & 0x7f))
            {
                path.sendNrpn (address->parameterMsb, address->parameterLsb, (address->dataMsb << 7) | address->dataLsb,
                               sender, nrpnStatus);
            }
            break;
        case Target::nrpn:
            // The parameter number is split into two seven-bit halves: 300 goes out as 2 and 44.
            // The value keeps fourteen bits, which an indexed rule needs.
            path.sendNrpn (b.row.number >> 7, b.row.number & 0x7f, wire & 0x3fff, sender, nrpnStatus);
            break;
    }

    // The node shows what the instrument will report for the value sent.
    if (b.rule.toWire && b.rule.fromWire)
    {
        // With indexed (1, 0) a shown 130 becomes wire 128 + 2, which reads back as 2, so the node
        // is set to 2. The flag lets the tree's callback show that without sending a second time.
        const auto reported = b.rule.fromWire (wire);
        if (reported.has_value() && *reported != shown)
        {
            const juce::ScopedValueSetter<bool> quiet (correcting, true);
            b.node.setProperty (valueId, *reported, nullptr);
        }
    }
}

void ControlBinding::setShown (Binding& b, int value)
{
    const juce::ScopedValueSetter<bool> incoming (fromInstrument, true);
    // Setting an equal value raises no callback, so it is shown directly; a control that has
    // drifted from its node is brought back this way.
    if (b.node.hasProperty (valueId) && (int) b.node.getProperty (valueId) == value)
        showNode (b, value);
    else
        b.node.setProperty (valueId, value, nullptr);
}

// False means the rule refused the value as another row's, and the caller goes on searching.
bool ControlBinding::take (Binding& b, int wireValue)
{
    const auto shown = b.rule.fromWire ? b.rule.fromWire (wireValue) : std::optional<int> (wireValue);
    if (shown.has_value())
        setShown (b, *shown);
    return shown.has_value();
}

bool ControlBinding::receive (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    // Control changes on any channel are taken; shorter or other messages are left to the caller.
    if (message.getRawDataSize() < 3 || (data[0] & 0xf0) != 0xb0)
        return false;

    bool matched = false;
    for (auto& b : bindings)
        if ((b.number >= 0 && b.number == data[1]) || std::find (b.aliases.begin(), b.aliases.end(), data[1]) != b.aliases.end())
        {
            matched = true;
            // The first row that accepts the value ends the search. If every matching row refuses
            // it, the result is still true, since the controller is one of this binding's.
            if (take (b, data[2] & 0x7f))
                break;
        }
    return matched;
}

bool ControlBinding::receiveNrpn (int parameterNumber, int value)
{
    bool matched = false;
    for (auto& b : bindings)
    {
        bool isItsParameter = b.row.target == Target::nrpn && b.row.number == parameterNumber;
        // Rows with an internal number from 128 up are sent as NRPNs, so their reports are
        // recognised by the address NrpnMap gives. Only the parameter bytes are compared, which is
        // why the lookup can pass 0 as the value.
        if (! isItsParameter && b.number >= 128 && juce::isPositiveAndBelow (value, 128))
        {
            const auto address = NrpnMap::addressFor (NrpnMap::hostBuilder, modelCode, b.number, 0);
            isItsParameter = address.has_value() && ((address->parameterMsb << 7) | address->parameterLsb) == parameterNumber;
        }
        if (! isItsParameter)
            continue;
        matched = true;
        if (take (b, value))
            break;
    }
    return matched;
}

// Takes the value as the controls show it, not as it is on the wire, so no rule is applied. It
// counts as coming from the instrument: nothing is sent, and onChange is told so.
void ControlBinding::show (const char* node, int value)
{
    if (auto* b = find (node))
        setShown (*b, value);
}

int ControlBinding::valueOf (const char* node) const
{
    const auto* b = find (node);
    // 0 also stands for an unknown node and for one that has no value yet.
    return b != nullptr ? (int) b->node.getProperty (valueId, 0) : 0;
}

void ControlBinding::showNode (const Binding& b, int value)
{
    // A copy of the name: a control's show may reach back into the binding.
    const juce::String name (b.row.node);
    // The show functions hold plain references to their controls, so a deleted control's must not
    // be called; the null check sees to that.
    for (const auto& a : attachments)
        if (a.node == name && (a.followsOnly || a.control != nullptr))
            a.show (value);
    if (onChange)
        onChange (name, value, fromInstrument);
}

void ControlBinding::valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& property)
{
    if (property != valueId)
        return;

    for (size_t i = 0; i < bindings.size(); ++i)
    {
        // ValueTree compares identity here, not content, so two nodes of the same type and value
        // are still told apart.
        if (bindings[i].node != node)
            continue;
        const int value = (int) node.getProperty (valueId);
        // An edit (a control of the kit writes the tree itself) goes out first; a value the
        // instrument will report otherwise has then been shown already.
        if (! fromInstrument && ! correcting)
        {
            sendNode ((int) i, value);
            if ((int) node.getProperty (valueId) != value)
                return;
        }
        return showNode (bindings[i], value);
    }
}
