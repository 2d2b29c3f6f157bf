#include "app/MDIRememberFrame.h"

CMDIRememberFrame::CMDIRememberFrame() = default;
CMDIRememberFrame::~CMDIRememberFrame() = default;

void CMDIRememberFrame::ActivateFrame(int nCmdShow) {
    if (!m_bFirstTime) {
        CMDIFrameWnd::ActivateFrame(nCmdShow);
        return;
    }
    LoadBarState(kBarStateName);
    m_bFirstTime = FALSE;
    const std::optional<WINDOWPLACEMENT> placement = ReadWindowPlacement(Keys());
    if (!placement) {
        CMDIFrameWnd::ActivateFrame(nCmdShow);
        return;
    }
    // The saved state decides; the show state given at start is not used then.
    SetWindowPlacement(*this, *placement);
    if (placement->showCmd != SW_SHOWMINNOACTIVE) {
        raise();
        activateWindow();
    }
}

bool CMDIRememberFrame::OnClose() {
    // Saved also when the user then cancels closing.
    SaveBarState(kBarStateName);
    return CMDIFrameWnd::OnClose();
}

void CMDIRememberFrame::OnDestroy() {
    WriteWindowPlacement(Keys(), GetWindowPlacement(*this));
    CMDIFrameWnd::OnDestroy();
}
