#include "builders/ClearType.h"

#include "dialogs/Validation.h"
#include "editor/VelmarkView.h"
#include "platform/DataExchange.h"

void DDX_ClearType(CDataExchange* pDX, CClearTypeFields& fields, ClearTypeNumbering numbering) {
    DDX_Radio(pDX, 1005, fields.m_nClear);
    DDX_CBString(pDX, numbering == ClearTypeNumbering::List ? 1020 : 1075, fields.m_strClearUnits);
    DDX_OptionalNumeral(pDX, 1010, fields.m_strClearBy);
}

CString ClearAttribute(CVelmarkView& view, const CClearTypeFields& fields) {
    return view.BuildClearAttribute(fields.m_nClear, fields.m_strClearBy, fields.m_strClearUnits);
}
