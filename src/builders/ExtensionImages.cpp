/*
 * Serves two commands that both write an IMG start tag and differ in the dialog that supplies its
 * attributes. Inserting and editing are instantiated from the same dialog and builder, so a change
 * to a builder reaches both.
 */
#include "builders/ExtensionImages.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ExtensionImagesDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/ExtensionImages.h"

namespace {
BuiltTags ImageNetscapeTags(CVelmarkView& view, const CImageNetscapeDlg& dlg) {
    return {"<IMG" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags ImageMicrosoftTags(CVelmarkView& view, const CImageMicrosoftDlg& dlg) {
    return {"<IMG" + WriteAttributes(view, dlg) + ">", {}};
}

// Must stay above kCommandsRegistered: statics of one unit are initialised in the order of their
// definitions, and the registration reads these rows.
const CommandRow kCommands[] = {
    {ID_IMAGE_NETSCAPE, InsertFromDialog<CImageNetscapeDlg, ImageNetscapeTags>,
     EditFromDialog<CImageNetscapeDlg, ImageNetscapeTags>},
    {ID_IMAGE_MICROSOFT, InsertFromDialog<CImageMicrosoftDlg, ImageMicrosoftTags>,
     EditFromDialog<CImageMicrosoftDlg, ImageMicrosoftTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachExtensionImageCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
