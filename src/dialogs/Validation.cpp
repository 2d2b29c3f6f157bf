/*
 * Moves text between controls and string members, and checks it on the way back. As a dialog
 * opens, the DDX functions only show the member; on OK they read the control, and a bad value ends
 * in Refuse, which does not return, so code after a check may rely on it. The DDV functions look
 * at the member, not the control, so each must follow the DDX call that fills it.
 */
#include "dialogs/Validation.h"

#include "platform/Dialog.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <algorithm>
#include <string>

namespace {
// Fail must leave by some way other than returning. The field to be corrected is the control last
// prepared through PrepareEditCtrl.
[[noreturn]] void Refuse(CDataExchange* pDX, const CString& message) {
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString ControlText(CDataExchange* pDX, UINT nIDC) {
    CWnd* pCtrl = pDX->PrepareEditCtrl(nIDC);
    return pCtrl ? pCtrl->GetWindowText() : CString();
}

// The number in the control, through the framework's whole-number exchange (which refuses text
// that is not one); negative numbers are the caller's to refuse.
int ReadNumber(CDataExchange* pDX, UINT nIDC) {
    int number = 0;
    DDX_Text(pDX, nIDC, number);
    return number;
}

// Stops at the first character that is no digit: "12px" gives 12, while "" and "-5" give 0.
int LeadingNumber(const CString& value) {
    long long number = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            break;
        // Capped at 2^40 in every round, so however many digits follow, the next multiplication by
        // 10 still fits a long long.
        number = std::min<long long>(number * 10 + (c - '0'), 1LL << 40);
    }
    return static_cast<int>(std::min<long long>(number, 0x7fffffff));
}

// The member into its control as the dialog opens: empty for a new tag, the tag's value for one read
// back by Edit Tag.
void ShowValue(CDataExchange* pDX, UINT nIDC, const CString& value) {
    if (CWnd* pCtrl = pDX->PrepareEditCtrl(nIDC))
        pCtrl->SetWindowText(value);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
} // namespace

void DDX_Numeral(CDataExchange* pDX, UINT nIDC, CString& value) {
    if (!pDX->m_bSaveAndValidate)
        return ShowValue(pDX, nIDC, value);
    const int number = ReadNumber(pDX, nIDC);
    if (number < 0)
        Refuse(pDX, LoadString(IDP_NUMERALS_ONLY));
    value = std::to_string(number);
}

void DDX_OptionalNumeral(CDataExchange* pDX, UINT nIDC, CString& value) {
    if (!pDX->m_bSaveAndValidate)
        return ShowValue(pDX, nIDC, value);
    // Tested before ReadNumber, whose exchange refuses text that is not a number, the empty text
    // included.
    if (ControlText(pDX, nIDC).empty()) {
        value.clear();
        return;
    }
    const int number = ReadNumber(pDX, nIDC);
    value = std::to_string(number);
    if (number < 0)
        Refuse(pDX, LoadString(IDP_OPTIONAL_NUMERALS_ONLY));
}

void DDV_NumeralRange(CDataExchange* pDX, const CString& value, int nMin, int nMax) {
    DDV_MinMaxInt(pDX, LeadingNumber(value), nMin, nMax);
}

void DDV_OptionalNumeralRange(CDataExchange* pDX, const CString& value, int nMin, int nMax) {
    if (!value.empty())
        DDV_NumeralRange(pDX, value, nMin, nMax);
}

void DDX_RequiredText(CDataExchange* pDX, UINT nIDC, CString& value) {
    if (!pDX->m_bSaveAndValidate)
        return ShowValue(pDX, nIDC, value);
    const CString text = ControlText(pDX, nIDC);
    if (text.empty())
        Refuse(pDX, LoadString(IDP_VALUE_REQUIRED));
    value = text;
}

// Prepares no control itself, so it belongs directly after the DDX call of the same field.
void DDV_MaxTextLength(CDataExchange* pDX, const CString& value, int nMax) {
    if (pDX->m_bSaveAndValidate && TextLengthInCharacters(value) > nMax)
        Refuse(pDX, AfxFormatString1(IDS_MAX_TEXT_LENGTH, std::to_string(nMax)));
}

void DDX_ColourNumber(CDataExchange* pDX, UINT nIDC, CString& value) {
    if (!pDX->m_bSaveAndValidate)
        return ShowValue(pDX, nIDC, value);
    const CString text = ControlText(pDX, nIDC);
    if (text.empty()) {
        value.clear();
        return;
    }
    // "FF00a0" passes; "F00" and "#FF00A0" fail on their length of 3 and 7.
    if (text.size() != 6 || !std::all_of(text.begin(), text.end(), IsHexDigit))
        Refuse(pDX, LoadString(IDP_INVALID_COLOUR));
    value = text;
}

void DDV_ColourPair(CDataExchange* pDX, const CString& hex, const CString& name, UINT nIDHex) {
    if (!pDX->m_bSaveAndValidate || hex.empty() || name.empty())
        return;
    // The control prepared last may be another one, so the hex edit is prepared again before
    // refusing.
    pDX->PrepareEditCtrl(nIDHex);
    Refuse(pDX, LoadString(IDP_TWO_COLOURS));
}
