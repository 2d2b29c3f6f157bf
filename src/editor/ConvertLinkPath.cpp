#include "dialogs/UrlHistory.h"
#include "editor/LinkPath.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/Operator.h"
#include "platform/Profile.h"

CString CVelmarkView::ConvertSlashes(CString text) {
    return GetProfileInt("Editing", "Unix Slashes", 0) ? ToForwardSlashes(std::move(text)) : text;
}

CString CVelmarkView::ConvertLinkPath(CString strUrl) {
    AddUrlToHistory(strUrl);
    if (!GetProfileInt("Editing", "RelativePath", 1))
        return ConvertSlashes(strUrl);

    const CDocument* pDoc = GetDocument();
    if (!pDoc || pDoc->GetPathName().isEmpty()) {
        AfxMessageBox(
            "You must save your document before Velmark can generate a relative path.  The pathname "
            "now being returned will be absolute, and you will probably have to alter this path for "
            "your page to work properly.");
        return ConvertSlashes(strUrl);
    }

    CString strResult;
    switch (MakeRelativeLink(strUrl, pDoc->GetPathName().toStdString(), strResult)) {
    case LinkKind::Document:
        return strResult;
    case LinkKind::Relative:
        return ConvertSlashes(strResult);
    case LinkKind::Other:
        break;
    }
    return ConvertSlashes(strUrl);
}
