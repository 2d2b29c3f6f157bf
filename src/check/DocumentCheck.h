#pragma once
// Check Document: a page's structure (by the HTML checking library), the elements and attributes of the
// standard its document type line declares (by the element catalogue), and its local links.
#include "check/Finding.h"
#include "check/LinkTarget.h"
#include "check/Vocabulary.h"

#include <atomic>
#include <string>

struct CheckRequest {
    std::string text;  // the page's bytes
    bool bUtf8 = true; // else a single-byte text, read as Windows-1252
    LinkBase links;
};

// The findings, sorted by position. The check may run on any thread; pStop, when another thread sets
// it, ends the check early with what was found so far. The string table must have been read once on the
// program's main thread before a check runs elsewhere (LoadQString keeps it).
Findings CheckDocument(const CheckRequest& request, const CVocabulary& vocabulary,
                       const std::atomic<bool>* pStop = nullptr);
