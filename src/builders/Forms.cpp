#include "builders/Forms.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/FormsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

#include <algorithm>
#include <initializer_list>

namespace {
bool IsOneOf(const CString& strType, std::initializer_list<const char*> types) {
    return std::any_of(types.begin(), types.end(), [&](const char* pszType) { return strType == pszType; });
}

// Both FORM builders start alike: the method, then the converted action (required, so always
// written), then the encoding.
CString FormStart(CVelmarkView& view, const CFormFields& form) {
    CString strOpen = "<FORM";
    if (form.m_nMethod == 0)
        strOpen += " METHOD=POST";
    else if (form.m_nMethod == 1)
        strOpen += " METHOD=GET";
    return strOpen + ConvertedAttribute(view, "ACTION", form.m_strAction) +
           QuotedAttribute("ENCTYPE", form.m_strEncType);
}

// The form's end tag has no line break of its own.
BuiltTags FormElement(const CString& strOpen) {
    return {strOpen + ">\r\n", "</FORM>"};
}

BuiltTags FormTags(CVelmarkView& view, const CFormDlg& dlg) {
    CString strOpen = FormStart(view, dlg);
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SCRIPT", dlg.m_strScript);
    return FormElement(strOpen);
}

BuiltTags FormNetscapeTags(CVelmarkView& view, const CFormNetscapeDlg& dlg) {
    return FormElement(FormStart(view, dlg) + QuotedAttribute("TARGET", dlg.m_strTarget));
}

// Name and type, in both INPUT builders.
CString InputStart(const CInputDlgBase& dlg) {
    return "<INPUT NAME=\"" + dlg.m_strName + "\" TYPE=" + dlg.m_strType;
}

CString SizeAttributes(const CInputDlgBase& dlg) {
    return BareAttribute("SIZE", dlg.m_strSize) + BareAttribute("MAXLENGTH", dlg.m_strMaxLength);
}

// The image source is written even when it is empty.
CString ImageAttributes(CVelmarkView& view, const CInputDlgBase& dlg) {
    return ConvertedAttribute(view, "SRC", dlg.m_strSrc) + BareAttribute("ALIGN", dlg.m_strAlign);
}

void OnInput(CVelmarkView& view) {
    CInputDlg dlg;
    // With no type chosen, OK inserts nothing.
    if (dlg.DoModal() != IDOK || dlg.m_strType.empty())
        return;
    const CString& strType = dlg.m_strType;
    CString strOpen = InputStart(dlg);
    if (strType != "image")
        strOpen += QuotedAttribute("VALUE", dlg.m_strValue);
    if (IsOneOf(strType, {"text", "password"}))
        strOpen += SizeAttributes(dlg);
    if (IsOneOf(strType, {"checkbox", "radio"}))
        strOpen += FlagAttribute("CHECKED", dlg.m_bChecked);
    if (strType == "image")
        strOpen += ImageAttributes(view, dlg);
    InsertBuiltTags(view, strOpen + ">\r\n", {});
}

void OnInputHtml3(CVelmarkView& view) {
    CInputHtml3Dlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_strType.empty())
        return;
    const CString& strType = dlg.m_strType;
    CString strOpen = InputStart(dlg);
    if (!IsOneOf(strType, {"image", "file"}))
        strOpen += QuotedAttribute("VALUE", dlg.m_strValue);
    if (IsOneOf(strType, {"text", "password"}))
        strOpen += SizeAttributes(dlg);
    if (IsOneOf(strType, {"checkbox", "radio"}))
        strOpen += FlagAttribute("CHECKED", dlg.m_bChecked);
    if (IsOneOf(strType, {"image", "submit", "reset", "scribble"}))
        strOpen += ImageAttributes(view, dlg);
    // Each bound only when given: an empty one would swallow what follows it.
    if (strType == "range")
        strOpen += BareAttribute("MIN", dlg.m_strMin) + BareAttribute("MAX", dlg.m_strMax);
    if (strType == "file")
        strOpen += " ACCEPT=\"" + dlg.m_strAccept + "\"";
    strOpen += QuotedAttribute("ERROR", dlg.m_strError) + FlagAttribute("DISABLED", dlg.m_bDisabled);
    InsertBuiltTags(view, strOpen + ">\r\n", {});
}

BuiltTags SelectTags(CVelmarkView& view, const CSelectDlg& dlg) {
    CString strOpen = "<SELECT NAME=\"" + dlg.m_strName + "\"" + FlagAttribute("MULTIPLE", dlg.m_bMultiple) +
                      BareAttribute("SIZE", dlg.m_strSize);
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + BareAttribute("ALIGN", dlg.m_strAlign) +
                   BareAttribute("WIDTH", dlg.m_strWidth) + BareAttribute("HEIGHT", dlg.m_strHeight) +
                   BareAttribute("UNITS", dlg.m_strUnits) + QuotedAttribute("ERROR", dlg.m_strError) +
                   FlagAttribute("DISABLED", dlg.m_bDisabled);
    return {strOpen + ">\r\n", "</SELECT>"};
}

BuiltTags OptionTags(CVelmarkView&, const COptionDlg& dlg) {
    CString strOpen =
        "<OPTION" + QuotedAttribute("VALUE", dlg.m_strValue) + FlagAttribute("SELECTED", dlg.m_bSelected);
    // The shape in the quoted form the link's shape has.
    if (dlg.IsExpanded())
        strOpen += QuotedAttribute("ERROR", dlg.m_strError) + FlagAttribute("DISABLED", dlg.m_bDisabled) +
                   QuotedAttribute("SHAPE", dlg.m_strShape);
    return {strOpen + ">", {}};
}

BuiltTags TextAreaTags(CVelmarkView&, const CTextAreaDlg& dlg) {
    // Rows and columns are required, so always written.
    CString strOpen =
        "<TEXTAREA NAME=\"" + dlg.m_strName + "\" ROWS=" + dlg.m_strRows + " COLS=" + dlg.m_strCols;
    if (dlg.IsExpanded())
        strOpen += BareAttribute("ALIGN", dlg.m_strAlign) + QuotedAttribute("ERROR", dlg.m_strError) +
                   FlagAttribute("DISABLED", dlg.m_bDisabled);
    return {strOpen + ">\r\n", "</TEXTAREA>"};
}

const CommandRow kCommands[] = {
    {ID_FORM, InsertFromDialog<CFormDlg, FormTags>, EditFromDialog<CFormDlg, FormTags>},
    {ID_FORM_NETSCAPE, InsertFromDialog<CFormNetscapeDlg, FormNetscapeTags>,
     EditFromDialog<CFormNetscapeDlg, FormNetscapeTags>},
    {ID_INPUT, OnInput},
    {ID_INPUT_HTML3, OnInputHtml3},
    {ID_SELECT, InsertFromDialog<CSelectDlg, SelectTags>, EditFromDialog<CSelectDlg, SelectTags>},
    {ID_OPTION, InsertFromDialog<COptionDlg, OptionTags>, EditFromDialog<COptionDlg, OptionTags>},
    {ID_TEXTAREA, InsertFromDialog<CTextAreaDlg, TextAreaTags>, EditFromDialog<CTextAreaDlg, TextAreaTags>},
};
} // namespace

void AttachFormCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
