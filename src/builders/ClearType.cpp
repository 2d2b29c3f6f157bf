#include "builders/ClearType.h"

#include "dialogs/Validation.h"
#include "editor/VelmarkView.h"
#include "platform/DataExchange.h"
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
