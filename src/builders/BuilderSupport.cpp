#include "builders/BuilderSupport.h"

#include "editor/VelmarkView.h"

CString QuotedAttribute(const char* pszName, const CString& value) {
    if (value.empty())
        return {};
    return CString(" ") + pszName + "=\"" + value + "\"";
}

CString BareAttribute(const char* pszName, const CString& value) {
    if (value.empty())
        return {};
    return CString(" ") + pszName + "=" + value;
}

namespace {
CString ToDocumentBytes(const CVelmarkView& view, const CString& text) {
    return view.EncodeText(QString::fromStdString(text)).toStdString();
}
} // namespace

void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart) {
    view.InsertTags(ToDocumentBytes(view, open), ToDocumentBytes(view, close), atStart);
}
