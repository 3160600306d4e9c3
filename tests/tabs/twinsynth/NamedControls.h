#pragma once

// How the twins' tests reach the controls a page names beyond findControl: one a model's page
// may lack, and rows of controls named by an index.

#include "support/FindControl.h"

#include <array>
#include <initializer_list>

namespace korvane::test
{
/** The control of a type that a page names so, or null, without a failure: a control that some
    models' pages lack. */
template <typename Control>
Control* findOptionalControl (juce::Component& root, const juce::String& name)
{
    if (auto* found = dynamic_cast<Control*> (&root); found != nullptr && ControlName::of (root) == name)
        return found;
    for (auto* child : root.getChildren())
        if (auto* found = findOptionalControl<Control> (*child, name))
            return found;
    return nullptr;
}

/** A row of named controls of one type, reached as the row's entries are. */
template <typename Control, size_t size>
struct ControlRow
{
    Control& operator[] (size_t i) const { return *entries[i]; }

    struct Iterator
    {
        Control* const* at;
        Control& operator*() const { return **at; }
        Iterator& operator++()
        {
            ++at;
            return *this;
        }
        bool operator!= (const Iterator& other) const { return at != other.at; }
    };
    Iterator begin() const { return { entries.data() }; }
    Iterator end() const { return { entries.data() + size }; }

    std::array<Control*, size> entries{};
};

/** The controls of a type named by a pattern with its index, from first: "Type1", "Type2", ... */
template <typename Control, size_t size>
ControlRow<Control, size> controlRow (juce::Component& page, const juce::String& stem, int first = 1)
{
    ControlRow<Control, size> row;
    for (size_t i = 0; i < size; ++i)
        row.entries[i] = &control<Control> (page, stem + juce::String (first + (int) i));
    return row;
}

/** The controls of a type with these names, in order. */
template <typename Control, size_t size>
ControlRow<Control, size> controlsNamed (juce::Component& page, std::initializer_list<const char*> names)
{
    ControlRow<Control, size> row;
    size_t i = 0;
    for (auto* name : names)
        if (i < size)
            row.entries[i++] = &control<Control> (page, name);
    return row;
}
} // namespace korvane::test
