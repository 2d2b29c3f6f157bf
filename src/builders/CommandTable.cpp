#include "builders/CommandTable.h"

#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"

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
