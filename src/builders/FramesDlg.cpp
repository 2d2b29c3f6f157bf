#include "builders/FramesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"

#include <string>

CFramesetDlg::CFramesetDlg() : CDialog(IDD_FRAMESET::ID) {
    OnCommand(IDD_FRAMESET::IDC_ADD_ROW, [this] { OnAddRow(); });
    OnCommand(IDD_FRAMESET::IDC_ADD_COL, [this] { OnAddCol(); });
}

void CFramesetDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_FRAMESET;
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROWS, m_editRows);
    DDX_Control(pDX, IDC_COLS, m_editCols);
    DDX_Text(pDX, IDC_COLS, m_strCols);
    DDX_Text(pDX, IDC_ROWS, m_strRows);
}

void CFramesetDlg::OnAddRow() {
    AppendFrameSize(m_editRows);
}

void CFramesetDlg::OnAddCol() {
    AppendFrameSize(m_editCols);
}

void CFramesetDlg::AppendFrameSize(CEdit& edit) {
    CFrameSizeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strEntry = dlg.Entry();
    const int nLength = edit.GetWindowTextLength();
    if (nLength > 0)
        strEntry = "," + strEntry;
    // At the end of whatever the edit holds, typed text included.
    edit.SetSel(nLength, nLength);
    edit.ReplaceSel(strEntry);
}

void CFrameSizeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_OptionalNumeral(pDX, IDD_FRAME_SIZE::IDC_VALUE, m_strValue);
    DDX_Radio(pDX, IDD_FRAME_SIZE::IDC_PERCENTAGE, m_nType);
}

void CFrameSizeDlg::OnOK() {
    using namespace IDD_FRAME_SIZE;
    if (!UpdateData(TRUE))
        return;
    // The exchange left the value empty or a whole number >= 0 in decimal.
    const bool bValue = !m_strValue.empty();
    const long long nValue = bValue ? std::stoll(m_strValue) : 0;
    if (m_nType == -1)
        return Refuse(IDS_SELECT_SIZE_TYPE, IDC_PERCENTAGE);
    if (m_nType == 0 && (!bValue || nValue < 0 || nValue > 100))
        return Refuse(IDS_PERCENTAGE_RANGE, IDC_VALUE);
    if ((m_nType == 1 || m_nType == 2) && (!bValue || nValue < 0))
        return Refuse(IDS_SIZE_NOT_NEGATIVE, IDC_VALUE);
    EndDialog(IDOK);
}

void CFrameSizeDlg::Refuse(UINT nIDPrompt, UINT nIDFocus) {
    AfxMessageBox(LoadString(nIDPrompt), MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(nIDFocus));
}

CString CFrameSizeDlg::Entry() const {
    switch (m_nType) {
    case 0:
        return m_strValue + "%";
    case 1:
        return m_strValue + "*";
    case 2:
        return m_strValue;
    default:
        // The remaining space takes no value, even when one was typed.
        return "*";
    }
}

void CFrameDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_FRAME;
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Check(pDX, IDC_NO_RESIZE, m_bNoResize);
    m_src.Exchange(pDX, m_strSrc);
    DDX_CBString(pDX, IDC_SCROLLING, m_strScrolling);
    DDX_OptionalNumeral(pDX, IDC_MARGIN_HEIGHT, m_strMarginHeight);
    DDX_OptionalNumeral(pDX, IDC_MARGIN_WIDTH, m_strMarginWidth);
}
