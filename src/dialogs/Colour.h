#pragma once
// Colour entry: hex fields of six digits RRGGBB, colour values, the colour buttons and the colour-name
// list shown by the name combos.
#include "platform/CString.h"

#include <array>
#include <cstdint>
#include <initializer_list>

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
// A colour button and the hex edit it fills.
struct ColourButton {
    UINT nButtonID;
    UINT nEditID;
};
// Binds each colour button of the dialog to ChooseColourInto on its own edit.
void BindColourButtons(CDialog& dlg, std::initializer_list<ColourButton> buttons);

// The items of every colour-name combo: an empty entry (no colour), then the sixteen names.
extern const std::array<const char*, 17> g_colourNames;
// Fills a colour-name combo (unsorted drop list) with the list above.
class CWnd;
void FillColourNames(CWnd& combo);
