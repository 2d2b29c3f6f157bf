/*
 * Declares the dialogs behind the text commands, each made of a dialog window and a Values base
 * that supplies the members. Calling ExchangeFields with the concrete dialog lets one shared
 * routine move the data for all of them, guided by each class's static Fields. The body and font
 * dialogs also have constructors defined elsewhere, because they connect colour buttons.
 */
#pragma once
// The dialogs of the Netscape body, line break, horizontal rule, font and paragraph/division commands.
// Colours are six hex digits without "#"; numbers are text in canonical decimal.
#include "builders/FieldTable.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/NetscapeText.h"
#include "platform/Dialog.h"

class CBodyNetscapeDlg : public CDialog, public IDD_BODY_NETSCAPE::Values {
public:
    // By the time the constructor body runs, the bases and m_background are already built, so the
    // colour buttons are bound to a complete set of members.
    CBodyNetscapeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyNetscapeDlg>> Fields();

    // The control object for the background URL, with its browse button set to pick pictures. The
    // text itself is in m_strBackground; the URL row in Fields ties the two together.
    CUrlField m_background{*this, IDD_BODY_NETSCAPE::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::MaxChars};
};

class CLineBreakNetscapeDlg : public CDialog, public IDD_LINE_BREAK_NETSCAPE::Values {
public:
    CLineBreakNetscapeDlg() : CDialog(IDD_LINE_BREAK_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CLineBreakNetscapeDlg>> Fields();
};

class CHorizontalRuleNetscapeDlg : public CDialog, public IDD_HORIZONTAL_RULE_NETSCAPE::Values {
public:
    CHorizontalRuleNetscapeDlg() : CDialog(IDD_HORIZONTAL_RULE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHorizontalRuleNetscapeDlg>> Fields();
};

class CFontNetscapeDlg : public CDialog, public IDD_FONT_NETSCAPE::Values {
public:
    // Defined out of line because it also binds the colour button.
    CFontNetscapeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFontNetscapeDlg>> Fields();
};

class CBaseFontDlg : public CDialog, public IDD_BASE_FONT::Values {
public:
    CBaseFontDlg() : CDialog(IDD_BASE_FONT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    // The size row here uses a required number, so this dialog, unlike its neighbours, cannot be
    // confirmed with its field blank.
    static std::span<const Field<CBaseFontDlg>> Fields();
};

// Paragraph and division.
class CParagraphDivisionNetscapeDlg : public CDialog, public IDD_PARAGRAPH_DIVISION_NETSCAPE::Values {
public:
    // Both commands open this same template, so the dialog itself does not know which element it
    // is for.
    CParagraphDivisionNetscapeDlg() : CDialog(IDD_PARAGRAPH_DIVISION_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CParagraphDivisionNetscapeDlg>> Fields();
};
