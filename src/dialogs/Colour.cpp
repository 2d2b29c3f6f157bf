/*
 * Links the hex edits, colour buttons, name lists and preview boxes of a dialog's colour rows.
 * BindColourButtons sets up each row: a click runs ChooseColourInto, which converts the edit's
 * text to a colour value and back around the picker, and an init step runs BindColourPreview.
 * Since the chosen colour is written into the edit, the preview follows it through the edit's own
 * change signal.
 */
#include "dialogs/Colour.h"

#include "platform/Dialog.h"
#include "platform/Operator.h"

#include <QColor>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

// The length is also part of the declaration in the header, so adding a name means changing both.
const std::array<const char*, 17> g_colourNames = {
    "",     "Aqua",  "Black",  "Blue", "Fuchsia", "Gray", "Green", "Lime",   "Maroon",
    "Navy", "Olive", "Purple", "Red",  "Silver",  "Teal", "White", "Yellow",
};

namespace {
// Gives -1 for a character that is no hex digit, which callers detect as a negative value.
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
    // Red comes first in the text but lowest in the value: "FF8000" gives the bytes 255, 128 and
    // 0, hence 0x0080FF.
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

CString ColourToHex(COLORREF colour) {
    static const char digits[] = "0123456789ABCDEF";
    CString hex;
    // Starts at the lowest byte so that red is written first: 0x0080FF becomes "FF8000", the
    // reverse of HexToColour.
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
    for (const ColourButton& button : buttons) {
        // The handlers keep a reference to the dialog, which must outlive them, but copy the ids,
        // because the initializer list is gone by the time they run.
        dlg.OnCommand(button.nButtonID,
                      [&dlg, nEditID = button.nEditID] { ChooseColourInto(&dlg, nEditID); });
        dlg.OnInitPart([&dlg, button] { BindColourPreview(dlg, button.nEditID, button.nNameID); });
    }
}

std::optional<QColor> PreviewColour(const CString& hex, const CString& name) {
    // Valid digits win over the name. The length test matters because all_of accepts an empty
    // text.
    if (hex.size() == 6 && std::all_of(hex.begin(), hex.end(), [](char c) { return HexValue(c) >= 0; }))
        return QColor(QString::fromStdString("#" + hex));
    // The sixteen names are those of the colours Qt knows by the same names.
    if (const QColor named = QColor::fromString(QString::fromStdString(name).toLower());
        !name.empty() && named.isValid())
        return named;
    return std::nullopt;
}

namespace {
// Finds the disabled edit in the row of nEditID, whichever of the two controls names the other as
// its neighbour; 0 when there is none.
UINT PreviewBoxOf(const CDialogTemplate& dialogTemplate, UINT nEditID) {
    const auto controls = AllControls(dialogTemplate);
    const auto isBox = [](const DialogControlTemplate* pControl) {
        return pControl->kind == DialogControlTemplate::Kind::Edit && pControl->bDisabled;
    };
    UINT nBeside = 0;
    for (const DialogControlTemplate* pControl : controls) {
        if (isBox(pControl) && pControl->nBeside == nEditID)
            return pControl->nID;
        // Remembers the edit's own neighbour for the second pass, which runs only once no box has
        // been found that points at the edit.
        if (pControl->nID == nEditID)
            nBeside = pControl->nBeside;
    }
    for (const DialogControlTemplate* pControl : controls)
        if (nBeside != 0 && pControl->nID == nBeside && isBox(pControl))
            return pControl->nID;
    return 0;
}
} // namespace

void BindColourPreview(CDialog& dlg, UINT nEditID, UINT nNameID) {
    const CDialogTemplate* pTemplate = dlg.GetTemplate();
    CWnd* pBox = pTemplate ? dlg.FindDlgItem(PreviewBoxOf(*pTemplate, nEditID)) : nullptr;
    auto* pEdit =
        qobject_cast<QLineEdit*>(dlg.GetDlgItem(nEditID) ? dlg.GetDlgItem(nEditID)->GetWidget() : nullptr);
    if (!pBox || !pEdit)
        return;
    QWidget* pBoxWidget = pBox->GetWidget();
    CWnd* pName = nNameID ? dlg.GetDlgItem(nNameID) : nullptr;
    // The box's palette is copied once, at binding, and each update starts from that copy, so the
    // box regains its own look when the row no longer holds a colour.
    const auto show = [pBoxWidget, pEdit, pName, own = pBoxWidget->palette()] {
        QPalette palette = own;
        const std::optional<QColor> colour =
            PreviewColour(pEdit->text().toStdString(), pName ? pName->GetWindowText() : CString());
        // Every colour group: the box is disabled, and the dialog may lose the focus.
        if (colour)
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                palette.setColor(group, QPalette::Base, *colour);
        pBoxWidget->setPalette(palette);
    };
    // The box widget is the context object, so Qt drops the connection when the box is destroyed
    // and show cannot run on a dead box.
    QObject::connect(pEdit, &QLineEdit::textChanged, pBoxWidget, show);
    if (auto* pCombo = qobject_cast<QComboBox*>(pName ? pName->GetWidget() : nullptr))
        QObject::connect(pCombo, &QComboBox::currentTextChanged, pBoxWidget, show);
    // The signals report only later changes; this call paints the colour the row already holds.
    show();
}

// Adds the names in table order, so the item at index 0 is the empty entry.
void FillColourNames(CWnd& combo) {
    for (const char* name : g_colourNames)
        combo.AddString(name);
}
