#pragma once
// Which element of the page the caret is in, read from the source: the last start tag that begins
// before the caret, named by its tag and its place among the start tags of that name. The page has the
// same elements in the same order, so the preview finds it with getElementsByTagName(tag)[index]; only
// the elements a parser adds by itself (an implied BODY or TBODY) are not in the text.
#include <string>
#include <string_view>

struct PreviewElement {
    std::string tag; // lower case; empty when no start tag comes before the position
    int index = -1;
    bool operator==(const PreviewElement&) const = default;
};

// Comments, declarations and end tags are passed over, quoted attribute values may hold '>', and the
// contents of SCRIPT, STYLE, TEXTAREA, TITLE and XMP are text. Tags of other characters than letters
// and digits (custom elements) are passed over.
PreviewElement ElementBefore(std::string_view text, size_t nPos);
