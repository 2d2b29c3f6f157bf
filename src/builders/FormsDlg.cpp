#include "builders/FormsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

namespace {
// The type tables: which fields each input type switches on; Name, Disabled and the error message
// are never switched off.
constexpr InputTypeRow kHtml2Types[] = {
    {"text", kInputSizes | kInputValue},
    {"password", kInputSizes | kInputValue},
    {"checkbox", kInputValue | kInputChecked},
    {"radio", kInputValue | kInputChecked},
    {"image", kInputImage},
    {"hidden", kInputValue},
    {"submit", kInputValue},
    {"reset", kInputValue},
};

constexpr InputTypeRow kHtml3Types[] = {
    {"text", kInputSizes | kInputValue},
    {"password", kInputSizes | kInputValue},
    {"checkbox", kInputValue | kInputChecked},
    {"radio", kInputValue | kInputChecked},
    {"image", kInputImage},
    {"submit", kInputValue | kInputImage},
    {"reset", kInputValue | kInputImage},
    {"scribble", kInputValue | kInputImage},
    {"hidden", kInputValue},
    {"range", kInputValue | kInputRange},
    {"file", kInputAccept},
};

// The controls behind each field of the tables; an edit or list takes its numbered label along.
namespace In2 = IDD_INPUT;
constexpr UINT kHtml2Sizes[] = {In2::IDC_SIZE, In2::IDC_MAXLENGTH};
constexpr UINT kValue[] = {In2::IDC_VALUE};
constexpr UINT kChecked[] = {In2::IDC_CHECKED};
constexpr UINT kImage[] = {In2::IDC_SRC, In2::IDC_BROWSE, In2::IDC_ALIGN};
constexpr InputFieldGroup kHtml2Groups[] = {
    {kInputSizes, kHtml2Sizes},
    {kInputValue, kValue},
    {kInputChecked, kChecked},
    {kInputImage, kImage},
};

namespace In3 = IDD_INPUT_HTML3;
constexpr UINT kHtml3Sizes[] = {In3::IDC_SIZE, In3::IDC_MAXLENGTH};
constexpr UINT kRange[] = {In3::IDC_MIN, In3::IDC_MAX};
constexpr UINT kAccept[] = {In3::IDC_ACCEPT};
constexpr InputFieldGroup kHtml3Groups[] = {
    {kInputSizes, kHtml3Sizes}, {kInputValue, kValue}, {kInputChecked, kChecked},
    {kInputImage, kImage},      {kInputRange, kRange}, {kInputAccept, kAccept},
};

// Both FORM dialogs: the encoding and the method come before whatever the dialog adds.
void ExchangeFormStart(CDataExchange* pDX, CFormFields& fields) {
    DDX_CBString(pDX, IDD_FORM::IDC_ENCTYPE, fields.m_strEncType);
    DDX_Radio(pDX, IDD_FORM::IDC_METHOD_POST, fields.m_nMethod);
}
} // namespace

void CFormDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    ExchangeFormStart(pDX, *this);
    m_script.Exchange(pDX, m_strScript);
    m_action.Exchange(pDX, m_strAction);
}

void CFormNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    ExchangeFormStart(pDX, *this);
    DDX_CBString(pDX, IDD_FORM_NETSCAPE::IDC_TARGET, m_strTarget);
    m_action.Exchange(pDX, m_strAction);
}

CInputDlgBase::CInputDlgBase(UINT nIDTemplate, std::span<const InputTypeRow> types,
                             std::span<const InputFieldGroup> groups)
    : CDialog(nIDTemplate), m_types(types), m_groups(groups) {
    OnSelChange(IDD_INPUT::IDC_TYPE, [this] { OnInputTypeChange(); });
}

void CInputDlgBase::OnInputTypeChange() {
    const CString strType = GetDlgItem(IDD_INPUT::IDC_TYPE)->GetWindowText();
    for (const InputTypeRow& row : m_types) {
        if (strType != row.pszType)
            continue;
        // Text already typed into a field that goes off stays there and is still exchanged on OK.
        for (const InputFieldGroup& group : m_groups)
            for (UINT nID : group.controls)
                EnableField(nID, (row.fields & group.field) != 0);
        return;
    }
}

void CInputDlgBase::ExchangeTypeToSource(CDataExchange* pDX) {
    using namespace IDD_INPUT;
    DDX_CBString(pDX, IDC_TYPE, m_strType);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
    DDV_MaxChars(pDX, m_strValue, 1024);
    DDX_RequiredText(pDX, IDC_NAME, m_strName);
    DDV_MaxTextLength(pDX, m_strName, 1024);
    m_src.Exchange(pDX, m_strSrc);
}

CInputDlg::CInputDlg() : CInputDlgBase(IDD_INPUT::ID, kHtml2Types, kHtml2Groups) {}

void CInputDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_INPUT;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_CHECKED, m_bChecked);
    ExchangeTypeToSource(pDX);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDX_OptionalNumeral(pDX, IDC_MAXLENGTH, m_strMaxLength);
}

CInputHtml3Dlg::CInputHtml3Dlg() : CInputDlgBase(IDD_INPUT_HTML3::ID, kHtml3Types, kHtml3Groups) {}

void CInputHtml3Dlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_INPUT_HTML3;
    DDX_Text(pDX, IDC_ACCEPT, m_strAccept);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_CHECKED, m_bChecked);
    DDX_Check(pDX, IDC_DISABLED, m_bDisabled);
    DDX_Text(pDX, IDC_ERROR, m_strError);
    ExchangeTypeToSource(pDX);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDX_OptionalNumeral(pDX, IDC_MAX, m_strMax);
    DDX_OptionalNumeral(pDX, IDC_MAXLENGTH, m_strMaxLength);
    DDX_OptionalNumeral(pDX, IDC_MIN, m_strMin);
}

void CSelectDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    using namespace IDD_SELECT;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_DISABLED, m_bDisabled);
    DDX_Text(pDX, IDC_ERROR, m_strError);
    DDX_Check(pDX, IDC_MULTIPLE, m_bMultiple);
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    m_src.Exchange(pDX, m_strSrc);
    // The name has no length limit here.
    DDX_RequiredText(pDX, IDC_NAME, m_strName);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
}

void COptionDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    using namespace IDD_OPTION;
    DDX_Check(pDX, IDC_DISABLED, m_bDisabled);
    DDX_Text(pDX, IDC_ERROR, m_strError);
    DDX_Check(pDX, IDC_SELECTED, m_bSelected);
    DDX_Text(pDX, IDC_SHAPE, m_strShape);
    DDX_Text(pDX, IDC_VALUE, m_strValue);
}

void CTextAreaDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    using namespace IDD_TEXTAREA;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_DISABLED, m_bDisabled);
    DDX_Text(pDX, IDC_ERROR, m_strError);
    // Rows and columns are checked before the name.
    DDX_Numeral(pDX, IDC_ROWS, m_strRows);
    DDV_NumeralRange(pDX, m_strRows, 1, 99999);
    DDX_Numeral(pDX, IDC_COLS, m_strCols);
    DDV_NumeralRange(pDX, m_strCols, 1, 99999);
    DDX_RequiredText(pDX, IDC_NAME, m_strName);
    DDV_MaxTextLength(pDX, m_strName, 1024);
}
