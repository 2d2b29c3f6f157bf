/*
 * Checks one HTML page with the Tidy library and adds checks of its own on standards, links and
 * anchors. Tidy reports through a callback while it parses; the resulting tree is then walked for
 * elements and attributes, and links to anchors are judged once every name has been gathered.
 * Findings carry only an offset until the end, when Run fills in lines and columns and sorts them.
 * Options have to be set before the parse, and a CPageCheck serves for a single run.
 */
#include "check/DocumentCheck.h"

#include "check/PageText.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <tidy.h>
#include <tidybuffio.h>

#include <QString>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

namespace {
// The checking library counts columns with tabs to the next multiple of this.
constexpr int kTabSize = 8;

// The library's messages on which elements and attributes a version of HTML has. For a page of one of
// the four older standards the element catalogue answers that instead, since the library knows none of
// them; for an HTML 5 page they stand.
const std::set<std::string_view> kVersionMessages = {
    "PROPRIETARY_ELEMENT",        "PROPRIETARY_ATTRIBUTE",
    "PROPRIETARY_ATTR_VALUE",     "MISMATCHED_ATTRIBUTE_WARN",
    "MISMATCHED_ATTRIBUTE_ERROR", "REMOVED_HTML5",
    "ELEMENT_VERS_MISMATCH_WARN", "ELEMENT_VERS_MISMATCH_ERROR",
    "BAD_SUMMARY_HTML5",          "ATTRIBUTE_IS_NOT_ALLOWED",
    "OBSOLETE_ELEMENT",           "REPLACING_ELEMENT"};
// The check says itself, once, that a page has no document type line.
constexpr std::string_view kMissingDocType = "MISSING_DOCTYPE";

// The attributes that hold a URL, as the tag commands write them.
const std::set<std::string_view> kLinkAttributes = {"HREF",   "SRC",    "BACKGROUND", "USEMAP", "ACTION",
                                                    "DYNSRC", "LOWSRC", "IMAGEMAP",   "SCRIPT"};

// A null name gives an empty string. The cast to unsigned char is needed because toupper is
// undefined for negative values, which bytes above 127 can be.
std::string Upper(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The library takes the names of new tags in lower case only.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A null string, not an empty one, marks an argument left out. The arguments go in by a single
// arg() call, so a "%2" inside the first one is not taken for a place to fill.
std::string Format(UINT nID, const QString& a1, const QString& a2 = {}, const QString& a3 = {}) {
    QString text = LoadQString(nID);
    text = a3.isNull() ? (a2.isNull() ? text.arg(a1) : text.arg(a1, a2)) : text.arg(a1, a2, a3);
    return text.toStdString();
}

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Owns the library's document and releases it once; a copy would release the same document twice.
struct TidyDocument {
    TidyDoc doc = tidyCreate();
    TidyDocument() = default;
    TidyDocument(const TidyDocument&) = delete;
    TidyDocument& operator=(const TidyDocument&) = delete;
    ~TidyDocument() { tidyRelease(doc); }
};

// The catalogue's elements that the checking library does not know, found by asking it once per
// catalogue: they are declared to it as new tags so that it reads the structure around them.
const std::vector<CVocabulary::Element>& ElementsToDeclare(const CVocabulary& vocabulary) {
    // The key is the catalogue's address, so a catalogue must stay in place and unchanged once
    // asked about. The returned reference outlives the lock because map entries do not move and
    // none is erased.
    static std::mutex mutex;
    static std::map<const CVocabulary*, std::vector<CVocabulary::Element>> known;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = known.find(&vocabulary);
    if (it != known.end())
        return it->second;
    std::vector<CVocabulary::Element> unknown;
    for (const CVocabulary::Element& element : vocabulary.Elements()) {
        TidyDocument probe;
        tidyOptSetBool(probe.doc, TidyQuiet, yes);
        tidySetMessageCallback(probe.doc, [](TidyMessage) { return no; });
        // The element's start tag is parsed as a whole page. The element goes on the list when the
        // body is left without a first child, or when that child has no tag id known to the
        // library.
        const std::string page = "<" + element.name + ">";
        tidyParseString(probe.doc, page.c_str());
        TidyNode body = tidyGetBody(probe.doc);
        TidyNode child = body ? tidyGetChild(body) : nullptr;
        if (!child || tidyNodeGetId(child) == TidyTag_UNKNOWN)
            unknown.push_back(element);
    }
    return known.emplace(&vocabulary, std::move(unknown)).first->second;
}

class CPageCheck {
public:
    CPageCheck(const CheckRequest& request, const CVocabulary& vocabulary, const std::atomic<bool>* pStop)
        : m_request(request), m_vocabulary(vocabulary), m_page(request.text, request.bUtf8), m_pStop(pStop) {
        const html::StringTagText text(request.text);
        // A declaration of some other standard sets m_bDocType but leaves m_standard empty: such a
        // page gets neither the warning about a missing document type nor the catalogue's checks.
        const std::optional<html::DocTypeDeclaration> declaration = html::FindDocType(text);
        m_bDocType = declaration.has_value();
        m_standard = declaration ? declaration->standard : std::nullopt;
    }

    Findings Run();

private:
    bool Stopped() const { return m_pStop && m_pStop->load(); }
    bool IsOlderStandard() const { return m_standard && m_standard != html::Standard::Html5; }
    void SetOptions();
    static Bool OnMessage(TidyMessage message);
    void TakeMessage(TidyMessage message);
    std::string ElementAt(int nOffset) const;
    void WalkElements();
    void CheckElement(TidyNode node);
    void CheckStandard(int nOffset, const std::string& element, TidyNode node);
    void NoteAnchors(TidyNode node);
    void CheckLink(int nOffset, const std::string& element, const std::string& attribute, const char* value);
    void Add(Severity severity, int nOffset, std::string message, std::string element);

    // Both are references, so the request and the catalogue must outlive this object.
    const CheckRequest& m_request;
    const CVocabulary& m_vocabulary;
    CPageText m_page;
    const std::atomic<bool>* m_pStop;
    bool m_bDocType = false;
    std::optional<html::Standard> m_standard; // none for no declaration or another standard's
    TidyDocument m_tidy;
    Findings m_findings;
    // A link to a name within the page, kept until the walk has seen all the names.
    struct PendingAnchor {
        int nOffset;
        std::string element, attribute, name;
    };
    std::vector<PendingAnchor> m_anchorLinks;
    std::set<std::string> m_anchors;
};

void CPageCheck::SetOptions() {
    TidyDoc doc = m_tidy.doc;
    // OnMessage finds its object through this pointer, so it must be set before anything can raise
    // a message.
    tidySetAppData(doc, this);
    tidySetMessageCallback(doc, &CPageCheck::OnMessage);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    // The library holds back errors beyond this number; a high one keeps a long list from being
    // cut short.
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    // OffsetOf is given the same tab size to turn columns back into offsets. With two different
    // sizes, findings after a tab would point to the wrong place.
    tidyOptSetInt(doc, TidyTabSize, kTabSize);
    // This has to agree with the flag m_page was built with, since columns count characters: an
    // accented letter of two bytes is one column in UTF-8 but two in Windows-1252.
    tidyOptSetValue(doc, TidyInCharEncoding, m_request.bUtf8 ? "utf8" : "win1252");
    if (!IsOlderStandard())
        return;
    std::string blocks;
    std::string empties;
    for (const CVocabulary::Element& element : ElementsToDeclare(m_vocabulary)) {
        // Elements without content need a list of their own, or the library would expect an end
        // tag for them. Names are joined with ", " from the second on.
        std::string& list = element.bEmpty ? empties : blocks;
        list += (list.empty() ? "" : ", ") + Lower(element.name);
    }
    if (!blocks.empty())
        tidyOptSetValue(doc, TidyBlockTags, blocks.c_str());
    if (!empties.empty())
        tidyOptSetValue(doc, TidyEmptyTags, empties.c_str());
}

Bool CPageCheck::OnMessage(TidyMessage message) {
    auto* self = static_cast<CPageCheck*>(tidyGetAppData(tidyGetMessageDoc(message)));
    self->TakeMessage(message);
    return no; // nothing goes to the library's own output
}

void CPageCheck::TakeMessage(TidyMessage message) {
    // Levels other than these four, such as information and configuration messages, are dropped.
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level != TidyWarning && level != TidyError && level != TidyBadDocument && level != TidyFatal)
        return;
    const std::string_view key = tidyGetMessageKey(message);
    // An empty m_standard also differs from Html5, so the version messages are dropped for a page
    // without a known standard too.
    if (key == kMissingDocType || (m_standard != html::Standard::Html5 && kVersionMessages.count(key)))
        return;
    const int nLine = tidyGetMessageLine(message);
    // A message without a line concerns the page as a whole and is placed at its start.
    const int nOffset = nLine > 0 ? m_page.OffsetOf(nLine, tidyGetMessageColumn(message), kTabSize) : 0;
    Add(level == TidyWarning ? Severity::Warning : Severity::Error, nOffset, tidyGetMessage(message),
        ElementAt(nOffset));
}

// The name of the start or end tag at nOffset, when a tag begins there.
std::string CPageCheck::ElementAt(int nOffset) const {
    // "</h1>" gives "H1", while a comment's "<!--" gives an empty name because '!' ends the loop
    // at once.
    const std::string_view text = m_page.Text();
    std::size_t i = static_cast<std::size_t>(nOffset);
    if (i >= text.size() || text[i] != '<')
        return {};
    if (++i < text.size() && text[i] == '/')
        ++i;
    std::string name;
    while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-'))
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
    return name;
}

// Line and column stay unset here; Run fills them in from the offset.
void CPageCheck::Add(Severity severity, int nOffset, std::string message, std::string element) {
    Finding finding;
    finding.severity = severity;
    finding.nOffset = nOffset;
    finding.message = std::move(message);
    finding.element = std::move(element);
    m_findings.push_back(std::move(finding));
}

// Depth first and in the order of the text, without recursion: pages nest deeply.
void CPageCheck::WalkElements() {
    std::vector<TidyNode> stack;
    if (TidyNode root = tidyGetRoot(m_tidy.doc))
        stack.push_back(root);
    for (int nSeen = 0; !stack.empty(); ++nSeen) {
        // The stop flag is read at the first node and then once in 4096, which keeps the cost low
        // on large pages.
        if (nSeen % 4096 == 0 && Stopped())
            return;
        TidyNode node = stack.back();
        stack.pop_back();
        const TidyNodeType type = tidyNodeGetType(node);
        // Text, comments and the root are not checked themselves, but their children are still
        // visited.
        if (type == TidyNode_Start || type == TidyNode_StartEnd)
            CheckElement(node);
        std::vector<TidyNode> children;
        for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child))
            children.push_back(child);
        // Pushed in reverse so that the first child is on top: for children A and B, A and
        // everything inside it are handled before B.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

void CPageCheck::CheckElement(TidyNode node) {
    const std::string element = Upper(tidyNodeGetName(node));
    // The element's own position also serves for the findings on its attributes.
    const int nOffset = m_page.OffsetOf(static_cast<int>(tidyNodeLine(node)),
                                        static_cast<int>(tidyNodeColumn(node)), kTabSize);
    if (IsOlderStandard())
        CheckStandard(nOffset, element, node);
    NoteAnchors(node);
    for (TidyAttr attr = tidyAttrFirst(node); attr; attr = tidyAttrNext(attr)) {
        const std::string attribute = Upper(tidyAttrName(attr));
        if (kLinkAttributes.count(attribute))
            CheckLink(nOffset, element, attribute, tidyAttrValue(attr));
    }
}

// Call this only when IsOlderStandard() holds, since m_standard is read without a test. An element
// the standard lacks gets one warning, and its attributes are then passed over.
void CPageCheck::CheckStandard(int nOffset, const std::string& element, TidyNode node) {
    const QString standard = Q(html::StandardName(*m_standard));
    if (!m_vocabulary.HasElement(*m_standard, element)) {
        Add(Severity::Warning, nOffset, Format(IDS_CHECK_ELEMENT_NOT_IN, Q(element), standard), element);
        return;
    }
    for (TidyAttr attr = tidyAttrFirst(node); attr; attr = tidyAttrNext(attr)) {
        const std::string attribute = Upper(tidyAttrName(attr));
        if (!m_vocabulary.HasAttribute(*m_standard, element, attribute))
            Add(Severity::Warning, nOffset,
                Format(IDS_CHECK_ATTRIBUTE_NOT_IN, Q(element), Q(attribute), standard), element);
    }
}

// The names a "#name" link may reach: an anchor's or a map's NAME, and any element's ID.
void CPageCheck::NoteAnchors(TidyNode node) {
    const TidyTagId tag = tidyNodeGetId(node);
    for (TidyAttr attr = tidyAttrFirst(node); attr; attr = tidyAttrNext(attr)) {
        const TidyAttrId id = tidyAttrGetId(attr);
        const bool bName = id == TidyAttr_NAME && (tag == TidyTag_A || tag == TidyTag_MAP);
        // An attribute written without a value gives null, which must not reach std::string. Names
        // are kept in their own case, so "#Top" does not match "top".
        if ((bName || id == TidyAttr_ID) && tidyAttrValue(attr))
            m_anchors.insert(tidyAttrValue(attr));
    }
}

void CPageCheck::CheckLink(int nOffset, const std::string& element, const std::string& attribute,
                           const char* value) {
    if (!value)
        return;
    const LinkTarget target = ResolveLink(value, m_request.links);
    if (target.kind == LinkTarget::Kind::Anchor) {
        // The target's text is the name without its '#', which Run puts back for the message.
        m_anchorLinks.push_back({nOffset, element, attribute, target.text});
        return;
    }
    // With an error code, exists() returns instead of throwing when a path cannot be examined.
    // Targets that are neither anchors nor files give no finding.
    std::error_code error;
    if (target.kind == LinkTarget::Kind::File && !std::filesystem::exists(target.text, error))
        Add(Severity::Error, nOffset, Format(IDS_CHECK_MISSING_FILE, Q(attribute), Q(value)), element);
}

Findings CPageCheck::Run() {
    SetOptions();
    if (!m_bDocType)
        Add(Severity::Warning, 0, LoadString(IDS_CHECK_NO_DOCTYPE), {});
    TidyBuffer buffer;
    tidyBufInit(&buffer);
    // The buffer borrows the request's bytes without copying them. It is detached after the parse
    // so that the library never frees memory the string owns.
    tidyBufAttach(&buffer, reinterpret_cast<byte*>(const_cast<char*>(m_request.text.data())),
                  static_cast<uint>(m_request.text.size()));
    tidyParseBuffer(m_tidy.doc, &buffer);
    tidyBufDetach(&buffer);
    // A stop only shortens the work: Run still returns what it has gathered, so the result is then
    // partial.
    if (!Stopped())
        WalkElements();
    // Judged only after the walk, because a link at the top of a page may lead to a name at its
    // bottom.
    for (const PendingAnchor& link : m_anchorLinks)
        if (!m_anchors.count(link.name))
            Add(Severity::Error, link.nOffset,
                Format(IDS_CHECK_MISSING_ANCHOR, Q(link.attribute), Q("#" + link.name)), link.element);
    // The version messages of HTML 5 come from the library's repair pass, which changes only its own
    // copy of the page.
    if (m_standard == html::Standard::Html5 && !Stopped())
        tidyCleanAndRepair(m_tidy.doc);
    // This must follow the last step that can add a finding, the repair pass included, or later
    // ones would lack a line and column.
    for (Finding& finding : m_findings)
        m_page.LineColumn(finding.nOffset, finding.nLine, finding.nColumn);
    // A stable sort keeps findings at the same offset in the order they were added, so the missing
    // document type warning stays first.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const Finding& a, const Finding& b) { return a.nOffset < b.nOffset; });
    // A member is not moved implicitly on return; without std::move the whole list would be
    // copied.
    return std::move(m_findings);
}
} // namespace

Findings CheckDocument(const CheckRequest& request, const CVocabulary& vocabulary,
                       const std::atomic<bool>* pStop) {
    // The library keeps no state between documents, but its message tables are set up on first use.
    static std::mutex mutex;
    // Held for the whole check, so checks run one at a time and a waiting one does not look at its
    // stop flag. ElementsToDeclare takes its own lock inside this one.
    const std::lock_guard<std::mutex> lock(mutex);
    return CPageCheck(request, vocabulary, pStop).Run();
}
