#include "platform/CmdTarget.h"

bool CCmdTarget::OnCmdMsg(UINT nID) {
    const auto it = m_handlers.find(nID);
    if (it == m_handlers.end())
        return false;
    // Copy first: a handler may replace the table entry it runs from.
    const auto handler = it->second;
    handler();
    return true;
}

bool CCmdTarget::OnUpdateCmdMsg(CCmdUI& cmdUI) {
    if (!HandlesCommand(cmdUI.m_nID) && m_updates.count(cmdUI.m_nID) == 0)
        return false;
    const auto it = m_updates.find(cmdUI.m_nID);
    if (it != m_updates.end())
        it->second(cmdUI);
    return true;
}
