#include "builders/FormsDlg.h"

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

const char* const kMethods[] = {"POST", "GET"};

CString MethodAttribute(int nMethod) {
    return nMethod == 0 || nMethod == 1 ? BareAttribute("METHOD", kMethods[nMethod]) : CString();
}

bool ReadMethod(const TagAttribute* pAttribute, int& nMethod) {
    nMethod = -1;
    for (int i = 0; pAttribute && i < 2; ++i)
        if (field_detail::SameName(pAttribute->value, kMethods[i]))
            nMethod = i;
    return nMethod >= 0;
}

// Both FORM dialogs: the encoding and the method come before whatever the dialog adds. The tag
// starts with the method, then the converted action (required, so always written), then the encoding.
template <class D> struct FormRows {
    using F = Field<D>;
    static F EncType() { return F::List(IDD_FORM::IDC_ENCTYPE, &D::m_strEncType).Quoted("ENCTYPE", 2); }
    static F Method() {
        return F::Radio(IDD_FORM::IDC_METHOD_POST, &D::m_nMethod)
            .Custom(
                "METHOD", [](CVelmarkView&, const D& dlg) { return MethodAttribute(dlg.m_nMethod); },
                [](D& dlg, const TagAttribute* pAttribute) { return ReadMethod(pAttribute, dlg.m_nMethod); });
    }
    static F Action() { return F::Url(&D::m_action, &D::m_strAction).Converted("ACTION", 1); }
};

// The rows both INPUT dialogs share: the type, the value (at most 1024 characters), the name
// (required) and the image source, exchanged in this order at their place in either dialog; written
// NAME, TYPE, VALUE, then what the dialog adds.
template <class D> struct InputRows {
    using F = Field<D>;
    static F Type() { return F::List(IDD_INPUT::IDC_TYPE, &D::m_strType).Bare("TYPE", 1); }
    static F Value() { return F::Text(IDD_INPUT::IDC_VALUE, &D::m_strValue, 1024).Quoted("VALUE", 2); }
    static F Name() { return F::Required(IDD_INPUT::IDC_NAME, &D::m_strName, 1024).Quoted("NAME"); }
    // The image source is written even when it is empty.
    static F Src() { return F::Url(&D::m_src, &D::m_strSrc).Converted("SRC", 6); }
    static F Align() { return F::List(IDD_INPUT::IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 7); }
    static F Checked() { return F::Check(IDD_INPUT::IDC_CHECKED, &D::m_bChecked).Flag("CHECKED", 5); }
    // The HTML 3 dialog has its size edit under a number of its own.
    static F Size(UINT nID) { return F::OptionalNumeral(nID, &D::m_strSize).Bare("SIZE", 3); }
    static F MaxLength() {
        return F::OptionalNumeral(IDD_INPUT::IDC_MAXLENGTH, &D::m_strMaxLength).Bare("MAXLENGTH", 4);
    }
};
} // namespace

std::span<const Field<CFormDlg>> CFormDlg::Fields() {
    using D = CFormDlg;
    using R = FormRows<D>;
    static const Field<D> rows[] = {
        R::EncType(),
        R::Method(),
        Field<D>::Url(&D::m_script, &D::m_strScript).Link("SCRIPT", 3),
        R::Action(),
    };
    return rows;
}

std::span<const Field<CFormNetscapeDlg>> CFormNetscapeDlg::Fields() {
    using D = CFormNetscapeDlg;
    using R = FormRows<D>;
    static const Field<D> rows[] = {
        R::EncType(),
        R::Method(),
        Field<D>::List(IDD_FORM_NETSCAPE::IDC_TARGET, &D::m_strTarget).Quoted("TARGET", 3),
        R::Action(),
    };
    return rows;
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

bool CInputDlgBase::TypeTakes(UINT nControl) const {
    unsigned fields = kInputValue;
    for (const InputTypeRow& row : m_types)
        if (m_strType == row.pszType)
            fields = row.fields;
    for (const InputFieldGroup& group : m_groups)
        if (std::find(group.controls.begin(), group.controls.end(), nControl) != group.controls.end())
            return (fields & group.field) != 0;
    return true;
}

CInputDlg::CInputDlg() : CInputDlgBase(IDD_INPUT::ID, kHtml2Types, kHtml2Groups) {}

std::span<const Field<CInputDlg>> CInputDlg::Fields() {
    using R = InputRows<CInputDlg>;
    static const Field<CInputDlg> rows[] = {
        R::Align(),
        R::Checked(),
        R::Type(),
        R::Value(),
        R::Name(),
        R::Src(),
        R::Size(IDD_INPUT::IDC_SIZE),
        R::MaxLength(),
    };
    return rows;
}

CInputHtml3Dlg::CInputHtml3Dlg() : CInputDlgBase(IDD_INPUT_HTML3::ID, kHtml3Types, kHtml3Groups) {}

std::span<const Field<CInputHtml3Dlg>> CInputHtml3Dlg::Fields() {
    using namespace IDD_INPUT_HTML3;
    using D = CInputHtml3Dlg;
    using F = Field<D>;
    using R = InputRows<D>;
    // Each bound only when given: an empty one would swallow what follows it. The MIME types are
    // written even when empty.
    static const F rows[] = {
        F::Text(IDC_ACCEPT, &D::m_strAccept)
            .Custom(
                "ACCEPT", [](CVelmarkView&, const D& dlg) { return " ACCEPT=\"" + dlg.m_strAccept + "\""; },
                [](D& dlg, const TagAttribute* pAttribute) {
                    dlg.m_strAccept = pAttribute ? pAttribute->value : CString();
                    return pAttribute != nullptr;
                },
                10),
        R::Align(),
        R::Checked(),
        F::Check(IDC_DISABLED, &D::m_bDisabled).Flag("DISABLED", 12),
        F::Text(IDC_ERROR, &D::m_strError).Quoted("ERROR", 11),
        R::Type(),
        R::Value(),
        R::Name(),
        R::Src(),
        R::Size(IDC_SIZE),
        F::OptionalNumeral(IDC_MAX, &D::m_strMax).Bare("MAX", 9),
        R::MaxLength(),
        F::OptionalNumeral(IDC_MIN, &D::m_strMin).Bare("MIN", 8),
    };
    return rows;
}

std::span<const Field<CSelectDlg>> CSelectDlg::Fields() {
    using namespace IDD_SELECT;
    using D = CSelectDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 4),
        F::Check(IDC_DISABLED, &D::m_bDisabled).Flag("DISABLED", 9),
        F::Text(IDC_ERROR, &D::m_strError).Quoted("ERROR", 8),
        F::Check(IDC_MULTIPLE, &D::m_bMultiple).Flag("MULTIPLE", 1),
        F::List(IDC_UNITS, &D::m_strUnits).Bare("UNITS", 7),
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC", 3),
        // The name has no length limit here.
        F::Required(IDC_NAME, &D::m_strName).Quoted("NAME"),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 6),
        F::OptionalNumeral(IDC_SIZE, &D::m_strSize).Bare("SIZE", 2),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 5),
    };
    return rows;
}

std::span<const Field<COptionDlg>> COptionDlg::Fields() {
    using namespace IDD_OPTION;
    using D = COptionDlg;
    using F = Field<D>;
    // The shape in the quoted form the link's shape has.
    static const F rows[] = {
        F::Check(IDC_DISABLED, &D::m_bDisabled).Flag("DISABLED", 3),
        F::Text(IDC_ERROR, &D::m_strError).Quoted("ERROR", 2),
        F::Check(IDC_SELECTED, &D::m_bSelected).Flag("SELECTED", 1),
        F::Text(IDC_SHAPE, &D::m_strShape).Quoted("SHAPE", 4),
        F::Text(IDC_VALUE, &D::m_strValue).Quoted("VALUE"),
    };
    return rows;
}

std::span<const Field<CTextAreaDlg>> CTextAreaDlg::Fields() {
    using namespace IDD_TEXTAREA;
    using D = CTextAreaDlg;
    using F = Field<D>;
    // Rows and columns are checked before the name; all three are required, so always written.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 3),
        F::Check(IDC_DISABLED, &D::m_bDisabled).Flag("DISABLED", 5),
        F::Text(IDC_ERROR, &D::m_strError).Quoted("ERROR", 4),
        F::Numeral(IDC_ROWS, &D::m_strRows, 1, 99999).Bare("ROWS", 1),
        F::Numeral(IDC_COLS, &D::m_strCols, 1, 99999).Bare("COLS", 2),
        F::Required(IDC_NAME, &D::m_strName, 1024).Quoted("NAME"),
    };
    return rows;
}
