/*
 * Converts between byte offsets and line and column positions. The constructor records where each
 * line starts, and both conversions look lines up in that table, then walk the line character by
 * character. The text is only viewed, so its owner must keep it alive and unchanged.
 */
#include "check/PageText.h"

#include <algorithm>

CPageText::CPageText(std::string_view text, bool bUtf8) : m_text(text), m_bUtf8(bUtf8) {
    m_lineStarts.push_back(0);
    const int nSize = static_cast<int>(text.size());
    for (int i = 0; i < nSize; ++i) {
        // Skips to the LF of a CR LF pair, so that the pair starts one new line, not two.
        if (text[i] == '\r' && i + 1 < nSize && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\n' || text[i] == '\r')
            m_lineStarts.push_back(i + 1);
    }
}

int CPageText::StepCharacter(int nOffset) const {
    ++nOffset;
    if (m_bUtf8)
        while (nOffset < static_cast<int>(m_text.size()) &&
               (static_cast<unsigned char>(m_text[nOffset]) & 0xC0) == 0x80)
            ++nOffset;
    return nOffset;
}

int CPageText::LineEnd(int nLine) const {
    int nEnd =
        nLine < static_cast<int>(m_lineStarts.size()) ? m_lineStarts[nLine] : static_cast<int>(m_text.size());
    while (nEnd > m_lineStarts[nLine - 1] && (m_text[nEnd - 1] == '\n' || m_text[nEnd - 1] == '\r'))
        --nEnd;
    return nEnd;
}

void CPageText::LineColumn(int nOffset, int& nLine, int& nColumn) const {
    nOffset = std::clamp(nOffset, 0, static_cast<int>(m_text.size()));
    const auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), nOffset);
    nLine = static_cast<int>(it - m_lineStarts.begin());
    nColumn = 1;
    for (int i = m_lineStarts[nLine - 1]; i < nOffset; i = StepCharacter(i))
        ++nColumn;
}

int CPageText::OffsetOf(int nLine, int nColumn, int nTabSize) const {
    nLine = std::clamp(nLine, 1, static_cast<int>(m_lineStarts.size()));
    const int nEnd = LineEnd(nLine);
    int nOffset = m_lineStarts[nLine - 1];
    for (int nAt = 1; nOffset < nEnd;) {
        // With a tab size of 8, a tab at column 3 leads to 3 + 8 - 2 = 9; asking for column 5 then
        // yields the tab's own offset.
        const int nNext = m_text[nOffset] == '\t' ? nAt + nTabSize - (nAt - 1) % nTabSize : nAt + 1;
        if (nNext > nColumn)
            break;
        nAt = nNext;
        nOffset = StepCharacter(nOffset);
    }
    return nOffset;
}
