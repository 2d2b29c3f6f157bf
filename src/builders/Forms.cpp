#include "builders/Forms.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/FormsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
// The form's end tag has no line break of its own.
BuiltTags FormTags(CVelmarkView& view, const CFormDlg& dlg) {
    return {"<FORM" + WriteAttributes(view, dlg) + ">\r\n", "</FORM>"};
}

BuiltTags FormNetscapeTags(CVelmarkView& view, const CFormNetscapeDlg& dlg) {
    return {"<FORM" + WriteAttributes(view, dlg) + ">\r\n", "</FORM>"};
}

// An INPUT writes the attributes its type takes; with no type chosen there is nothing to write.
template <class Dlg> LinkedText InputTag(CVelmarkView& view, const Dlg& dlg) {
    if (dlg.m_strType.empty())
        return {};
    return "<INPUT" + WriteAttributes(view, dlg, [&dlg](UINT nControl) { return dlg.TypeTakes(nControl); }) +
           ">";
}

template <class Dlg> void InsertInput(CVelmarkView& view) {
    Dlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_strType.empty())
        return;
    InsertBuiltTags(view, BuiltTags(InputTag(view, dlg) + "\r\n", {}));
}

// Edit Tag leaves an INPUT whose type was taken away as it was.
template <class Dlg>
std::optional<TagEdit> EditInput(CVelmarkView& view, const std::string& element,
                                 std::span<const html::TagAttribute> attributes,
                                 std::span<const LineRead> lines, const char*) {
    return tag_editing::Run<Dlg>(view, element, attributes, lines, InputTag<Dlg>);
}

BuiltTags SelectTags(CVelmarkView& view, const CSelectDlg& dlg) {
    return {"<SELECT" + WriteAttributes(view, dlg) + ">\r\n", "</SELECT>"};
}

BuiltTags OptionTags(CVelmarkView& view, const COptionDlg& dlg) {
    return {"<OPTION" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags TextAreaTags(CVelmarkView& view, const CTextAreaDlg& dlg) {
    return {"<TEXTAREA" + WriteAttributes(view, dlg) + ">\r\n", "</TEXTAREA>"};
}

const CommandRow kCommands[] = {
    {ID_FORM, InsertFromDialog<CFormDlg, FormTags>, EditFromDialog<CFormDlg, FormTags>},
    {ID_FORM_NETSCAPE, InsertFromDialog<CFormNetscapeDlg, FormNetscapeTags>,
     EditFromDialog<CFormNetscapeDlg, FormNetscapeTags>},
    {ID_INPUT, InsertInput<CInputDlg>,
     WithoutRowAttributes(tag_editing::Editor<CInputDlg>(EditInput<CInputDlg>))},
    {ID_INPUT_HTML3, InsertInput<CInputHtml3Dlg>,
     WithoutRowAttributes(tag_editing::Editor<CInputHtml3Dlg>(EditInput<CInputHtml3Dlg>))},
    {ID_SELECT, InsertFromDialog<CSelectDlg, SelectTags>, EditFromDialog<CSelectDlg, SelectTags>},
    {ID_OPTION, InsertFromDialog<COptionDlg, OptionTags>, EditFromDialog<COptionDlg, OptionTags>},
    {ID_TEXTAREA, InsertFromDialog<CTextAreaDlg, TextAreaTags>, EditFromDialog<CTextAreaDlg, TextAreaTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachFormCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
