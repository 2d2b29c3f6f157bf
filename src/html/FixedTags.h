#pragma once
// The commands that wrap the selection in a fixed pair of tags without asking anything.
#include "platform/CString.h"

#include <vector>

struct FixedTag {
    UINT nCommand;
    CString strOpen;
    CString strClose;
};

// The table from the resource data (fixedtags.json), loaded once.
const std::vector<FixedTag>& FixedTags();
