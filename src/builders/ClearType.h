#pragma once
// The "Clear Type:" control group (fragments/clear-type.json) as one piece: the exchange of the members
// it fills and the CLEAR text built from them. The members are CClearTypeFields, generated from the
// fragment; the Values of every template that includes the group derive from it, and the dialog
// exchanges it with DDX_ClearType. Dialog 137 is the group alone.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/values/ClearType.h"
#include "dialogs/values/Lists.h"

class CDataExchange;
class CVelmarkView;

// The group's two numberings: the list, block, rule, division and note dialogs put the unit list at
// 1020; the table and figure dialogs keep 1020 for their own units and put it at 1075.
enum class ClearTypeNumbering { List, Table };

// The button (DDX_Radio on 1005), the unit (DDX_CBString) and the amount (DDX_OptionalNumeral on 1010),
// in this order: the amount is the one value that can be refused.
void DDX_ClearType(CDataExchange* pDX, CClearTypeFields& fields,
                   ClearTypeNumbering numbering = ClearTypeNumbering::List);

// The CLEAR attribute of the group, empty when nothing is to be cleared.
CString ClearAttribute(CVelmarkView& view, const CClearTypeFields& fields);

// The group's CLEAR attribute read back: "left", "right", "all" or an amount and its unit; none clears
// the group. True when there was one.
bool ReadClearAttribute(CClearTypeFields& fields, const TagAttribute* pAttribute);

// The group as one row of a dialog's field table: exchanged by DDX_ClearType, written as CLEAR at
// place nAt.
template <class Dlg, ClearTypeNumbering numbering = ClearTypeNumbering::List>
Field<Dlg> ClearTypeField(int nAt = 0) {
    return Field<Dlg>::Hook([](Dlg& dlg, CDataExchange* pDX) { DDX_ClearType(pDX, dlg, numbering); },
                            IDC_CLEAR_LEFT)
        .Custom(
            "CLEAR", [](CVelmarkView& view, const Dlg& dlg) { return ClearAttribute(view, dlg); },
            [](Dlg& dlg, const TagAttribute* pAttribute) { return ReadClearAttribute(dlg, pAttribute); },
            nAt);
}

// The group alone, in the HTML 3 area: the definition term and item, and the line break.
class CClearTypeDlg : public CExpandDialog, public IDD_CLEAR_TYPE::Values {
public:
    CClearTypeDlg() : CExpandDialog(IDD_CLEAR_TYPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CClearTypeDlg>> Fields();
};
