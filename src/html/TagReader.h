#pragma once
// Reading HTML back: the tag at a position, split into its element name and attributes, and the tag
// that pairs with it by HTML's rules. Every scan is local: it starts at the position it is asked about,
// reads the text in blocks through TagText, and goes no further than its bound, so that a question at the
// end of a 100 MB document costs what it costs at its start.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace html {

// The text being read. An edit control hands out ranges, so that no scan copies the whole text.
class TagText {
public:
    virtual ~TagText() = default;
    virtual int Length() const = 0;
    // The bytes of [nStart, nEnd), which lie within the text.
    virtual std::string Range(int nStart, int nEnd) const = 0;
};

// A text held in memory.
class StringTagText : public TagText {
public:
    explicit StringTagText(std::string_view text) : m_text(text) {}
    int Length() const override { return static_cast<int>(m_text.size()); }
    std::string Range(int nStart, int nEnd) const override {
        return std::string(m_text.substr(nStart, nEnd - nStart));
    }

private:
    std::string_view m_text;
};

struct TagAttribute {
    std::string name;  // as written
    std::string value; // without its quotes
    char quote = 0;    // '"' or '\'', 0 for a bare value or a flag
    bool bHasValue = false;
    int nValueStart = 0; // where the value's first byte lies in the text
};

enum class TagKind {
    Start,
    End,
    Comment,    // <!-- ... -->
    Declaration // <!DOCTYPE ...>, <?...?>
};

struct Tag {
    TagKind kind = TagKind::Start;
    int nStart = 0; // the '<'
    int nEnd = 0;   // just after the '>'
    std::string name;
    std::vector<TagAttribute> attributes;
    bool bSelfClosing = false; // "<BR/>"

    // The element's name in upper case ("td" and "TD" are one element).
    std::string Element() const;
    // The attribute of that name, case ignored; nullptr when the tag has none.
    const TagAttribute* Find(std::string_view attribute) const;
    bool IsElement() const { return kind == TagKind::Start || kind == TagKind::End; }
};

// Splits one tag, its text from '<' to '>' inclusive, which starts at nOffset of the document. Nothing
// when the text is no tag: no name after '<' (a lone "<" of the text), or no closing '>'.
std::optional<Tag> ParseTag(std::string_view text, int nOffset = 0);

// The longest tag the reader recognises. A scan for the tag at a position looks back no further than
// this for its '<', and forward no further for its '>'.
constexpr int kMaxTagLength = 64 * 1024;

// Where an element ends, as the tag after its start tag says.
struct ElementEnd {
    enum class How {
        EndTag,  // its own end tag: endTag
        Implied, // the end tag is left out; the element ends at nPosition (the next element's start)
        Void,    // an element without content: it ends with its start tag
        Unknown  // no end found within the bound
    };
    How how = How::Unknown;
    std::optional<Tag> endTag;
    int nPosition = 0; // where the element's extent ends (after the end tag, or where it is implied)
};

// An element: its start tag and where it ends.
struct Element {
    Tag startTag;
    ElementEnd end;
    int Extent() const { return end.nPosition; }
};

class TagReader {
public:
    explicit TagReader(const TagText& text);

    // The tag whose text holds nPos (from its '<' up to its '>'): start, end, comment or declaration. A
    // position inside a comment gives the comment, whatever it holds. The scan reads no more than
    // kTagAtBudget bytes over all the '<' it tries.
    std::optional<Tag> TagAt(int nPos) const;
    static constexpr int kTagAtBudget = 2 * kMaxTagLength;
    // The first tag (of any kind) that starts at or after nPos and before nLimit, and the last one that
    // ends at or before nPos and starts at or after nLimit.
    std::optional<Tag> NextTag(int nPos, int nLimit) const;
    std::optional<Tag> PreviousTag(int nPos, int nLimit) const;

    // Where the element of a start tag ends, looking no further than nLimit.
    ElementEnd EndOf(const Tag& startTag, int nLimit) const;
    // The start tag of an end tag, looking back no further than nLimit.
    std::optional<Tag> StartOf(const Tag& endTag, int nLimit) const;

    // The start tag of a SCRIPT or STYLE end tag: the text between them is no HTML.
    std::optional<Tag> RawTextStart(const Tag& endTag, int nLimit) const;

    // The innermost element that holds [nStart, nEnd) and is larger than it, starting at or after nLimit;
    // an element whose start tag holds the range counts too. Nothing when no element does.
    std::optional<Element> ElementAround(int nStart, int nEnd, int nLimit) const;
    // The innermost element still open at nPos: begun before it and not ended by then.
    std::optional<Element> OpenElementAt(int nPos, int nLimit) const;
    // The elements still open at nPos, innermost first, up to and with the first that last accepts.
    std::vector<Element> OpenElementsAt(int nPos, int nLimit,
                                        const std::function<bool(const Element&)>& last) const;

    // How many bytes the reader fetched from the text since it was made: scans are shown bounded by it.
    long long BytesFetched() const { return m_nFetched; }

private:
    char At(int nPos) const;
    // The first c in [nPos, nLimit), or -1.
    int FindForward(char c, int nPos, int nLimit) const;
    // *pnRead, when given, learns how many bytes past nLt the parse read.
    std::optional<Tag> ParseAt(int nLt, int nLimit, int* pnRead = nullptr) const;
    // ParseAt's work, which leaves p just past the last byte it read.
    std::optional<Tag> ParseFrom(int nLt, int nLimit, int& p) const;
    // ParseAt charged to a budget of bytes: it reads no further than the budget left, which it spends.
    std::optional<Tag> ParseWithin(int nLt, int nLimit, int& nBudget) const;
    // The tag whose quoted value holds the '<' of candidate, which is then no tag of its own; else
    // candidate. Looks back no further than nFloor, and stops at the first whole tag before it unless
    // (bOuter) a tag further back holds both in its values.
    Tag Enclosing(Tag candidate, int nFloor, int& nBudget, bool bOuter) const;
    // Whether a quote comes before nPos sooner than a '>', looking back no further than nFloor.
    bool QuoteBefore(int nPos, int nFloor) const;
    // The comment that holds nPos: the nearest "<!--" before it comes after the nearest "-->".
    std::optional<Tag> CommentAround(int nPos) const;
    // The extent of a comment or of a raw-text element's content (SCRIPT, STYLE) is skipped whole.
    int SkipRawText(const Tag& startTag, int nLimit) const;

    const TagText& m_text;
    int m_nLength;
    static constexpr int kBlock = 4096;
    mutable std::string m_block;
    mutable int m_nBlockStart = -1;
    mutable std::string m_spareBlock; // the block read before m_block
    mutable int m_nSpareBlockStart = -1;
    mutable long long m_nFetched = 0;
    // The last tags ParseWithin read whole: a walk back parses the tags before each one to see whether
    // they enclose it, and then takes them as its next tags.
    mutable std::array<std::optional<Tag>, 2> m_parsed;
};

// Element and attribute names are compared in upper case.
std::string UpperCase(std::string_view text);

// HTML's rules for pairing, by upper-case element name.
// An element without content, never closed: BR, IMG, INPUT...
bool IsVoidElement(std::string_view element);
// An element whose end tag may be left out: P, LI, TD...
bool HasOptionalEnd(std::string_view element);
// An element whose content is text, not HTML: SCRIPT, STYLE.
bool IsRawText(std::string_view element);
// Whether the start of element next ends the open element open whose end tag was left out.
bool StartClosesOpen(std::string_view next, std::string_view open);

} // namespace html
