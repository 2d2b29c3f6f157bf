#include "app/VelmarkDoc.h"

CVelmarkDoc::CVelmarkDoc() = default;
CVelmarkDoc::~CVelmarkDoc() = default;

bool CVelmarkDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    m_bNewDocument = TRUE;
    return true;
}

bool CVelmarkDoc::TakeNewDocumentFlag() {
    if (!m_bNewDocument)
        return false;
    m_bNewDocument = FALSE;
    return true;
}
