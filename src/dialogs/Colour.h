#pragma once
// Colour entry: hex fields of six digits RRGGBB, colour values, the colour buttons and the colour-name
// list shown by the name combos.
#include "platform/CString.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

class CDialog;

// Red in the lowest byte, green in the next, blue in the third.
using COLORREF = std::uint32_t;

// 0 unless the text is exactly six hexadecimal digits (either case).
COLORREF HexToColour(const CString& text);
// Six upper-case digits RRGGBB.
CString ColourToHex(COLORREF colour);
// A colour button: opens the colour picker on the colour in the hex edit nIDEdit (no preset unless it
// holds six hex digits) and writes the chosen colour into it; cancelling changes nothing.
void ChooseColourInto(CDialog* pDlg, UINT nIDEdit);
// A colour button, the hex edit it fills and the colour-name list beside them (0 for none).
struct ColourButton {
    UINT nButtonID;
    UINT nEditID;
    UINT nNameID = 0;
};
// Binds each colour button of the dialog to ChooseColourInto on its own edit, and the preview box of
// each row to its colour (BindColourPreview).
void BindColourButtons(CDialog& dlg, std::initializer_list<ColourButton> buttons);

// The colour a preview box shows: the six digits of the hex edit, else the chosen name; nullopt (the
// box's own look) for neither.
std::optional<QColor> PreviewColour(const CString& hex, const CString& name);
// A colour row's preview box is the disabled edit in the row of its hex edit (beside it, or the one it
// stands beside). From the opening of the dialog on, the box shows the colour the row holds, following
// the hex edit's text and the name list's choice as they change.
void BindColourPreview(CDialog& dlg, UINT nEditID, UINT nNameID);

// The items of every colour-name combo: an empty entry (no colour), then the sixteen names.
extern const std::array<const char*, 17> g_colourNames;
// Fills a colour-name combo (unsorted drop list) with the list above.
class CWnd;
void FillColourNames(CWnd& combo);
