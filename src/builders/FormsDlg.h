#pragma once
// The dialogs of the form commands. The two INPUT dialogs enable the fields that apply to the chosen
// input type, each field together with its numbered label.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Forms.h"

#include <span>

// What both FORM dialogs hold besides their templates' members (the action, the method and the
// encoding): the required action URL's field.
struct CFormFields {
    // A pointer: a reference would be taken for the dialog's own copy.
    explicit CFormFields(CDialog* pDlg)
        : m_action(*pDlg, IDD_FORM::IDC_ACTION, IDD_FORM::IDC_BROWSE_ACTION, BrowseKind::HtmlFile,
                   UrlRule::Required) {}

    CUrlField m_action;
};

class CFormDlg : public CExpandDialog, public CFormFields, public IDD_FORM::Values {
public:
    CFormDlg() : CExpandDialog(IDD_FORM::ID), CFormFields(this) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFormDlg>> Fields();

    // The HTML 3 layout's script: a Browse button but no URL history.
    CUrlField m_script{
        *this, IDD_FORM::IDC_SCRIPT, IDD_FORM::IDC_BROWSE_SCRIPT, BrowseKind::HtmlFile, UrlRule::MaxChars,
        false};
};

class CFormNetscapeDlg : public CDialog, public CFormFields, public IDD_FORM_NETSCAPE::Values {
public:
    CFormNetscapeDlg() : CDialog(IDD_FORM_NETSCAPE::ID), CFormFields(this) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFormNetscapeDlg>> Fields();
};

// The fields an input type can switch on, as a set of bits.
enum InputFields : unsigned {
    kInputSizes = 1,   // size and maximum length
    kInputValue = 2,   // value
    kInputChecked = 4, // the Checked box
    kInputImage = 8,   // image source, Browse and alignment
    kInputRange = 16,  // minimum and maximum
    kInputAccept = 32, // the MIME types
};

struct InputTypeRow {
    const char* pszType;
    unsigned fields;
};

struct InputFieldGroup {
    InputFields field;
    std::span<const UINT> controls;
};

// What both INPUT dialogs hold, and the enabling run when the user chooses a type (not on opening:
// each dialog opens in the state its template gives).
class CInputDlgBase : public CDialog {
public:
    CInputDlgBase(UINT nIDTemplate, std::span<const InputTypeRow> types,
                  std::span<const InputFieldGroup> groups);
    void OnInputTypeChange();

    CUrlField m_src{*this, IDD_INPUT::IDC_SRC, IDD_INPUT::IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};

    // The input type, which the base reads itself (the other fields are each template's members).
    CString m_strType;

    // Whether the INPUT of the chosen type takes the attribute of the control: a control of a field
    // that the type switches off writes nothing (a type the table lacks takes the value alone).
    bool TypeTakes(UINT nControl) const;

private:
    std::span<const InputTypeRow> m_types;
    std::span<const InputFieldGroup> m_groups;
};

class CInputDlg : public CInputDlgBase, public IDD_INPUT::Values {
public:
    CInputDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CInputDlg>> Fields();
};

class CInputHtml3Dlg : public CInputDlgBase, public IDD_INPUT_HTML3::Values {
public:
    CInputHtml3Dlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CInputHtml3Dlg>> Fields();
};

class CSelectDlg : public CExpandDialog, public IDD_SELECT::Values {
public:
    CSelectDlg() : CExpandDialog(IDD_SELECT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CSelectDlg>> Fields();

    CUrlField m_src{*this, IDD_SELECT::IDC_SRC, IDD_SELECT::IDC_BROWSE, BrowseKind::Picture,
                    UrlRule::MaxChars};
};

class COptionDlg : public CExpandDialog, public IDD_OPTION::Values {
public:
    COptionDlg() : CExpandDialog(IDD_OPTION::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<COptionDlg>> Fields();
};

class CTextAreaDlg : public CExpandDialog, public IDD_TEXTAREA::Values {
public:
    CTextAreaDlg() : CExpandDialog(IDD_TEXTAREA::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTextAreaDlg>> Fields();
};
