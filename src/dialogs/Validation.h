#pragma once
// The program's own exchange and validation rules. Values stay text (a builder copies them into the
// tag); the rules act only when OK is pressed, and a refusal shows its message (exclamation icon,
// the application's name as caption), puts the focus on the field and keeps the dialog open.
#include "platform/CString.h"
#include "platform/DataExchange.h"

// A whole number >= 0, written back in canonical decimal ("007" gives "7").
void DDX_Numeral(CDataExchange* pDX, UINT nIDC, CString& value);
// Empty, or a whole number >= 0 as above.
void DDX_OptionalNumeral(CDataExchange* pDX, UINT nIDC, CString& value);
// The value's leading decimal digits (empty counting 0) within [nMin, nMax].
void DDV_NumeralRange(CDataExchange* pDX, const CString& value, int nMin, int nMax);
void DDV_OptionalNumeralRange(CDataExchange* pDX, const CString& value, int nMin, int nMax);
// Any non-empty text; blanks count as text.
void DDX_RequiredText(CDataExchange* pDX, UINT nIDC, CString& value);
// At most nMax characters (string IDS_MAX_TEXT_LENGTH).
void DDV_MaxTextLength(CDataExchange* pDX, const CString& value, int nMax);
// Empty, or six hexadecimal digits kept as typed.
void DDX_ColourNumber(CDataExchange* pDX, UINT nIDC, CString& value);
// A colour is given by hex value or by name, not both; the focus goes to the hex edit nIDHex.
void DDV_ColourPair(CDataExchange* pDX, const CString& hex, const CString& name, UINT nIDHex);
