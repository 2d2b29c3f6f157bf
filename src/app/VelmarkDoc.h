#pragma once
// The program's document: an HTML file held as plain text in the edit control of its one view.
#include "platform/Document.h"

class CVelmarkDoc : public CDocument {
public:
    CVelmarkDoc();
    ~CVelmarkDoc() override;

    bool OnNewDocument() override;
    bool TakeNewDocumentFlag() override;

    BOOL m_bNewDocument = FALSE;
};
