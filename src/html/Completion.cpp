/*
 * Works out what the typing help can offer at a position: element names, attribute names still
 * unused, end tags for open elements, or the end tag for a start tag just finished. The functions
 * only read the text and the element catalogue; putting anything in is left to the caller.
 * Catalogue names follow the document's letter case as judged by IsLowerCaseDocument, whereas end
 * tags copy the spelling of their start tag.
 */
#include "html/Completion.h"

#include "html/ElementCatalogue.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace html {

namespace {

std::string Cased(std::string name, bool bLower) {
    if (bLower)
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Whether the name has a letter of that case.
bool HasLetter(std::string_view name, bool bUpper) {
    return std::any_of(name.begin(), name.end(), [bUpper](char c) {
        const auto u = static_cast<unsigned char>(c);
        return bUpper ? std::isupper(u) != 0 : std::islower(u) != 0;
    });
}

bool IsSpaceChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// The position of the last '<' before nCaret that no '>' follows before it, reading back in blocks no
// further than kTypingReach; -1 when a '>' comes first or none is found.
int OpenLtBefore(const TagText& text, int nCaret) {
    constexpr int kBlock = 4096;
    const int nFloor = std::max(0, nCaret - kTypingReach);
    // Blocks are taken from the caret backwards, so a nearby bracket costs one read. With the
    // caret at 5000 and the floor at 0, the ranges are 904 to 5000, then 0 to 904.
    for (int nTo = nCaret; nTo > nFloor;) {
        const int nFrom = std::max(nFloor, nTo - kBlock);
        const std::string block = text.Range(nFrom, nTo);
        const size_t found = block.find_last_of("<>");
        if (found != std::string::npos)
            return block[found] == '<' ? nFrom + static_cast<int>(found) : -1;
        nTo = nFrom;
    }
    return -1;
}

} // namespace

// Each element tag within kCaseReach has one vote. A name with any capital counts as upper case,
// and a tie or a text without tags gives false.
bool IsLowerCaseDocument(const TagText& text) {
    const TagReader reader(text);
    const int nReach = std::min(text.Length(), kCaseReach);
    int nLower = 0;
    int nUpper = 0;
    int pos = 0;
    while (std::optional<Tag> tag = reader.NextTag(pos, nReach)) {
        // Moved on before the IsElement check, or a skipped tag would be found again without end.
        pos = tag->nEnd;
        if (!tag->IsElement())
            continue;
        if (HasLetter(tag->name, true))
            ++nUpper;
        else if (HasLetter(tag->name, false))
            ++nLower;
    }
    return nLower > nUpper;
}

std::vector<std::string> ElementNames(std::optional<Standard> standard, bool bLower) {
    const ElementCatalogue& catalogue = ElementCatalogue::Get();
    std::vector<std::string> names;
    for (const auto& [name, element] : catalogue.Elements())
        if (!standard || catalogue.Has(*standard, name))
            names.push_back(Cased(name, bLower));
    return names;
}

std::vector<std::string> AttributeNames(std::optional<Standard> standard, std::string_view element,
                                        const std::vector<std::string>& written, bool bLower) {
    const ElementCatalogue& catalogue = ElementCatalogue::Get();
    const CatalogueElement* entry = catalogue.Find(element);
    if (!entry)
        return {};
    // A set, because several builders of one element may share an attribute.
    std::set<std::string> upper;
    for (const ElementBuilder& builder : entry->builders)
        for (const std::string& attribute : builder.attributes)
            if (!standard || catalogue.Has(*standard, element, attribute))
                upper.insert(attribute);
    // Compared in upper case, before Cased may lower the names: a written "href" removes "HREF".
    for (const std::string& name : written)
        upper.erase(UpperCase(name));
    std::vector<std::string> names;
    for (const std::string& name : upper)
        names.push_back(Cased(name, bLower));
    return names;
}

std::optional<OpenStartTag> StartTagBefore(const TagText& text, int nCaret) {
    // The test for position 0 comes first, so that there is a character to read.
    if (nCaret <= 0 || !IsSpaceChar(text.Range(nCaret - 1, nCaret)[0]))
        return std::nullopt;
    const int nLt = OpenLtBefore(text, nCaret);
    if (nLt < 0)
        return std::nullopt;
    // Read as a tag ended at the caret: an open quote then runs past the '>' and nothing is read.
    std::optional<Tag> tag = ParseTag(text.Range(nLt, nCaret) + '>', nLt);
    if (!tag || tag->kind != TagKind::Start || tag->bSelfClosing)
        return std::nullopt;
    OpenStartTag open{tag->name, {}};
    for (const TagAttribute& attribute : tag->attributes)
        open.attributes.push_back(attribute.name);
    return open;
}

EndTagChoice EndTagsAt(const TagText& text, int nLt) {
    const TagReader reader(text);
    const std::vector<Element> open =
        reader.OpenElementsAt(nLt, std::max(0, nLt - kTypingReach), [](const Element& element) {
            return !HasOptionalEnd(element.startTag.Element());
        });
    EndTagChoice choice;
    for (const Element& element : open)
        choice.names.push_back(element.startTag.name);
    // The last element gathered is preferred if its end tag is required. With LI then UL gathered,
    // nPreferred becomes 1, for UL. The check for an empty list guards both back() and the
    // subtraction.
    if (!open.empty() && !HasOptionalEnd(open.back().startTag.Element()))
        choice.nPreferred = open.size() - 1;
    return choice;
}

std::optional<std::string> EndTagAfterStartTag(const TagText& text, int nCaret) {
    const TagReader reader(text);
    if (nCaret <= 0)
        return std::nullopt;
    const std::optional<Tag> tag = reader.TagAt(nCaret - 1);
    // The tag must end exactly at the caret: a '>' typed inside a quoted value finishes no tag and
    // gets no end tag.
    if (!tag || tag->kind != TagKind::Start || tag->nEnd != nCaret || tag->bSelfClosing)
        return std::nullopt;
    const std::string element = tag->Element();
    if (IsVoidElement(element) || HasOptionalEnd(element))
        return std::nullopt;
    std::string endTag = "</" + tag->name + ">";
    // Cut to the text's length near its end. A matching end tag already behind the caret, in
    // either case, is not doubled.
    const int nFollowing = std::min(text.Length(), nCaret + static_cast<int>(endTag.size()));
    if (UpperCase(text.Range(nCaret, nFollowing)) == UpperCase(endTag))
        return std::nullopt;
    return endTag;
}

} // namespace html
