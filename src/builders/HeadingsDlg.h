#pragma once
// The dialogs of the headings and the paragraph-like blocks. Every HTML 3 layout holds the
// "Clear Type:" group.
#include "builders/ClearType.h"
#include "builders/ImageUrlDialog.h"

// One dialog for all six heading levels.
class CHeadingDlg : public CImageUrlExpandDialog, public CClearTypeFields {
public:
    CHeadingDlg() : CImageUrlExpandDialog(139) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strAlign;
    CString m_strDingbat;
    BOOL m_bNoWrap = FALSE;
    CString m_strSeqNum;
    CString m_strSkip;
};

class CParagraphDlg : public CExpandDialog, public CClearTypeFields {
public:
    CParagraphDlg() : CExpandDialog(140, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strAlign;
    BOOL m_bNoWrap = FALSE;
};

class CPreformattedDlg : public CExpandDialog, public CClearTypeFields {
public:
    CPreformattedDlg() : CExpandDialog(141, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strWidth;
};

class CAddressDlg : public CExpandDialog, public CClearTypeFields {
public:
    CAddressDlg() : CExpandDialog(142, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL m_bNoWrap = FALSE;
};

class CBlockquoteDlg : public CExpandDialog, public CClearTypeFields {
public:
    CBlockquoteDlg() : CExpandDialog(146, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strCredit;
    BOOL m_bNoWrap = FALSE;
};
