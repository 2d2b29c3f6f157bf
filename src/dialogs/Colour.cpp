#include "dialogs/Colour.h"

#include "platform/Dialog.h"
#include "platform/Operator.h"

#include <QColor>

const std::array<const char*, 17> g_colourNames = {
    "",     "Aqua",  "Black",  "Blue", "Fuchsia", "Gray", "Green", "Lime",   "Maroon",
    "Navy", "Olive", "Purple", "Red",  "Silver",  "Teal", "White", "Yellow",
};

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

COLORREF HexToColour(const CString& text) {
    if (text.size() != 6)
        return 0;
    COLORREF bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = HexValue(text[2 * i]);
        const int low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return 0;
        bytes[i] = static_cast<COLORREF>(high * 16 + low);
    }
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

CString ColourToHex(COLORREF colour) {
    static const char digits[] = "0123456789ABCDEF";
    CString hex;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned byte = (colour >> shift) & 0xFF;
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

void ChooseColourInto(CDialog* pDlg, UINT nIDEdit) {
    CWnd* pEdit = pDlg ? pDlg->GetDlgItem(nIDEdit) : nullptr;
    if (!pEdit)
        return;
    // The picker keeps its custom colours for as long as the program runs.
    const COLORREF initial = HexToColour(pEdit->GetWindowText());
    QColor colour(static_cast<int>(initial & 0xFF), static_cast<int>((initial >> 8) & 0xFF),
                  static_cast<int>((initial >> 16) & 0xFF));
    if (!Operator().ChooseColour(colour))
        return;
    const auto chosen = static_cast<COLORREF>(colour.red()) | (static_cast<COLORREF>(colour.green()) << 8) |
                        (static_cast<COLORREF>(colour.blue()) << 16);
    pEdit->SetWindowText(ColourToHex(chosen));
}

void BindColourButtons(CDialog& dlg, std::initializer_list<ColourButton> buttons) {
    for (const ColourButton& button : buttons)
        dlg.OnCommand(button.nButtonID,
                      [&dlg, nEditID = button.nEditID] { ChooseColourInto(&dlg, nEditID); });
}

void FillColourNames(CWnd& combo) {
    for (const char* name : g_colourNames)
        combo.AddString(name);
}
