#pragma once
// One problem Check Document found in a page: where it is (a byte offset into the page's text, and the
// line and column shown for it), how bad it is, what it says, and the element it concerns.
#include <string>
#include <vector>

enum class Severity { Error, Warning };

struct Finding {
    Severity severity = Severity::Warning;
    int nOffset = 0; // byte offset of the tag (or text) the finding is about
    int nLine = 1;   // from 1
    int nColumn = 1; // from 1, in characters of the line (a tab is one)
    std::string message;
    std::string element; // upper case, empty when the finding is about no element
};

using Findings = std::vector<Finding>;

// "error" or "warning", as compilers write them.
const char* SeverityName(Severity severity);

// Where a position of the text stands after a change at nPosition that inserts nDelta bytes (or, when
// negative, deletes them): a position inside a deleted stretch goes to its start.
inline int MovedPosition(int nPos, int nPosition, int nDelta) {
    if (nPos < nPosition)
        return nPos;
    if (nDelta >= 0)
        return nPos + nDelta;
    return nPos < nPosition - nDelta ? nPosition : nPos + nDelta;
}
