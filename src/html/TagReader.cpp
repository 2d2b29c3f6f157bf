#include "html/TagReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace html {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == '.' || c == ':';
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

template <size_t N> bool OneOf(std::string_view element, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), element) != names.end();
}

// HTML 2.0 and 3.0's empty elements, the extensions' (SPOT, TAB, OVERLAY, FRAME, AREA, BGSOUND, WBR...),
// and the later ones a hand-written page may hold.
constexpr std::array<std::string_view, 25> kVoid{
    "AREA",  "BASE",   "BASEFONT", "BGSOUND", "BR",   "COL",   "EMBED",  "FRAME",   "HR",
    "IMG",   "INPUT",  "ISINDEX",  "KEYGEN",  "LINK", "META",  "NEXTID", "OVERLAY", "PARAM",
    "RANGE", "SOURCE", "SPACER",   "SPOT",    "TAB",  "TRACK", "WBR"};

constexpr std::array<std::string_view, 18> kOptionalEnd{"BODY",  "COLGROUP", "DD",     "DT", "HEAD",  "HTML",
                                                        "LI",    "OPTGROUP", "OPTION", "P",  "TBODY", "TD",
                                                        "TFOOT", "TH",       "THEAD",  "TR", "RB",    "RT"};

// The elements whose start ends an open paragraph.
constexpr std::array<std::string_view, 36> kClosesParagraph{
    "ADDRESS", "BANNER",    "BLOCKQUOTE", "BQ",    "CENTER",  "DD",   "DIR",      "DIV",  "DL",
    "DT",      "FIELDSET",  "FIG",        "FORM",  "H1",      "H2",   "H3",       "H4",   "H5",
    "H6",      "HR",        "ISINDEX",    "LI",    "LISTING", "MENU", "MULTICOL", "NOTE", "OL",
    "P",       "PLAINTEXT", "PRE",        "TABLE", "UL",      "XMP",  "TD",       "TH",   "TR"};

constexpr std::array<std::string_view, 2> kListItems{"DD", "DT"};
constexpr std::array<std::string_view, 3> kSections{"TBODY", "TFOOT", "THEAD"};
constexpr std::array<std::string_view, 4> kRowStarts{"TR", "TBODY", "TFOOT", "THEAD"};
constexpr std::array<std::string_view, 6> kCellStarts{"TD", "TH", "TR", "TBODY", "TFOOT", "THEAD"};

} // namespace

bool IsRawText(std::string_view element) {
    return element == "SCRIPT" || element == "STYLE";
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool IsVoidElement(std::string_view element) {
    return OneOf(element, kVoid);
}

bool HasOptionalEnd(std::string_view element) {
    return OneOf(element, kOptionalEnd);
}

bool StartClosesOpen(std::string_view next, std::string_view open) {
    if (open == "P")
        return OneOf(next, kClosesParagraph);
    if (open == "LI")
        return next == "LI";
    if (OneOf(open, kListItems))
        return OneOf(next, kListItems);
    if (open == "OPTION")
        return next == "OPTION" || next == "OPTGROUP";
    if (open == "OPTGROUP")
        return next == "OPTGROUP";
    if (open == "TD" || open == "TH")
        return OneOf(next, kCellStarts);
    if (open == "TR")
        return OneOf(next, kRowStarts);
    if (OneOf(open, kSections))
        return OneOf(next, kSections);
    if (open == "HEAD")
        return next == "BODY" || next == "FRAMESET";
    if (open == "COLGROUP")
        return next != "COL";
    return false;
}

std::string Tag::Element() const {
    return UpperCase(name);
}

const TagAttribute* Tag::Find(std::string_view attribute) const {
    for (const TagAttribute& candidate : attributes)
        if (EqualNoCase(candidate.name, attribute))
            return &candidate;
    return nullptr;
}

std::optional<Tag> ParseTag(std::string_view text, int nOffset) {
    const StringTagText source(text);
    std::optional<Tag> tag = TagReader(source).NextTag(0, 1);
    if (!tag || tag->nEnd != static_cast<int>(text.size()))
        return std::nullopt;
    tag->nStart += nOffset;
    tag->nEnd += nOffset;
    return tag;
}

TagReader::TagReader(const TagText& text) : m_text(text), m_nLength(text.Length()) {}

char TagReader::At(int nPos) const {
    if (nPos < 0 || nPos >= m_nLength)
        return '\0';
    auto holds = [nPos](const std::string& block, int nStart) {
        return nStart >= 0 && nPos >= nStart && nPos < nStart + static_cast<int>(block.size());
    };
    if (!holds(m_block, m_nBlockStart)) {
        // The block left is kept: a parse that reads on into the next block returns to it.
        std::swap(m_block, m_spareBlock);
        std::swap(m_nBlockStart, m_nSpareBlockStart);
    }
    if (!holds(m_block, m_nBlockStart)) {
        m_nBlockStart = nPos - nPos % kBlock;
        m_block = m_text.Range(m_nBlockStart, std::min(m_nBlockStart + kBlock, m_nLength));
        m_nFetched += static_cast<long long>(m_block.size());
    }
    return m_block[static_cast<size_t>(nPos - m_nBlockStart)];
}

// The parse of the tag whose '<' is at nLt, reading no byte at or after nLimit.
std::optional<Tag> TagReader::ParseAt(int nLt, int nLimit, int* pnRead) const {
    nLimit = std::min({nLimit, m_nLength, nLt + kMaxTagLength});
    if (pnRead)
        *pnRead = 0;
    // A whole tag reads the same under any limit past its end.
    for (const std::optional<Tag>& parsed : m_parsed)
        if (parsed && parsed->nStart == nLt && parsed->nEnd <= nLimit)
            return parsed;
    int p = nLt + 1;
    std::optional<Tag> parsed = ParseFrom(nLt, nLimit, p);
    if (pnRead)
        *pnRead = p - nLt;
    return parsed;
}

std::optional<Tag> TagReader::ParseFrom(int nLt, int nLimit, int& p) const {
    Tag tag;
    tag.nStart = nLt;
    auto readName = [&] {
        std::string name;
        while (p < nLimit && IsNameChar(At(p)))
            name += At(p++);
        return name;
    };
    if (At(p) == '!' && At(p + 1) == '-' && At(p + 2) == '-') {
        tag.kind = TagKind::Comment;
        for (p += 3; p + 2 < nLimit; ++p)
            if (At(p) == '-' && At(p + 1) == '-' && At(p + 2) == '>') {
                tag.nEnd = p + 3;
                return tag;
            }
        return std::nullopt;
    }
    if (At(p) == '!' || At(p) == '?') {
        tag.kind = TagKind::Declaration;
        ++p;
        tag.name = readName();
    } else if (At(p) == '/') {
        tag.kind = TagKind::End;
        ++p;
        if (!IsNameStart(At(p)))
            return std::nullopt;
        tag.name = readName();
    } else {
        if (!IsNameStart(At(p)))
            return std::nullopt;
        tag.name = readName();
    }
    while (p < nLimit) {
        const char c = At(p);
        if (c == '>') {
            tag.nEnd = p + 1;
            return tag;
        }
        if (IsSpace(c) || tag.kind != TagKind::Start) {
            ++p;
            continue;
        }
        if (c == '/') {
            tag.bSelfClosing = At(p + 1) == '>';
            ++p;
            continue;
        }
        TagAttribute attribute;
        while (p < nLimit && !IsSpace(At(p)) && At(p) != '=' && At(p) != '>' &&
               !(At(p) == '/' && At(p + 1) == '>'))
            attribute.name += At(p++);
        if (attribute.name.empty()) {
            ++p; // a '=' with no name before it
            continue;
        }
        int q = p;
        while (q < nLimit && IsSpace(At(q)))
            ++q;
        if (At(q) == '=') {
            attribute.bHasValue = true;
            for (p = q + 1; p < nLimit && IsSpace(At(p));)
                ++p;
            const char quote = At(p);
            if (quote == '"' || quote == '\'') {
                attribute.quote = quote;
                attribute.nValueStart = p + 1;
                for (++p; p < nLimit && At(p) != quote;)
                    attribute.value += At(p++);
                if (p >= nLimit)
                    return std::nullopt;
                ++p;
            } else {
                attribute.nValueStart = p;
                while (p < nLimit && !IsSpace(At(p)) && At(p) != '>')
                    attribute.value += At(p++);
            }
        }
        tag.bSelfClosing = false;
        tag.attributes.push_back(std::move(attribute));
    }
    return std::nullopt;
}

std::optional<Tag> TagReader::ParseWithin(int nLt, int nLimit, int& nBudget) const {
    int nRead = 0;
    std::optional<Tag> tag = ParseAt(nLt, std::min(nLimit, nLt + nBudget), &nRead);
    nBudget -= std::max(nRead, 1);
    if (tag && nRead > 0) {
        m_parsed[1] = std::move(m_parsed[0]);
        m_parsed[0] = tag;
    }
    return tag;
}

namespace {
// Whether the quoted value of an attribute of tag holds nPos.
bool InQuotedValue(const Tag& tag, int nPos) {
    return std::any_of(tag.attributes.begin(), tag.attributes.end(), [&](const TagAttribute& attribute) {
        return attribute.quote && attribute.nValueStart <= nPos &&
               nPos < attribute.nValueStart + static_cast<int>(attribute.value.size());
    });
}
} // namespace

Tag TagReader::Enclosing(Tag candidate, int nFloor, int& nBudget, bool bOuter) const {
    nFloor = std::max(nFloor, candidate.nEnd - kMaxTagLength);
    auto encloses = [&](const Tag& tag) {
        return tag.nEnd >= candidate.nEnd && InQuotedValue(tag, candidate.nStart);
    };
    for (int lt = candidate.nStart - 1; lt >= nFloor && nBudget > 0; --lt) {
        if (At(lt) != '<')
            continue;
        std::optional<Tag> tag = ParseWithin(lt, m_nLength, nBudget);
        if (!tag)
            continue; // a '<' of the text, or of a value of a tag further back
        if (encloses(*tag)) {
            candidate = std::move(*tag);
            continue;
        }
        // A tag of its own before the candidate: what lies between them is text, unless both lie in
        // the values of one tag further back ("<A ALT='<I>' TITLE='<B>'>").
        if (!bOuter)
            break;
        Tag outer = Enclosing(*tag, nFloor, nBudget, false);
        if (outer.nStart == tag->nStart || !encloses(outer))
            break;
        lt = outer.nStart;
        candidate = std::move(outer);
    }
    return candidate;
}

std::optional<Tag> TagReader::CommentAround(int nPos) const {
    auto endsComment = [&](int p) { return At(p) == '-' && At(p + 1) == '-' && At(p + 2) == '>'; };
    auto startsComment = [&](int p) {
        return At(p) == '<' && At(p + 1) == '!' && At(p + 2) == '-' && At(p + 3) == '-';
    };
    // Only a "-->" after the position can end a comment that holds it; most texts have none near.
    const int nReach = std::min(m_nLength, nPos + kMaxTagLength);
    int nClose = FindForward('-', std::max(nPos - 2, 0), nReach);
    while (nClose >= 0 && !endsComment(nClose))
        nClose = FindForward('-', nClose + 1, nReach);
    if (nClose < 0)
        return std::nullopt;
    for (int p = std::min(nPos, m_nLength - 1); p >= std::max(0, nClose + 3 - kMaxTagLength); --p) {
        if (p + 3 < nPos && endsComment(p))
            return std::nullopt; // a comment ended before the position
        if (startsComment(p)) {
            std::optional<Tag> comment = ParseAt(p, m_nLength);
            if (comment && comment->nEnd >= nPos)
                return comment;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Tag> TagReader::TagAt(int nPos) const {
    const int nFloor = std::max(0, nPos - kMaxTagLength);
    int nBudget = kTagAtBudget;
    for (int lt = std::min(nPos, m_nLength - 1); lt >= nFloor && nBudget > 0; --lt) {
        if (At(lt) != '<')
            continue;
        std::optional<Tag> tag = ParseWithin(lt, m_nLength, nBudget);
        if (!tag)
            continue; // a '<' of the text ("a < b"), or one inside a quoted value
        if (tag->kind == TagKind::Comment)
            return tag->nEnd < nPos ? std::nullopt : tag;
        // A "tag" inside a comment is the comment's text.
        if (std::optional<Tag> comment = CommentAround(nPos))
            return comment;
        tag = Enclosing(std::move(*tag), nFloor, nBudget, true);
        // A tag that ends before the position is the last one before it: the position is in none.
        if (tag->nEnd < nPos)
            return std::nullopt;
        return tag;
    }
    return std::nullopt;
}

int TagReader::FindForward(char c, int nPos, int nLimit) const {
    while (nPos < nLimit) {
        At(nPos); // brings nPos's block in
        const int nBlockEnd = std::min(nLimit, m_nBlockStart + static_cast<int>(m_block.size()));
        const char* pBlock = m_block.data() - m_nBlockStart;
        if (const void* pFound = std::memchr(pBlock + nPos, c, static_cast<size_t>(nBlockEnd - nPos)))
            return static_cast<int>(static_cast<const char*>(pFound) - pBlock);
        nPos = nBlockEnd;
    }
    return -1;
}

std::optional<Tag> TagReader::NextTag(int nPos, int nLimit) const {
    nLimit = std::min(nLimit, m_nLength);
    for (int lt = FindForward('<', std::max(nPos, 0), nLimit); lt >= 0; lt = FindForward('<', lt + 1, nLimit))
        if (std::optional<Tag> tag = ParseAt(lt, m_nLength))
            return tag;
    return std::nullopt;
}

bool TagReader::QuoteBefore(int nPos, int nFloor) const {
    for (int p = nPos - 1; p >= std::max(nFloor, nPos - kMaxTagLength); --p) {
        const char c = At(p);
        if (c == '"' || c == '\'')
            return true;
        if (c == '>')
            return false;
    }
    return false;
}

std::optional<Tag> TagReader::PreviousTag(int nPos, int nLimit) const {
    nLimit = std::max(nLimit, 0);
    int nLastClose = -1; // the last '>' before nPos: a tag that ends by nPos ends there or before it
    for (int p = std::min(nPos, m_nLength) - 1; p >= nLimit; --p) {
        if (At(p) == '>' && nLastClose < 0)
            nLastClose = p;
        // A comment is taken whole from its end, so that the tags inside it stay out of the walk.
        if (At(p) == '>' && At(p - 1) == '-' && At(p - 2) == '-') {
            for (int lt = p - 3; lt >= std::max(nLimit, p - kMaxTagLength); --lt)
                if (At(lt) == '<' && At(lt + 1) == '!' && At(lt + 2) == '-' && At(lt + 3) == '-') {
                    std::optional<Tag> comment = ParseAt(lt, p + 1);
                    if (comment && comment->nEnd == p + 1)
                        return comment;
                    break;
                }
            continue;
        }
        if (At(p) != '<' || nLastClose < 0)
            continue;
        std::optional<Tag> tag = ParseAt(p, nLastClose + 1);
        if (!tag)
            continue;
        // A tag inside a value has the value's opening quote before it, with no '>' between them but
        // one inside the value: the quick look spares the walk a search back from every tag.
        if (QuoteBefore(tag->nStart, nLimit)) {
            int nBudget = kTagAtBudget;
            tag = Enclosing(std::move(*tag), nLimit, nBudget, true);
        }
        if (tag->nEnd <= nPos)
            return tag;
        // nPos lies in a value of this tag: the tag before it is the one asked for.
        p = tag->nStart;
        nLastClose = -1;
    }
    return std::nullopt;
}

int TagReader::SkipRawText(const Tag& startTag, int nLimit) const {
    const std::string close = "</" + startTag.Element();
    nLimit = std::min(nLimit, m_nLength);
    for (int p = FindForward('<', startTag.nEnd, nLimit);
         p >= 0 && p + static_cast<int>(close.size()) <= nLimit; p = FindForward('<', p + 1, nLimit)) {
        if (At(p + 1) != '/')
            continue;
        std::string candidate;
        for (size_t i = 0; i < close.size(); ++i)
            candidate += At(p + static_cast<int>(i));
        if (EqualNoCase(candidate, close))
            return p;
    }
    return nLimit;
}

ElementEnd TagReader::EndOf(const Tag& startTag, int nLimit) const {
    ElementEnd end;
    const std::string element = startTag.Element();
    if (IsVoidElement(element) || startTag.bSelfClosing) {
        end.how = ElementEnd::How::Void;
        end.nPosition = startTag.nEnd;
        return end;
    }
    auto implied = [&](int nPosition) {
        end.how = ElementEnd::How::Implied;
        end.nPosition = nPosition;
        return end;
    };
    std::vector<std::string> open{element};
    int pos = IsRawText(element) ? SkipRawText(startTag, nLimit) : startTag.nEnd;
    while (std::optional<Tag> tag = NextTag(pos, nLimit)) {
        pos = tag->nEnd;
        const std::string name = tag->Element();
        if (tag->kind == TagKind::Start) {
            // The new element ends the open ones whose end tag may be left out, as far down as one of them
            // it closes; an element that needs its end tag keeps those below it open.
            size_t nClose = open.size();
            for (size_t i = open.size(); i-- > 0;) {
                if (StartClosesOpen(name, open[i]))
                    nClose = i;
                if (!HasOptionalEnd(open[i]))
                    break;
            }
            if (nClose == 0)
                return implied(tag->nStart);
            open.resize(nClose);
            if (!IsVoidElement(name) && !tag->bSelfClosing)
                open.push_back(name);
            if (IsRawText(name))
                pos = SkipRawText(*tag, nLimit);
        } else if (tag->kind == TagKind::End) {
            const auto it = std::find(open.rbegin(), open.rend(), name);
            if (it == open.rend()) {
                // The end of an element begun before this one ends this one too, when its end may be left
                // out; any other end tag that closes nothing open is passed over.
                if (HasOptionalEnd(element))
                    return implied(tag->nStart);
                continue;
            }
            const size_t nIndex = static_cast<size_t>(open.rend() - it - 1);
            if (nIndex == 0) {
                end.how = ElementEnd::How::EndTag;
                end.nPosition = tag->nEnd;
                end.endTag = std::move(tag);
                return end;
            }
            open.resize(nIndex);
        }
    }
    end.nPosition = std::min(nLimit, m_nLength);
    return end;
}

std::optional<Tag> TagReader::RawTextStart(const Tag& endTag, int nLimit) const {
    const std::string element = endTag.Element();
    int pos = endTag.nStart;
    while (std::optional<Tag> tag = PreviousTag(pos, nLimit)) {
        if (tag->kind == TagKind::Start && tag->Element() == element)
            return tag;
        pos = tag->nStart;
    }
    return std::nullopt;
}

namespace {
// The end tags a walk back has met whose start tags it has not met yet, innermost last.
class ClosedElements {
public:
    void Close(const std::string& name) {
        if (!IsVoidElement(name))
            m_names.push_back(name);
    }
    // A start tag met on the way back (name: its element): whether the walk leaves it open (no end
    // tag met closes it).
    bool LeftOpen(const Tag& start, const std::string& name) {
        if (IsVoidElement(name) || start.bSelfClosing)
            return false;
        const auto it = std::find(m_names.rbegin(), m_names.rend(), name);
        if (it != m_names.rend()) {
            m_names.resize(static_cast<size_t>(m_names.rend() - it - 1));
            return false;
        }
        if (m_names.empty())
            return true;
        // An element whose end may be left out lies inside one closed later ("<TD>" in a nested table).
        if (HasOptionalEnd(name))
            return false;
        // One whose end cannot be left out is no content of them: the end tags met are stray.
        m_names.clear();
        return true;
    }

private:
    std::vector<std::string> m_names;
};
} // namespace

std::optional<Tag> TagReader::StartOf(const Tag& endTag, int nLimit) const {
    const std::string element = endTag.Element();
    if (IsRawText(element))
        return RawTextStart(endTag, nLimit);
    ClosedElements closed;
    int pos = endTag.nStart;
    while (std::optional<Tag> tag = PreviousTag(pos, nLimit)) {
        pos = tag->nStart;
        const std::string name = tag->Element();
        if (tag->kind == TagKind::End && IsRawText(name)) {
            if (std::optional<Tag> start = RawTextStart(*tag, nLimit))
                pos = start->nStart;
        } else if (tag->kind == TagKind::End) {
            closed.Close(name);
        } else if (tag->kind == TagKind::Start && closed.LeftOpen(*tag, name) && name == element) {
            return tag;
        }
    }
    return std::nullopt;
}

namespace {
// Walks back from nPos over whole elements (an end tag and, further back, its start tag) and offers each
// start tag left unclosed by the walk to accept, innermost first, until it takes one.
template <class Accept>
std::optional<Element> WalkBack(const TagReader& reader, int nPos, int nLimit, Accept accept) {
    ClosedElements closed;
    while (std::optional<Tag> tag = reader.PreviousTag(nPos, nLimit)) {
        nPos = tag->nStart;
        const std::string name = tag->Element();
        if (tag->kind == TagKind::End && IsRawText(name)) {
            if (std::optional<Tag> start = reader.RawTextStart(*tag, nLimit))
                nPos = start->nStart;
            continue;
        }
        if (tag->kind == TagKind::End)
            closed.Close(name);
        else if (tag->kind == TagKind::Start && closed.LeftOpen(*tag, name))
            if (std::optional<Element> element = accept(*tag))
                return element;
    }
    return std::nullopt;
}
} // namespace

std::optional<Element> TagReader::ElementAround(int nStart, int nEnd, int nLimit) const {
    const int nForward = m_nLength;
    auto holds = [&](const Element& element) {
        const int nExtent = element.end.how == ElementEnd::How::Unknown ? m_nLength : element.Extent();
        return element.startTag.nStart <= nStart && nExtent >= nEnd &&
               (element.startTag.nStart < nStart || nExtent > nEnd);
    };
    // The tag at the start of the range comes first: its own element, or for an end tag the element it ends.
    int nWalkFrom = nStart;
    if (std::optional<Tag> tag = TagAt(nStart); tag && tag->nEnd > nStart) {
        nWalkFrom = tag->nStart;
        std::optional<Element> element;
        if (tag->kind == TagKind::Start)
            element = Element{*tag, EndOf(*tag, nForward)};
        else if (tag->kind == TagKind::End)
            if (std::optional<Tag> start = StartOf(*tag, nLimit))
                element = Element{*start, ElementEnd{ElementEnd::How::EndTag, tag, tag->nEnd}};
        if (element && holds(*element))
            return element;
        if (element)
            nWalkFrom = element->startTag.nStart;
    }
    return WalkBack(*this, nWalkFrom, nLimit, [&](const Tag& start) -> std::optional<Element> {
        Element element{start, EndOf(start, nForward)};
        if (holds(element))
            return element;
        return std::nullopt;
    });
}

std::optional<Element> TagReader::OpenElementAt(int nPos, int nLimit) const {
    std::vector<Element> open = OpenElementsAt(nPos, nLimit, [](const Element&) { return true; });
    if (open.empty())
        return std::nullopt;
    return std::move(open.front());
}

std::vector<Element> TagReader::OpenElementsAt(int nPos, int nLimit,
                                               const std::function<bool(const Element&)>& last) const {
    std::vector<Element> open;
    WalkBack(*this, nPos, nLimit, [&](const Tag& start) -> std::optional<Element> {
        Element element{start, EndOf(start, nPos)};
        if (element.end.how != ElementEnd::How::Unknown)
            return std::nullopt;
        open.push_back(element);
        return last(element) ? std::optional<Element>(element) : std::nullopt;
    });
    return open;
}

} // namespace html
