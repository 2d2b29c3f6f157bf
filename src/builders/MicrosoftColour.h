#pragma once
// The colour rows of the Microsoft dialogs as one piece (fragments/microsoft-colour.json, one include
// per row). A colour is six hex digits in the row's edit, which its Select button fills from the colour
// picker, or a name from the row's colour-name list; a row may not hold both. A dialog keeps one
// CMicrosoftColours over its rows and its members, exchanges each row where its hex field stands in the
// dialog's exchange, and checks the rows after its last field.
#include "platform/CString.h"
#include "resources/ids/MicrosoftColour.h"

#include <vector>

class CDataExchange;
class CDialog;

struct MicrosoftColourRow {
    MicrosoftColourIds ids;
    CString& strHex;  // six hex digits without "#", or empty
    CString& strName; // a name of the colour-name list, or empty
    // A border colour: giving it asks for a border width too (the table dialogs).
    bool bBorder = false;
};

class CMicrosoftColours {
public:
    // The rows in the order the two-colours rule checks them. Binds each Select button on the dialog.
    CMicrosoftColours(CDialog& dlg, std::vector<MicrosoftColourRow> rows);

    // The row whose hex edit is nHexID: its digits (DDX_ColourNumber), then its name; the opening
    // exchange fills the row's list with the colour names first.
    void Exchange(CDataExchange* pDX, unsigned nHexID);
    // After the dialog's last field: the two-colours rule for each row in turn (the focus on the hex
    // edit of the first row that holds both).
    void CheckPairs(CDataExchange* pDX) const;
    // Any border colour, by digits or by name, asks for a border width (edit nBorderID).
    void CheckBorderWidth(CDataExchange* pDX, const CString& strBorder, unsigned nBorderID) const;

private:
    CDialog& m_dlg;
    std::vector<MicrosoftColourRow> m_rows;
};
