#pragma once
// A document type: its resource number (document string, menu and icon) and the classes of its
// document and view. Opening or creating a document makes the document, a document window in the main
// frame and the view in it.
#include "platform/CString.h"

#include <QString>

#include <functional>
#include <memory>

class CDocument;
struct FileStamp;
class CEditView;
class CMDIChildWnd;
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
    // The pattern of this type's files: "*.html".
    QString FilePattern() const;
    // True when the path ends in this type's extension.
    bool MatchesPath(const QString& path) const;

    // A new document (empty path) or the file at path in a new window of frame; nullptr when it
    // could not be made or read (the document has told the user why).
    CDocument* OpenDocumentFile(CMDIFrameWnd& frame, const QString& path);
    // A new empty document that carries path, a file not made yet: nothing is written until it is saved.
    CDocument* CreateDocumentAt(CMDIFrameWnd& frame, const QString& path);
    // A document window holding text that a recovery copy kept: modified, with the path and name its
    // document had (the file is neither read nor written), what the file was then as its stamp.
    CDocument* RestoreDocument(CMDIFrameWnd& frame, const QByteArray& text, const QString& path,
                               const QString& title, const FileStamp& stamp);

private:
    // A document, its view and their window in frame, not shown yet; then shown, active and updated.
    CMDIChildWnd* NewWindow(CMDIFrameWnd& frame);
    void ShowWindow(CMDIFrameWnd& frame, CMDIChildWnd* child);

    UINT m_nIDResource;
    Classes m_classes;
    int m_nUntitledCount = 0;
};
