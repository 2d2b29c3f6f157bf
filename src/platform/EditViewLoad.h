#pragma once
// What the edit view holds while it reads a file in slices (EditViewLoad.cpp).
#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/SoftBreaks.h"
#include "platform/TextEncoding.h"

#include <optional>

struct CEditView::LoadState {
    CFileReader reader;
    CUtf8Validator validator;
    std::optional<CLineSplitter> splitter;
    // The splitter's breaks already in the view's record.
    std::size_t nBreaksTaken = 0;
};
