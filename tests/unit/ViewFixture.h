#pragma once
// A view on a real QScintilla control with its own document and profile, for tests of the editing
// engine.
#include "ScopedProfile.h"

#include "editor/VelmarkView.h"
#include "platform/Document.h"

#include <gtest/gtest.h>

#include <memory>

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_unique<CVelmarkView>();
        view->SetDocument(&doc);
    }
    // Puts text into the view the way a loaded file arrives, and shows the view.
    void Load(const CString& text) {
        view->SetTextBytes(QByteArray::fromStdString(text));
        view->OnInitialUpdate();
    }
    CString Text() const { return view->GetTextBytes().toStdString(); }
    std::pair<int, int> Sel() const {
        int s = 0, e = 0;
        view->GetSel(s, e);
        return {s, e};
    }
    bool Enabled(UINT nID) const {
        CCmdUI cmdUI(nID);
        view->OnUpdateCmdMsg(cmdUI);
        return cmdUI.m_bEnabled;
    }

    ScopedProfile tempProfile;
    CDocument doc;
    std::unique_ptr<CVelmarkView> view;
};
