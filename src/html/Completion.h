#pragma once
// What the editor offers while HTML is typed: the element names after '<', a start tag's attributes
// inside it, the end tags that may close what is open after "</", and the end tag a start tag just
// ended by '>' needs. Each question reads only near the caret (and the start of the text for its
// standard and case), so that its cost does not grow with the document.
#include "html/Standards.h"
#include "html/TagReader.h"

#include <optional>
#include <string>
#include <vector>

namespace html {

// How far back from the caret the questions read: the tag being typed, the elements still open.
constexpr int kTypingReach = 64 * 1024;
// How much of the start of the text decides whether the document is written in lower case.
constexpr int kCaseReach = 16 * 1024;

// Whether most element names in the tags of the text's first kCaseReach bytes are in lower case; the
// program writes upper case otherwise (also in a text without tags).
bool IsLowerCaseDocument(const TagText& text);

// The element names of a standard (every element of the program where none is declared), sorted, in
// lower case when asked.
std::vector<std::string> ElementNames(std::optional<Standard> standard, bool bLower);
// The attributes a standard has on the element, sorted, less those in written (names in any case).
std::vector<std::string> AttributeNames(std::optional<Standard> standard, std::string_view element,
                                        const std::vector<std::string>& written, bool bLower);

// The start tag being typed at nCaret: its element as written and the attribute names written so far,
// when the caret stands after its name and a blank, outside a quoted value, and no '>' has ended it.
struct OpenStartTag {
    std::string name;
    std::vector<std::string> attributes;
};
std::optional<OpenStartTag> StartTagBefore(const TagText& text, int nCaret);

// The end tags that may follow "</" typed at nLt (the '<'): the names as their start tags have them,
// innermost first: the elements still open there, up to the first whose end tag may not be left out
// (a P, LI or TD inside a list or table is usually left open for its container's end tag to close).
// nPreferred is the one to offer first: that element, or the innermost when all ends are optional.
struct EndTagChoice {
    std::vector<std::string> names;
    size_t nPreferred = 0;
};
EndTagChoice EndTagsAt(const TagText& text, int nLt);

// The end tag to put after the caret when the '>' before nCaret has just ended a start tag: nothing for
// an element without content, a tag closed by "/>", one whose end tag may be left out, or when that end
// tag follows already.
std::optional<std::string> EndTagAfterStartTag(const TagText& text, int nCaret);

} // namespace html
