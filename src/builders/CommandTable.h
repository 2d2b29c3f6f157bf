#pragma once
// A family's commands as data: one row per command, attached to a view in one loop. The handlers stay
// inside their family's unit; the unit exports only its Attach function.
#include "platform/CString.h"

#include <optional>
#include <span>
#include <string>

class CCmdUI;
class CVelmarkView;
namespace html {
struct TagAttribute;
}
struct TagEdit;
// Edit Tag's editor of a command's element (builders/TagEditing.h); nullptr for none.
using TagEditor = std::optional<TagEdit> (*)(CVelmarkView& view, const std::string& element,
                                             std::span<const html::TagAttribute> attributes,
                                             const char* pszTag);

struct CommandRow {
    UINT nID;
    void (*pfnHandler)(CVelmarkView&);
    TagEditor pfnEdit = nullptr;
};

// A command that serves one of several tags with one handler: the row carries the tag's name and its
// closing text (a header cell has none, a data cell "</TD>").
struct TagCommandRow {
    UINT nID;
    void (*pfnHandler)(CVelmarkView&, const char* pszTag, const char* pszClose);
    const char* pszTag;
    const char* pszClose;
    TagEditor pfnEdit = nullptr;
};

// For a family whose commands are enabled or checked by the state of the view.
struct UpdateRow {
    UINT nID;
    void (*pfnUpdate)(CVelmarkView&, CCmdUI&);
};

void AttachCommandTable(CVelmarkView& view, std::span<const CommandRow> rows);
void AttachCommandTable(CVelmarkView& view, std::span<const TagCommandRow> rows);
void AttachUpdateTable(CVelmarkView& view, std::span<const UpdateRow> rows);
