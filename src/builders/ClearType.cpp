#include "builders/ClearType.h"

#include "builders/BuilderSupport.h"
#include "dialogs/Validation.h"
#include "editor/VelmarkView.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "resources/ids/Common.h"

void DDX_ClearType(CDataExchange* pDX, CClearTypeFields& fields, ClearTypeNumbering numbering) {
    DDX_Radio(pDX, IDC_CLEAR_LEFT, fields.m_nClear);
    DDX_CBString(pDX, numbering == ClearTypeNumbering::List ? IDC_CLEAR_UNITS : IDC_CLEAR_UNITS_TABLE,
                 fields.m_strClearUnits);
    DDX_OptionalNumeral(pDX, IDC_CLEAR_AMOUNT, fields.m_strClearBy);
}

CString ClearAttribute(CVelmarkView& view, const CClearTypeFields& fields) {
    return view.BuildClearAttribute(fields.m_nClear, fields.m_strClearBy, fields.m_strClearUnits);
}

void CClearTypeDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_ClearType(pDX, *this);
}

void InsertClearTypeTag(CVelmarkView& view, const char* pszTag) {
    CClearTypeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = CString("<") + pszTag;
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    InsertBuiltTags(view, strOpen + ">", {});
}
