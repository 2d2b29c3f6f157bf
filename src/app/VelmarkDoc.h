#pragma once
// The program's document: an HTML file held as plain text in the edit control of its one view.
// It is read and written byte for byte, a new one gets the skeleton of a page when its view is first
// shown, and Browser Test (32870) starts the configured web browser on its file.
#include "platform/Document.h"

class CVelmarkDoc : public CDocument {
public:
    CVelmarkDoc();
    ~CVelmarkDoc() override;

    bool OnNewDocument() override;
    // Sets the edit control's modify flag, then writes the file.
    bool OnSaveDocument(const QString& path) override;
    bool TakeNewDocumentFlag() override;

    // Browser Test: saves the document if it is modified, then starts the browser on its file.
    void OnBrowserTest();

    BOOL m_bNewDocument = FALSE;
};
