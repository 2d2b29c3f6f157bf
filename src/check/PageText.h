#pragma once
// Lines and columns of a page's text: a line ends at LF, CR LF or a lone CR; a column counts the
// characters from the line's start (UTF-8 sequences as one, or every byte of a single-byte text).
#include <string_view>
#include <vector>

class CPageText {
public:
    CPageText(std::string_view text, bool bUtf8);
    std::string_view Text() const { return m_text; }
    bool IsUtf8() const { return m_bUtf8; }
    // Line (from 1) and column (from 1) of a byte offset.
    void LineColumn(int nOffset, int& nLine, int& nColumn) const;
    // The offset of a line and a column counted with tabs going to the next multiple of nTabSize, as
    // the structure checker counts them; past the line's end: its end.
    int OffsetOf(int nLine, int nColumn, int nTabSize) const;

private:
    int LineEnd(int nLine) const;
    int StepCharacter(int nOffset) const;
    std::string_view m_text;
    bool m_bUtf8;
    std::vector<int> m_lineStarts;
};
