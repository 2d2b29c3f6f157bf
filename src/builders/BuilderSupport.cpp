/*
 * Composes the pieces of text that builders join into tags, and hands finished tags to the view.
 * The composing functions depend on their arguments alone; effects outside the text come only from
 * the two InsertBuiltTags overloads.
 */
#include "builders/BuilderSupport.h"

#include "editor/VelmarkView.h"

CString ColourAttribute(const char* pszName, const CString& strHex) {
    return strHex.empty() ? CString() : QuotedAttribute(pszName, "#" + strHex);
}

CString PercentAttribute(const char* pszName, const CString& strValue, bool bPercent) {
    // "50" as a percentage becomes "50%". An empty value is passed on as it is, since a lone "%"
    // would count as a value.
    return BareAttribute(pszName, strValue.empty() || !bPercent ? strValue : strValue + "%");
}

CString FontSizeAttribute(const CString& strSize, int nSizeType) {
    if (strSize.empty())
        return {};
    switch (nSizeType) {
    case 1:
        return QuotedAttribute("SIZE", "+" + strSize);
    case 2:
        return QuotedAttribute("SIZE", "-" + strSize);
    default:
        return BareAttribute("SIZE", strSize);
    }
}

CString LoopAttribute(BOOL bInfinite, const CString& strLoop) {
    return bInfinite ? CString(" LOOP=infinite") : BareAttribute("LOOP", strLoop);
}

CString LeadingElement(const char* pszTag, const CString& text) {
    if (text.empty())
        return {};
    // With LH and "Fruit", a caller's "<UL" + this + ">" gives "<UL>", a line break and
    // "<LH>Fruit</LH>": the first ">" here ends the caller's start tag.
    return CString(">\r\n<") + pszTag + ">" + text + "</" + pszTag;
}

CString CaptionLine(const CString& text, const CString& strAlign) {
    if (text.empty())
        return {};
    return "<CAPTION" + BareAttribute("ALIGN", strAlign) + ">" + text + "</CAPTION>\r\n";
}

void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart) {
    view.InsertCommandTags(open, close, atStart);
}

// The overload above records no links, so a tag that has link targets must come through this one.
void InsertBuiltTags(CVelmarkView& view, const BuiltTags& tags, BOOL atStart) {
    RecordLinks(tags.links);
    InsertBuiltTags(view, tags.open, tags.close, atStart);
}
