/*
 * Turns the four filled dialogs into start and end tags and ties each to its command. Inserting
 * and editing use the same builder function, so a tag is written alike in both cases. The name is
 * joined to the text of WriteAttributes without a space, so that text must bring its own
 * separator.
 */
#include "builders/MicrosoftText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTextDlg.h"
#include "builders/TagEditing.h"
#include "resources/ids/MicrosoftText.h"

namespace {
BuiltTags BodyMicrosoftTags(CVelmarkView& view, const CBodyMicrosoftDlg& dlg) {
    return {"<BODY" + WriteAttributes(view, dlg) + ">\r\n", "</BODY>\r\n"};
}

BuiltTags FontMicrosoftTags(CVelmarkView& view, const CFontMicrosoftDlg& dlg) {
    return {"<FONT" + WriteAttributes(view, dlg) + ">", "</FONT>"};
}

// This element has no end tag, so the second string stays empty.
BuiltTags BackgroundSoundTags(CVelmarkView& view, const CBackgroundSoundDlg& dlg) {
    return {"<BGSOUND" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

BuiltTags MarqueeTags(CVelmarkView& view, const CMarqueeDlg& dlg) {
    return {"<MARQUEE" + WriteAttributes(view, dlg) + ">", "</MARQUEE>\r\n"};
}

// Must stay above kCommandsRegistered: that initialiser reads the table at startup, and objects in
// one source file are initialised in the order of their definitions.
const CommandRow kCommands[] = {
    {ID_BODY_MICROSOFT, InsertFromDialog<CBodyMicrosoftDlg, BodyMicrosoftTags>,
     EditFromDialog<CBodyMicrosoftDlg, BodyMicrosoftTags>},
    {ID_FONT_MICROSOFT, InsertFromDialog<CFontMicrosoftDlg, FontMicrosoftTags>,
     EditFromDialog<CFontMicrosoftDlg, FontMicrosoftTags>},
    {ID_BACKGROUND_SOUND, InsertFromDialog<CBackgroundSoundDlg, BackgroundSoundTags>,
     EditFromDialog<CBackgroundSoundDlg, BackgroundSoundTags>},
    {ID_MARQUEE, InsertFromDialog<CMarqueeDlg, MarqueeTags>, EditFromDialog<CMarqueeDlg, MarqueeTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachMicrosoftTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
