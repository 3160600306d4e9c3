#pragma once

#include "BoxSlider.h"
#include "ControlSlider.h"
#include "TKX_Slider.h"

#include <memory>
#include <type_traits>

/** What the value knobs and the value boxes share: the caption, the value label, and typed entry.

    A double-click in the control's entry area opens an invisible field of up to three characters
    of "1234567890.-" whose text the value label shows while it is typed. Return or a loss of
    focus takes the entry (an empty field keeps the value), Escape drops it; text that is not a
    number reads as 0 and the value is limited to the range. A disabled control opens no entry and
    an entry open when it is disabled ends without being taken.

    The families differ only in data: whether a number typed below the range shows the minimum at
    once or only when the entry is taken, whether the field offers its pop-up menu, and whether the
    value text follows the slider's textFromValueFunction. */
template <class SliderBase>
class ValueEntrySlider : public ControlSlider<SliderBase>,
                         public juce::Label::Listener,
                         public juce::TextEditor::Listener
{
public:
    struct EntryRules
    {
        /** A number typed below the minimum shows the minimum while it is typed (a number above
            the maximum always shows the maximum). */
        bool limitTypingBelowMinimum = true;
        /** Return shows the limited number in the label before the value is set. */
        bool limitLabelOnReturn = true;
        bool editorPopupMenu = false;
        /** The value text after a reported change is the slider's textFromValueFunction's. */
        bool useTextFromValueFunction = true;
    };

    template <typename... BaseArguments>
    explicit ValueEntrySlider (EntryRules rulesToUse, BaseArguments&&... baseArguments)
        : ControlSlider<SliderBase> (std::forward<BaseArguments> (baseArguments)...),
          rules (rulesToUse)
    {
        buildChildren();
    }

    ~ValueEntrySlider() override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;

    void labelTextChanged (juce::Label*) override;
    void textEditorTextChanged (juce::TextEditor&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void enablementChanged() override;

    /** The caption's text. */
    void setCaption (const juce::String& text);
    /** Shows a text of the owner's in place of the value's until the value next changes. */
    void setValueText (const juce::String& text);
    const juce::Label& getNameLabel() const noexcept { return *nameLabel; }
    const juce::Label& getValueLabel() const noexcept { return *valueLabel; }
    const juce::TextEditor& getValueEditor() const noexcept { return *valueEditor; }

    /** The control's text for a value: whole values without a decimal point. */
    static juce::String valueText (double value) { return juce::String (value); }

protected:
    using ControlSlider<SliderBase>::hitArea;
    using ControlSlider<SliderBase>::hoverState;
    using ControlSlider<SliderBase>::activeState;

    /** The caption ("Caption"), the value ("Value"; it also shows the text being typed) and the
        typed-entry field laid over it ("Entry"), fully transparent and hidden but while typing. */
    std::unique_ptr<juce::Label> nameLabel;
    std::unique_ptr<juce::Label> valueLabel;
    std::unique_ptr<juce::TextEditor> valueEditor;

    /** Sets the value and shows the value the slider now holds (limited and snapped by its range)
        as the value text. Returns false and changes nothing when the value equals the current one
        exactly. */
    bool setValueShowingText (double value, juce::NotificationType notification)
    {
        if (value == this->getValue())
            return false;

        juce::Slider::setValue (value, notification);
        valueLabel->setText (valueText (this->getValue()), juce::dontSendNotification);
        return true;
    }

    /** Where a double-click opens typed entry; the hit area unless the control says otherwise. */
    virtual const juce::Path& typedEntryArea() const { return hitArea; }

private:
    static constexpr bool boundToTree = std::is_base_of_v<TKX_Slider, SliderBase>;

    void buildChildren();
    /** Shows the range end in the value label when the number lies past it (below the minimum
        only when asked) and returns the number the entry stands for. */
    double limitTypedNumber (double number, bool limitBelowMinimum);
    void commitTypedText (bool limitLabel);
    void closeEditor();

    const EntryRules rules;

    JUCE_DECLARE_NON_COPYABLE (ValueEntrySlider)
};

extern template class ValueEntrySlider<BoxSlider>;
extern template class ValueEntrySlider<TKX_Slider>;
