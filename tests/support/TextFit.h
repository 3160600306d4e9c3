#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace korvane::test
{
/** The texts of a window that a user cannot read whole. Every label, button and combo box under
    the root that is visible is painted on its own (a box with nothing chosen shows its prompt), as its look draws it, into a context that
    records each glyph and each picture or shape; a text is listed when:
    - it is cut: more dots are drawn than the text holds (the framework's "..."),
    - a word of it is broken over two lines (a line may end after a hyphen),
    - it runs past the left or right edge of its component,
    - it is drawn over a picture or a shape (an icon, an arrow) that its component or the parent
      it sits in draws there, where that picture's ink touches a letter (the space inside a ring
      or an arc is not ink); a disc or plate under the whole text is its background, and an
      underline may cross descenders.
    Each entry reads "<path of the component> '<text>': <why>". Call it on a tab's pages in each
    layout and size; an empty list means every text fits. */
juce::StringArray findTextMisfits (juce::Component& root);
} // namespace korvane::test
