#pragma once
// A document type: its resource number (document string, menu and icon) and the classes of its
// document and view. Opening or creating a document makes the document, a document window in the main
// frame and the view in it.
#include "platform/CString.h"

#include <QString>

#include <functional>
#include <memory>

class CDocument;
class CEditView;
class CMDIFrameWnd;

class CMultiDocTemplate {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    struct Classes {
        std::function<std::unique_ptr<CDocument>()> newDocument;
        std::function<CEditView*()> newView;
        // Run once the document holds its text: the view's initial update.
        std::function<void(CEditView&)> initialUpdate;
    };

    CMultiDocTemplate(UINT nIDResource, Classes classes);

    UINT GetResourceID() const { return m_nIDResource; }
    // A field of the document string (fields are separated by "\n").
    QString GetDocString(DocStringIndex index) const;
    // The Open and Save As filter of this type in Qt's form: "HTML Files (*.html)".
    QString FileFilter() const;
    // True when the path ends in this type's extension.
    bool MatchesPath(const QString& path) const;

    // A new document (empty path) or the file at path in a new window of frame; nullptr when it
    // could not be made or read (the document has told the user why).
    CDocument* OpenDocumentFile(CMDIFrameWnd& frame, const QString& path);

private:
    UINT m_nIDResource;
    Classes m_classes;
    int m_nUntitledCount = 0;
};
