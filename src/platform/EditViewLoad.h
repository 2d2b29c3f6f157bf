#pragma once
// What the edit view holds while it reads a file in slices (EditViewLoad.cpp).
#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/SoftBreaks.h"
#include "platform/TextEncoding.h"

#include <QElapsedTimer>

#include <optional>

struct CEditView::LoadState {
    CFileReader reader;
    CUtf8Validator validator;
    std::optional<CLineSplitter> splitter;
    // The splitter's breaks already in the view's record.
    std::size_t nBreaksTaken = 0;
    // Whether the control's buffer has room for the whole file yet.
    bool bRoomMade = false;
    // Since the last slice began.
    QElapsedTimer sinceSlice;
};
