/*
 * Handles the paired digits and name of each colour row for the dialogs that hold one or more of
 * them. The constructor ties the buttons to their fields, Exchange moves one row at a time, and
 * the two checks run once all rows are saved, since they compare the members that the exchange
 * fills. The rows refer to the dialog's own strings, so this object must not outlive them.
 */
#include "builders/MicrosoftColour.h"

#include "builders/BuilderSupport.h"
#include "dialogs/Colour.h"
#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/Operator.h"
#include "platform/Resources.h"

#include <algorithm>

CMicrosoftColours::CMicrosoftColours(CDialog& dlg, std::vector<MicrosoftColourRow> rows)
    : m_dlg(dlg), m_rows(std::move(rows)) {
    for (const MicrosoftColourRow& row : m_rows)
        BindColourButtons(m_dlg, {{row.ids.nSelectID, row.ids.nHexID, row.ids.nNameID}});
}

// An nHexID that matches no row does nothing.
void CMicrosoftColours::Exchange(CDataExchange* pDX, unsigned nHexID) {
    for (MicrosoftColourRow& row : m_rows)
        if (row.ids.nHexID == nHexID) {
            // The opening exchange gives a new window's list its names before the name is shown.
            CWnd* pList = m_dlg.GetDlgItem(row.ids.nNameID);
            // The test for an empty list keeps a repeated opening exchange from adding the names
            // twice.
            if (!pDX->m_bSaveAndValidate && pList && pList->GetCount() == 0)
                FillColourNames(*pList);
            DDX_ColourNumber(pDX, row.ids.nHexID, row.strHex);
            DDX_CBString(pDX, row.ids.nNameID, row.strName);
        }
}

void CMicrosoftColours::CheckPairs(CDataExchange* pDX) const {
    for (const MicrosoftColourRow& row : m_rows)
        DDV_ColourPair(pDX, row.strHex, row.strName, row.ids.nHexID);
}

// A width of "0" counts as given, since only an empty string is refused. With no width, a dark
// border colour stops the save, but a background colour alone does not, as its row leaves bBorder
// false.
void CMicrosoftColours::CheckBorderWidth(CDataExchange* pDX, const CString& strBorder,
                                         unsigned nBorderID) const {
    if (!pDX->m_bSaveAndValidate || !strBorder.empty())
        return;
    const bool bBorderColour = std::any_of(m_rows.begin(), m_rows.end(), [](const MicrosoftColourRow& row) {
        return row.bBorder && (!row.strHex.empty() || !row.strName.empty());
    });
    if (!bBorderColour)
        return;
    pDX->PrepareEditCtrl(nBorderID);
    AfxMessageBox(LoadString(IDS_BORDER_WIDTH_NEEDED), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
