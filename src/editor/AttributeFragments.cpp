// The attribute writers, and the attribute texts of the view that several tag builders share. Values
// are written as entered; only link targets are converted.
#include "editor/AttributeFragments.h"

#include "dialogs/UrlHistory.h"
#include "editor/ConvertLinkPath.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/Operator.h"
#include "platform/Resources.h"

#include "resources/ids/Strings.h"
#include <algorithm>

namespace {
// Empty both without a document and for one without a path; ConvertLinkPath takes either as never
// saved.
CString DocumentPath(const CVelmarkView& view) {
    const CDocument* pDoc = view.GetDocument();
    return pDoc ? pDoc->GetPathName().toStdString() : CString();
}

CString Quoted(const char* pszName, const CString& value) {
    return CString(" ") + pszName + "=\"" + value + "\"";
}
} // namespace

CString QuotedAttribute(const char* pszName, const CString& value) {
    return value.empty() ? CString() : Quoted(pszName, value);
}

CString BareAttribute(const char* pszName, const CString& value) {
    return value.empty() ? CString() : CString(" ") + pszName + "=" + value;
}

CString FlagAttribute(const char* pszName, BOOL bSet) {
    return bSet ? CString(" ") + pszName : CString();
}

LinkedText& LinkedText::operator+=(const LinkedText& other) {
    text += other.text;
    links.insert(links.end(), other.links.begin(), other.links.end());
    return *this;
}

LinkedText& LinkedText::operator+=(const CString& other) {
    text += other;
    return *this;
}

// The left operand is a copy that += extends, so in a + b + c the links line up from left to
// right.
LinkedText operator+(LinkedText a, const LinkedText& b) {
    return a += b;
}

LinkedText operator+(LinkedText a, const CString& b) {
    return a += b;
}

// The plain text brings no links, so putting it in front leaves their order as it was.
LinkedText operator+(const CString& a, LinkedText b) {
    b.text.insert(0, a);
    return b;
}

LinkedText LinkAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl) {
    return strUrl.empty() ? LinkedText() : ConvertedAttribute(view, pszName, strUrl);
}

namespace {
// The innermost living CKeptLinks, or null; the outer ones hang behind it through m_pOuter.
const CKeptLinks* s_pKeptLinks = nullptr;
}

CKeptLinks::CKeptLinks(std::vector<CString> targets) : m_targets(std::move(targets)), m_pOuter(s_pKeptLinks) {
    s_pKeptLinks = this;
}

// Correct only if the objects end in the reverse order of their creation, as local variables do;
// otherwise the pointer could name one already destroyed.
CKeptLinks::~CKeptLinks() {
    s_pKeptLinks = m_pOuter;
}

// Asks the innermost object alone: targets held by an outer one do not count while an inner one
// lives. The text must match exactly.
bool CKeptLinks::Kept(const CString& strUrl) {
    return s_pKeptLinks && std::find(s_pKeptLinks->m_targets.begin(), s_pKeptLinks->m_targets.end(),
                                     strUrl) != s_pKeptLinks->m_targets.end();
}

LinkedText ConvertedAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl) {
    // With no link handed back, RecordLinks neither adds this target to the history nor shows a
    // message for it.
    if (CKeptLinks::Kept(strUrl))
        return {Quoted(pszName, strUrl), {}};
    // The returned link carries strUrl rather than the converted text, so the history lists what
    // the user gave.
    const ConvertedLink link = ConvertLinkPath(strUrl, DocumentPath(view), ReadLinkSettings());
    // Written even if the conversion came out empty: the field was given.
    return {Quoted(pszName, link.strText), {{strUrl, link.bUnsavedDocument != FALSE}}};
}

// An empty target from ConvertedAttribute is harmless here, as AddUrlToHistory ignores it. The
// message comes once for each flagged link, not once for the tag.
void RecordLinks(const std::vector<LinkTarget>& links) {
    for (const LinkTarget& link : links) {
        AddUrlToHistory(link.strUrl);
        if (link.bUnsavedDocument)
            AfxMessageBox(LoadString(IDP_SAVE_FOR_RELATIVE_PATH));
    }
}

// With nClear 3, "2" and "em" give CLEAR="2 em". A value outside 0 to 3 writes nothing.
CString CVelmarkView::BuildClearAttribute(int nClear, CString strBy, CString strUnits) {
    switch (nClear) {
    case 0:
        return BareAttribute("CLEAR", "left");
    case 1:
        return BareAttribute("CLEAR", "right");
    case 2:
        return BareAttribute("CLEAR", "all");
    case 3:
        // The amount is written as it is, also empty; without a unit there is nothing to write.
        return strUnits.empty() ? CString() : Quoted("CLEAR", strBy + " " + strUnits);
    default:
        return {};
    }
}
