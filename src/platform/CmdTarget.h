#pragma once
// Command targets: each object that handles commands keeps a table of command number to handler and
// command number to update handler. The frame routes a command along view, document, frames, application.
#include "platform/CString.h"

#include <functional>
#include <unordered_map>

// What an update handler may say about a command: enabled and checked.
class CCmdUI {
public:
    explicit CCmdUI(UINT nID) : m_nID(nID) {}
    void Enable(bool bOn = true) { m_bEnabled = bOn; }
    void SetCheck(int nCheck = 1) { m_bChecked = nCheck != 0; }
    UINT m_nID;
    bool m_bEnabled = true;
    bool m_bChecked = false;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Runs the handler of nID when this target has one.
    bool OnCmdMsg(UINT nID);
    // True when this target handles nID; its update handler (if any) has then filled pUI.
    bool OnUpdateCmdMsg(CCmdUI& cmdUI);
    bool HandlesCommand(UINT nID) const { return m_handlers.count(nID) != 0; }

    // The message map: the handler of a command, and the update handler that enables or checks it.
    // A command without an update handler is always enabled.
    void OnCommand(UINT nID, std::function<void()> handler) { m_handlers[nID] = std::move(handler); }
    void OnUpdateCommand(UINT nID, std::function<void(CCmdUI&)> update) {
        m_updates[nID] = std::move(update);
    }

private:
    std::unordered_map<UINT, std::function<void()>> m_handlers;
    std::unordered_map<UINT, std::function<void(CCmdUI&)>> m_updates;
};
