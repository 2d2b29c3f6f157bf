#include "builders/FramesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <string>

CFramesetDlg::CFramesetDlg() : CDialog(IDD_FRAMESET::ID) {
    OnCommand(IDD_FRAMESET::IDC_ADD_ROW, [this] { OnAddRow(); });
    OnCommand(IDD_FRAMESET::IDC_ADD_COL, [this] { OnAddCol(); });
}

std::span<const Field<CFramesetDlg>> CFramesetDlg::Fields() {
    using namespace IDD_FRAMESET;
    using D = CFramesetDlg;
    using F = Field<D>;
    // The lists go in exactly as the edits hold them.
    static const F rows[] = {
        F::Hook([](D& dlg, CDataExchange* pDX) {
            DDX_Control(pDX, IDC_ROWS, dlg.m_editRows);
            DDX_Control(pDX, IDC_COLS, dlg.m_editCols);
        }),
        F::Text(IDC_COLS, &D::m_strCols).Quoted("COLS", 1),
        F::Text(IDC_ROWS, &D::m_strRows).Quoted("ROWS"),
    };
    return rows;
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

// The size writes no attribute: the frameset's list takes its entry.
std::span<const Field<CFrameSizeDlg>> CFrameSizeDlg::Fields() {
    using D = CFrameSizeDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::OptionalNumeral(IDD_FRAME_SIZE::IDC_VALUE, &D::m_strValue),
        F::Radio(IDD_FRAME_SIZE::IDC_PERCENTAGE, &D::m_nType),
    };
    return rows;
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

std::span<const Field<CFrameDlg>> CFrameDlg::Fields() {
    using namespace IDD_FRAME;
    using D = CFrameDlg;
    using F = Field<D>;
    // The width goes before the height, although the dialog checks the height first.
    static const F rows[] = {
        F::Text(IDC_NAME, &D::m_strName).Quoted("NAME", 1),
        F::Check(IDC_NO_RESIZE, &D::m_bNoResize).Flag("NORESIZE", 5),
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC"),
        F::List(IDC_SCROLLING, &D::m_strScrolling).Quoted("SCROLLING", 4),
        F::OptionalNumeral(IDC_MARGIN_HEIGHT, &D::m_strMarginHeight).Bare("MARGINHEIGHT", 3),
        F::OptionalNumeral(IDC_MARGIN_WIDTH, &D::m_strMarginWidth).Bare("MARGINWIDTH", 2),
    };
    return rows;
}
