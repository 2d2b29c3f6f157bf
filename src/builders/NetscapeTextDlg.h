#pragma once
// The dialogs of the Netscape body, line break, horizontal rule, font and paragraph/division commands.
// Colours are six hex digits without "#"; numbers are text in canonical decimal.
#include "builders/FieldTable.h"
#include "dialogs/UrlField.h"
#include "platform/Dialog.h"
#include "resources/ids/NetscapeText.h"

class CBodyNetscapeDlg : public CDialog {
public:
    CBodyNetscapeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyNetscapeDlg>> Fields();

    CUrlField m_background{*this, IDD_BODY_NETSCAPE::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::MaxChars};
    CString m_strBackground;
    CString m_strALinkColour;
    CString m_strLinkColour;
    CString m_strTextColour;
    CString m_strVLinkColour;
    CString m_strBgColour;
};

class CLineBreakNetscapeDlg : public CDialog {
public:
    CLineBreakNetscapeDlg() : CDialog(IDD_LINE_BREAK_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CLineBreakNetscapeDlg>> Fields();

    CString m_strClear;
};

class CHorizontalRuleNetscapeDlg : public CDialog {
public:
    CHorizontalRuleNetscapeDlg() : CDialog(IDD_HORIZONTAL_RULE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHorizontalRuleNetscapeDlg>> Fields();

    BOOL m_bNoShade = FALSE;
    BOOL m_bPercent = FALSE;
    CString m_strAlign;
    CString m_strSize;
    CString m_strWidth;
};

class CFontNetscapeDlg : public CDialog {
public:
    CFontNetscapeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFontNetscapeDlg>> Fields();

    int m_nSizeType = -1; // 0 absolute, 1 relative +, 2 relative -
    CString m_strColour;
    CString m_strSize;
};

class CBaseFontDlg : public CDialog {
public:
    CBaseFontDlg() : CDialog(IDD_BASE_FONT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBaseFontDlg>> Fields();

    CString m_strSize;
};

// Paragraph and division.
class CParagraphDivisionNetscapeDlg : public CDialog {
public:
    CParagraphDivisionNetscapeDlg() : CDialog(IDD_PARAGRAPH_DIVISION_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CParagraphDivisionNetscapeDlg>> Fields();

    CString m_strAlign;
};
