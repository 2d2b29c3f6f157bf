#pragma once
// The dialogs of the list commands. The HTML 3 layouts hold the "Clear Type:" group.
#include "builders/ClearType.h"
#include "builders/ImageUrlDialog.h"

class CUnorderedListDlg : public CImageUrlExpandDialog, public CClearTypeFields {
public:
    CUnorderedListDlg() : CImageUrlExpandDialog(132) {}
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL m_bPlain = FALSE;
    CString m_strDingbat;
    BOOL m_bCompact = FALSE;
    CString m_strListHeading;
    CString m_strWrap;
};

class COrderedListDlg : public CExpandDialog, public CClearTypeFields {
public:
    COrderedListDlg() : CExpandDialog(133, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL m_bCompact = FALSE;
    BOOL m_bContinue = FALSE;
    CString m_strListHeading;
    CString m_strSeqNum;
};

class CListItemDlg : public CImageUrlExpandDialog, public CClearTypeFields {
public:
    CListItemDlg() : CImageUrlExpandDialog(135) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strDingbat;
    CString m_strSkip;
};

class CDefinitionListDlg : public CExpandDialog, public CClearTypeFields {
public:
    CDefinitionListDlg() : CExpandDialog(136, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL m_bCompact = FALSE;
};

// Definition term and item; the line break uses it too.
class CClearTypeDlg : public CExpandDialog, public CClearTypeFields {
public:
    CClearTypeDlg() : CExpandDialog(137, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;
};

class CDirMenuDlg : public CDialog {
public:
    CDirMenuDlg() : CDialog(138) {}
    void DoDataExchange(CDataExchange* pDX) override;

    BOOL m_bCompact = FALSE;
};
