/*
 * Moves a clear setting between the dialog's controls, the CClearTypeFields members and the text
 * of a CLEAR attribute. m_nClear selects the form: 0 to 2 are the keywords, 3 is an amount with
 * its unit.
 */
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

bool ReadClearAttribute(CClearTypeFields& fields, const TagAttribute* pAttribute) {
    // Reset first, so that an earlier amount or unit does not survive when the attribute is a
    // keyword or is absent.
    fields = CClearTypeFields();
    if (!pAttribute)
        return false;
    // The order is that of m_nClear: "right" is found at index 1 and stored as 1.
    const char* const kKeywords[] = {"left", "right", "all"};
    for (int i = 0; i < 3; ++i)
        if (field_detail::SameName(pAttribute->value, kKeywords[i])) {
            fields.m_nClear = i;
            return true;
        }
    // "amount unit", as BuildClearAttribute writes it.
    const CString& value = pAttribute->value;
    // "2 em" splits into "2" and "em". Without a blank, as in "40", substr(0, npos) takes the
    // whole value and the unit stays as the reset left it.
    const size_t nBlank = value.find(' ');
    fields.m_nClear = 3;
    fields.m_strClearBy = value.substr(0, nBlank);
    if (nBlank != CString::npos)
        fields.m_strClearUnits = value.substr(nBlank + 1);
    return true;
}

std::span<const Field<CClearTypeDlg>> CClearTypeDlg::Fields() {
    static const Field<CClearTypeDlg> rows[] = {ClearTypeField<CClearTypeDlg>()};
    return rows;
}
