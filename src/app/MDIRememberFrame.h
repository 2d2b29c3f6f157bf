#pragma once
// A multiple-document frame that remembers its placement: the normal rectangle and the minimised and
// maximised state are saved when the window is destroyed and applied at its first activation; the
// state of its bars is saved when it is asked to close and loaded at the first activation.
#include "app/WindowPlacement.h"
#include "platform/MDIFrameWnd.h"
#include "resources/ProfileKeys.h"

class CMDIRememberFrame : public CMDIFrameWnd {
    Q_OBJECT
public:
    CMDIRememberFrame();
    ~CMDIRememberFrame() override;

    void ActivateFrame(int nCmdShow = SW_SHOW) override;

    CString m_strSection = profile::kWindowRect.pszSection;
    CString m_strRectKey = profile::kWindowRect.pszKey;
    CString m_strIconizedKey = profile::kWindowIconized.pszKey;
    CString m_strMaximizedKey = profile::kWindowMaximized.pszKey;
    BOOL m_bFirstTime = TRUE;

    // The profile section of the bar state, the same for loading and saving.
    static constexpr const char* kBarStateName = profile::kBarLayout.pszSection;

protected:
    bool OnClose() override;
    void OnDestroy() override;

private:
    PlacementKeys Keys() const { return {m_strSection, m_strRectKey, m_strIconizedKey, m_strMaximizedKey}; }
};
