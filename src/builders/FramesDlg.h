#pragma once
// The dialogs of the frame commands: the frameset with its row and column lists, the size of one
// list entry that its Add Row and Add Col buttons ask for, and the frame.
#include "builders/FieldTable.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Frames.h"
#include "platform/Dialog.h"

class CFramesetDlg : public CDialog, public IDD_FRAMESET::Values {
public:
    CFramesetDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFramesetDlg>> Fields();

    CEdit m_editRows;
    CEdit m_editCols;

private:
    void OnAddRow();
    void OnAddCol();
    // Asks for one size and appends it to the list in the edit, after a "," when it holds anything.
    static void AppendFrameSize(CEdit& edit);
};

class CFrameSizeDlg : public CDialog, public IDD_FRAME_SIZE::Values {
public:
    CFrameSizeDlg() : CDialog(IDD_FRAME_SIZE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFrameSizeDlg>> Fields();
    // The fields' own rules first, then the size's checks.
    void OnOK() override;

    // The list entry of the size given.
    CString Entry() const;

private:
    void Refuse(UINT nIDPrompt, UINT nIDFocus);
};

class CFrameDlg : public CDialog, public IDD_FRAME::Values {
public:
    CFrameDlg() : CDialog(IDD_FRAME::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFrameDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::PageOrPicture, UrlRule::MaxChars};
};
