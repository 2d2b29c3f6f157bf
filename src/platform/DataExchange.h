#pragma once
// Dialog data exchange: moving member values into controls when a dialog opens, and control values
// back into members (with validation) when OK is pressed. A rule that refuses a value shows its
// message and calls Fail, which moves the focus to the control last prepared and stops the exchange.
#include "platform/CString.h"

#include <vector>

class CDialogTemplate;
class CWnd;
class QDialog;

// The dialog as its exchange sees it (CDialog is the one): its controls by number, the focus, its radio
// groups, and its template while the window exists.
class CExchangeDialog {
public:
    // The control with this number: GetDlgItem stops debug builds and test runs on a number the
    // template lacks (CheckDialogControl), FindDlgItem gives nullptr.
    virtual CWnd* GetDlgItem(UINT nID) const = 0;
    virtual CWnd* FindDlgItem(UINT nID) const = 0;
    virtual void GotoDlgCtrl(CWnd* pCtrl) = 0;
    virtual const std::vector<std::vector<UINT>>& GetRadioGroups() const = 0;
    virtual const CDialogTemplate* GetTemplate() const = 0;
    virtual UINT GetTemplateID() const = 0;
    virtual QDialog* GetDialogWindow() const = 0;

protected:
    ~CExchangeDialog() = default;
};

// Stops the run when bFound is false, the dialog's window exists and controls are checked: always in
// a debug build, else when VELMARK_CHECK_CONTROLS=1 (the tests set it). The message names the dialog,
// the control and szUse ("to exchange"). Elsewhere the caller goes on with what it has.
void CheckDialogControl(const CExchangeDialog& dialog, UINT nID, bool bFound, const char* szUse);

class CDataExchange {
public:
    CDataExchange(CExchangeDialog* pDlgWnd, BOOL bSaveAndValidate);

    // The control an exchange works on; remembered for Fail and for the DDV_ rules that follow.
    CWnd* PrepareCtrl(UINT nID);
    CWnd* PrepareEditCtrl(UINT nID);
    // Stops the exchange (UpdateData returns FALSE); the focus goes to the last prepared control,
    // an edit's text selected.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CExchangeDialog* m_pDlgWnd;
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// Thrown by CDataExchange::Fail and caught by UpdateData only.
struct CUserException {};

void DDX_Text(CDataExchange* pDX, UINT nIDC, CString& value);
// Whole numbers: blanks around the digits are allowed, nothing else.
void DDX_Text(CDataExchange* pDX, UINT nIDC, int& value);
void DDX_Check(CDataExchange* pDX, UINT nIDC, BOOL& value);
void DDX_Check(CDataExchange* pDX, UINT nIDC, int& value);
// value: index of the checked button within the radio group that begins with nIDC, -1 for none.
void DDX_Radio(CDataExchange* pDX, UINT nIDC, int& value);
void DDX_CBString(CDataExchange* pDX, UINT nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, UINT nIDC, int& index);
void DDX_Control(CDataExchange* pDX, UINT nIDC, CWnd& rControl);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

// The parse of whole numbers that DDX_Text uses: false unless the text is an optional sign and
// decimal digits with blanks around them, within the range of int.
bool ParseWholeNumber(const CString& text, int& value);
// The length of a text in characters (the text being UTF-8).
int TextLengthInCharacters(const CString& text);

// String-table entry nIDS with %1 (and %2) replaced.
CString AfxFormatString1(UINT nIDS, const CString& str1);
CString AfxFormatString2(UINT nIDS, const CString& str1, const CString& str2);
