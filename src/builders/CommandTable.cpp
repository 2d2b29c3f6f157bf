/*
 * Keeps one program-wide map from command numbers to tag editors, and connects rows of handlers to
 * a view. The two are independent: registration needs no view and fills the map, while attaching
 * is done per view and leaves the map alone.
 */
#include "builders/CommandTable.h"

#include "editor/VelmarkView.h"
#include "html/ElementCatalogue.h"

#include <map>

namespace {
// A local static is created on first use, so other units' static initialisers can register editors
// whatever order the units are initialised in.
std::map<UINT, RegisteredEditor>& Editors() {
    static std::map<UINT, RegisteredEditor> editors;
    return editors;
}

std::vector<html::RowAttribute> RowAttributesOf(UINT nCommand) {
    const std::optional<RegisteredEditor> registered = FindTagEditor(nCommand);
    return registered && registered->editor.pfnAttributes ? registered->editor.pfnAttributes()
                                                          : std::vector<html::RowAttribute>{};
}
} // namespace

void RegisterTagEditor(UINT nCommand, TagEditor editor, const char* pszTag) {
    // A second registration of the same command replaces the first. Only the pointer to the tag
    // name is stored, so the string must last as long as the program.
    Editors()[nCommand] = {editor, pszTag};
    html::ElementCatalogue::SetRowAttributeSource(&RowAttributesOf);
}

bool RegisterTagEditors(std::span<const CommandRow> rows) {
    for (const CommandRow& row : rows)
        if (row.pfnEdit)
            RegisterTagEditor(row.nID, row.pfnEdit);
    return true;
}

bool RegisterTagEditors(std::span<const TagCommandRow> rows) {
    for (const TagCommandRow& row : rows)
        if (row.pfnEdit)
            RegisterTagEditor(row.nID, row.pfnEdit, row.pszTag);
    return true;
}

std::optional<RegisteredEditor> FindTagEditor(UINT nCommand) {
    const auto it = Editors().find(nCommand);
    return it == Editors().end() ? std::nullopt : std::optional(it->second);
}

void AttachCommandTable(CVelmarkView& view, std::span<const CommandRow> rows) {
    for (const CommandRow& row : rows) {
        // The function pointer is copied into the handler, the view is held by reference: the row
        // may go away, the view may not.
        view.OnCommand(row.nID, [&view, pfn = row.pfnHandler] { pfn(view); });
    }
}

void AttachCommandTable(CVelmarkView& view, std::span<const TagCommandRow> rows) {
    for (const TagCommandRow& row : rows) {
        // The whole row is copied, but its tag and closing texts remain pointers to the caller's
        // strings.
        view.OnCommand(row.nID, [&view, row] { row.pfnHandler(view, row.pszTag, row.pszClose); });
    }
}

void AttachUpdateTable(CVelmarkView& view, std::span<const UpdateRow> rows) {
    for (const UpdateRow& row : rows)
        view.OnUpdateCommand(row.nID, [&view, pfn = row.pfnUpdate](CCmdUI& cmdUI) { pfn(view, cmdUI); });
}
