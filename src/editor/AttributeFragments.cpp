// Attribute texts that several tag builders share. Values are written as entered.
#include "editor/VelmarkView.h"

CString CVelmarkView::BuildClearAttribute(int nClear, CString strBy, CString strUnits) {
    switch (nClear) {
    case 0:
        return " CLEAR=left";
    case 1:
        return " CLEAR=right";
    case 2:
        return " CLEAR=all";
    case 3:
        return strUnits.empty() ? CString() : " CLEAR=\"" + strBy + " " + strUnits + "\"";
    default:
        return {};
    }
}

CString CVelmarkView::BuildBlockAttributes(CString strAlign, CString strClearBy, CString strDingbat,
                                           BOOL bNoWrap, int nClear, CString strSrc, CString strClearUnits,
                                           CString strSkip, CString strSeqNum) {
    CString strResult;
    if (!strAlign.empty())
        strResult += " ALIGN=" + strAlign;
    strResult += BuildClearAttribute(nClear, strClearBy, strClearUnits);
    if (!strDingbat.empty())
        strResult += " DINGBAT=\"" + strDingbat + "\"";
    if (!strSrc.empty())
        strResult += " SRC=\"" + ConvertLinkPath(strSrc) + "\"";
    if (bNoWrap)
        strResult += " NOWRAP";
    if (!strSkip.empty())
        strResult += " SKIP=" + strSkip;
    if (!strSeqNum.empty())
        strResult += " SEQNUM=" + strSeqNum;
    return strResult;
}
