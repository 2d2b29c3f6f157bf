#pragma once
// A family's commands as data: one row per command, attached to a view in one loop. The handlers stay
// inside their family's unit; the unit exports only its Attach function.
#include "platform/CString.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class CCmdUI;
class CVelmarkView;
namespace html {
struct TagAttribute;
struct RowAttribute;
} // namespace html
struct TagEdit;
struct LineRead;
// Edit Tag's editor of a command's element (builders/TagEditing.h): the edit itself (given the lines that
// follow the start tag), and which of a tag's
// attributes the dialog's fields hold as written (one flag per attribute), for the choice of a dialog.
// Empty for none.
struct TagEditor {
    std::optional<TagEdit> (*pfnEdit)(CVelmarkView& view, const std::string& element,
                                      std::span<const html::TagAttribute> attributes,
                                      std::span<const LineRead> lines, const char* pszTag) = nullptr;
    std::vector<bool> (*pfnHolds)(std::span<const html::TagAttribute> attributes) = nullptr;
    // The attributes the dialog's field rows write, for the element catalogue; none where the builder
    // writes another set than its rows (its list stays in the catalogue's data).
    std::vector<html::RowAttribute> (*pfnAttributes)() = nullptr;
    explicit operator bool() const { return pfnEdit != nullptr; }
};

struct CommandRow {
    UINT nID;
    void (*pfnHandler)(CVelmarkView&);
    TagEditor pfnEdit = {};
};

// A command that serves one of several tags with one handler: the row carries the tag's name and its
// closing text (a header cell has none, a data cell "</TD>").
struct TagCommandRow {
    UINT nID;
    void (*pfnHandler)(CVelmarkView&, const char* pszTag, const char* pszClose);
    const char* pszTag;
    const char* pszClose;
    TagEditor pfnEdit = {};
};

// For a family whose commands are enabled or checked by the state of the view.
struct UpdateRow {
    UINT nID;
    void (*pfnUpdate)(CVelmarkView&, CCmdUI&);
};

// The editors of the commands, as their rows attach them; nothing for a command without one.
void RegisterTagEditor(UINT nCommand, TagEditor editor, const char* pszTag = nullptr);
struct RegisteredEditor {
    TagEditor editor;
    const char* pszTag;
};
std::optional<RegisteredEditor> FindTagEditor(UINT nCommand);
// A family registers its rows' editors once, when the program starts (the result only makes that a
// static's initialiser), so that Edit Tag and the element catalogue have them before any view exists.
bool RegisterTagEditors(std::span<const CommandRow> rows);
bool RegisterTagEditors(std::span<const TagCommandRow> rows);

void AttachCommandTable(CVelmarkView& view, std::span<const CommandRow> rows);
void AttachCommandTable(CVelmarkView& view, std::span<const TagCommandRow> rows);
void AttachUpdateTable(CVelmarkView& view, std::span<const UpdateRow> rows);
