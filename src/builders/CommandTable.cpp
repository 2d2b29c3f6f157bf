#include "builders/CommandTable.h"

#include "editor/VelmarkView.h"

#include <map>

namespace {
std::map<UINT, RegisteredEditor>& Editors() {
    static std::map<UINT, RegisteredEditor> editors;
    return editors;
}
} // namespace

void RegisterTagEditor(UINT nCommand, TagEditor editor, const char* pszTag) {
    Editors()[nCommand] = {editor, pszTag};
}

std::optional<RegisteredEditor> FindTagEditor(UINT nCommand) {
    const auto it = Editors().find(nCommand);
    return it == Editors().end() ? std::nullopt : std::optional(it->second);
}

void AttachCommandTable(CVelmarkView& view, std::span<const CommandRow> rows) {
    for (const CommandRow& row : rows) {
        view.OnCommand(row.nID, [&view, pfn = row.pfnHandler] { pfn(view); });
        if (row.pfnEdit)
            RegisterTagEditor(row.nID, row.pfnEdit);
    }
}

void AttachCommandTable(CVelmarkView& view, std::span<const TagCommandRow> rows) {
    for (const TagCommandRow& row : rows) {
        view.OnCommand(row.nID, [&view, row] { row.pfnHandler(view, row.pszTag, row.pszClose); });
        if (row.pfnEdit)
            RegisterTagEditor(row.nID, row.pfnEdit, row.pszTag);
    }
}

void AttachUpdateTable(CVelmarkView& view, std::span<const UpdateRow> rows) {
    for (const UpdateRow& row : rows)
        view.OnUpdateCommand(row.nID, [&view, pfn = row.pfnUpdate](CCmdUI& cmdUI) { pfn(view, cmdUI); });
}
