#include "builders/BuilderSupport.h"

#include "editor/VelmarkView.h"

CString ColourAttribute(const char* pszName, const CString& strHex) {
    return strHex.empty() ? CString() : QuotedAttribute(pszName, "#" + strHex);
}

CString WidthAttribute(const CString& strWidth, BOOL bPercent) {
    return BareAttribute("WIDTH", strWidth.empty() || !bPercent ? strWidth : strWidth + "%");
}

CString LeadingElement(const char* pszTag, const CString& text) {
    if (text.empty())
        return {};
    return CString(">\r\n<") + pszTag + ">" + text + "</" + pszTag;
}

CString CaptionLine(const CString& text, const CString& strAlign) {
    if (text.empty())
        return {};
    return "<CAPTION" + BareAttribute("ALIGN", strAlign) + ">" + text + "</CAPTION>\r\n";
}

namespace {
CString ToDocumentBytes(const CVelmarkView& view, const CString& text) {
    return view.EncodeText(QString::fromStdString(text)).toStdString();
}
} // namespace

void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart) {
    view.InsertTags(ToDocumentBytes(view, open), ToDocumentBytes(view, close), atStart);
}
