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
    if (m_nBlockStart < 0 || nPos < m_nBlockStart ||
        nPos >= m_nBlockStart + static_cast<int>(m_block.size())) {
        m_nBlockStart = nPos - nPos % kBlock;
        m_block = m_text.Range(m_nBlockStart, std::min(m_nBlockStart + kBlock, m_nLength));
        m_nFetched += static_cast<long long>(m_block.size());
    }
    return m_block[static_cast<size_t>(nPos - m_nBlockStart)];
}

// The parse of the tag whose '<' is at nLt, reading no byte at or after nLimit.
std::optional<Tag> TagReader::ParseAt(int nLt, int nLimit) const {
    nLimit = std::min({nLimit, m_nLength, nLt + kMaxTagLength});
    Tag tag;
    tag.nStart = nLt;
    int p = nLt + 1;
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
                for (++p; p < nLimit && At(p) != quote;)
                    attribute.value += At(p++);
                if (p >= nLimit)
                    return std::nullopt;
                ++p;
            } else {
                while (p < nLimit && !IsSpace(At(p)) && At(p) != '>')
                    attribute.value += At(p++);
            }
        }
        tag.bSelfClosing = false;
        tag.attributes.push_back(std::move(attribute));
    }
    return std::nullopt;
}

std::optional<Tag> TagReader::TagAt(int nPos) const {
    const int nFloor = std::max(0, nPos - kMaxTagLength);
    for (int lt = std::min(nPos, m_nLength - 1); lt >= nFloor; --lt) {
        if (At(lt) != '<')
            continue;
        std::optional<Tag> tag = ParseAt(lt, m_nLength);
        if (!tag)
            continue; // a '<' of the text ("a < b"), or one inside a quoted value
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

std::optional<Tag> TagReader::PreviousTag(int nPos, int nLimit) const {
    nLimit = std::max(nLimit, 0);
    for (int p = std::min(nPos, m_nLength) - 1; p >= nLimit; --p) {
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
        if (At(p) != '<')
            continue;
        if (std::optional<Tag> tag = ParseAt(p, nPos); tag && tag->nEnd <= nPos)
            return tag;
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

std::optional<Tag> TagReader::StartOf(const Tag& endTag, int nLimit) const {
    const std::string element = endTag.Element();
    if (IsRawText(element))
        return RawTextStart(endTag, nLimit);
    std::vector<std::string> closed;
    int pos = endTag.nStart;
    while (std::optional<Tag> tag = PreviousTag(pos, nLimit)) {
        pos = tag->nStart;
        const std::string name = tag->Element();
        if (tag->kind == TagKind::End && IsRawText(name)) {
            if (std::optional<Tag> start = RawTextStart(*tag, nLimit))
                pos = start->nStart;
        } else if (tag->kind == TagKind::End) {
            if (!IsVoidElement(name))
                closed.push_back(name);
        } else if (tag->kind == TagKind::Start) {
            // End tags that no start tag between matches (a stray "</I>") are passed over.
            const auto it = std::find(closed.rbegin(), closed.rend(), name);
            if (it == closed.rend() && name == element)
                return tag;
            if (it != closed.rend())
                closed.resize(static_cast<size_t>(closed.rend() - it - 1));
        }
    }
    return std::nullopt;
}

namespace {
// Walks back from nPos over whole elements (an end tag and, further back, its start tag) and offers each
// start tag left unclosed by the walk to accept, innermost first, until it takes one.
template <class Accept>
std::optional<Element> WalkBack(const TagReader& reader, int nPos, int nLimit, Accept accept) {
    std::vector<std::string> closed;
    while (std::optional<Tag> tag = reader.PreviousTag(nPos, nLimit)) {
        nPos = tag->nStart;
        const std::string name = tag->Element();
        if (tag->kind == TagKind::End && IsRawText(name)) {
            if (std::optional<Tag> start = reader.RawTextStart(*tag, nLimit))
                nPos = start->nStart;
            continue;
        }
        if (tag->kind == TagKind::End) {
            if (!IsVoidElement(name))
                closed.push_back(name);
            continue;
        }
        if (tag->kind != TagKind::Start)
            continue;
        if (!closed.empty()) {
            const auto it = std::find(closed.rbegin(), closed.rend(), name);
            if (it != closed.rend())
                closed.resize(static_cast<size_t>(closed.rend() - it - 1));
            continue;
        }
        if (IsVoidElement(name) || tag->bSelfClosing)
            continue;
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
