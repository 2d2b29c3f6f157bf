#pragma once
// The tag reader's view of an edit control: its text, soft breaks included, read a block at a time.
#include "html/TagReader.h"
#include "platform/EditView.h"

class CViewTagText : public html::TagText {
public:
    explicit CViewTagText(const CEditView& view) : m_view(view), m_nLength(view.GetTextLength()) {}
    int Length() const override { return m_nLength; }
    std::string Range(int nStart, int nEnd) const override { return m_view.GetTextRange(nStart, nEnd); }

private:
    const CEditView& m_view;
    int m_nLength;
};
