#include "editor/GoToLine.h"

#include "editor/VelmarkView.h"
#include "platform/DataExchange.h"
#include "platform/Document.h"
#include "platform/Operator.h"
#include "resources/ids/Shell.h"

#include <climits>

using namespace IDD_GOTO_LINE;

CGoToLineDlg::CGoToLineDlg(CWnd* pParentWnd) : CDialog(IDD_GOTO_LINE::ID, pParentWnd) {}

void CGoToLineDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LINE_NUMBER, m_nLine);
    DDV_MinMaxInt(pDX, m_nLine, 1, INT_MAX);
}

void CVelmarkView::OnGoToLine() {
    CGoToLineDlg dlg;
    int nColumn = 0;
    GetCaretLineColumn(dlg.m_nLine, nColumn);
    if (dlg.DoModal() != IDOK)
        return;
    // A line beyond those read so far lies in the rest of the file (a failed read closes the window).
    if (dlg.m_nLine > GetLineCount() && !GetDocument()->FinishLoading())
        return;
    GoToLine(dlg.m_nLine);
}
