/*
 * Scans HTML source from its start to a position and remembers the latest start tag on the way,
 * with a running count for each tag name. ElementBefore hops from '<' to '<', using TagEnd to get
 * past a tag and RawTextEnd to get past contents that are not markup. No tree is built: an end tag
 * does not bring back the parent, so after "</b>" the answer is still that b.
 */
#include "app/PreviewElement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>

namespace {
// In lower case, because they are compared with names already lowered.
constexpr std::array<std::string_view, 5> kRawTextElements = {"script", "style", "textarea", "title", "xmp"};

// The cast matters: isalnum is undefined for negative values, which bytes above 127 can be where
// char is signed.
bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// The position after the '>' that ends the tag begun at nFrom, quoted values passed over.
size_t TagEnd(std::string_view text, size_t nFrom) {
    // The quote character that is open, or 0. The other kind does not close it, so the apostrophe
    // in "it's" is part of the value.
    char quote = 0;
    for (size_t i = nFrom; i < text.size(); ++i) {
        const char c = text[i];
        if (quote)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i + 1;
    }
    // A tag that is not closed takes the rest of the text, which ends the caller's scan.
    return text.size();
}

// Where the end tag of a raw-text element named name starts, at or after nFrom (the end when none).
size_t RawTextEnd(std::string_view text, size_t nFrom, const std::string& name) {
    for (size_t i = text.find("</", nFrom); i != std::string_view::npos; i = text.find("</", i + 2)) {
        // Near the end of the text this can be shorter than the name; the four-iterator equal then
        // says no.
        const std::string_view candidate = text.substr(i + 2, name.size());
        if (std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return i;
    }
    return text.size();
}
} // namespace

PreviewElement ElementBefore(std::string_view text, size_t nPos) {
    PreviewElement element;
    std::map<std::string, int> counts;
    // With nPos at most the size, npos from find fails the loop's test as well.
    nPos = std::min(nPos, text.size());
    size_t i = 0;
    while ((i = text.find('<', i)) < nPos) {
        if (text.substr(i, 4) == "<!--") {
            const size_t end = text.find("-->", i + 4);
            i = end == std::string_view::npos ? text.size() : end + 3;
            continue;
        }
        size_t nNameEnd = i + 1;
        while (nNameEnd < text.size() && IsNameChar(text[nNameEnd]))
            ++nNameEnd;
        // A name begins with a letter, so "<3" is not a start tag.
        const bool bStartTag = nNameEnd > i + 1 && std::isalpha(static_cast<unsigned char>(text[i + 1]));
        if (!bStartTag && (i + 1 >= text.size() || !std::strchr("!?/", text[i + 1]))) {
            ++i; // a '<' in the text
            continue;
        }
        const size_t nEnd = TagEnd(text, nNameEnd);
        std::string name;
        // For "<my-item>" the scan stops at '-': name stays empty, and the tag is neither counted
        // nor remembered.
        if (bStartTag && (nNameEnd >= text.size() || !std::strchr("-:_.", text[nNameEnd]))) {
            for (size_t k = i + 1; k < nNameEnd; ++k)
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            // The count before this tag is its index. In "<p>a<p>b" position 7 gives {p, 1}, while
            // position 4 gives {p, 0}, since a tag beginning at the position itself is not before
            // it.
            element = {name, counts[name]++};
        }
        i = nEnd;
        if (std::find(kRawTextElements.begin(), kRawTextElements.end(), name) != kRawTextElements.end())
            i = RawTextEnd(text, i, name);
    }
    return element;
}
