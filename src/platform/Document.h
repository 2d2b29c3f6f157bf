#pragma once
// The framework's document: a path name, a title and the modified flag that decides whether closing
// asks to save. The text itself lives in the document's one view, which reads and writes the file.
// Save (57603) and Save As (57604) are handled here.
#include "platform/CString.h"
#include "platform/CmdTarget.h"
#include "platform/FileStamp.h"
#include "resources/resource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CEditView;
class CRecoveryCopy;

// What a document asks of the application, which makes itself the host of all documents
// (SetDocumentHost) while it exists: the document types it registered, in their order, and its
// recent-file list, the latest first.
class CDocumentHost {
public:
    virtual std::vector<UINT> DocumentTypes() const = 0;
    virtual QStringList RecentFiles() const = 0;
    // A file just saved, as recent as one just opened.
    virtual void AddRecentFile(const QString& path) = 0;

protected:
    ~CDocumentHost() = default;
};
void SetDocumentHost(CDocumentHost* pHost);
CDocumentHost* GetDocumentHost();

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    void SetModifiedFlag(bool bModified = true);
    bool IsModified() const { return m_bModified; }

    // The full path of the document's file; empty until it has been saved or opened.
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path);
    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);

    // The document type: the number of its document string (IDR_HTMLTYPE ".html", IDR_HTMTYPE ".htm"), which
    // gives the name of a new document and the first filter and the extension of the Save As dialog. Set by
    // whoever creates the document, before OnNewDocument; an opened file takes the type of its
    // extension.
    UINT GetDocType() const { return m_nDocType; }
    void SetDocType(UINT nIDResource) { m_nDocType = nIDResource; }

    // The document's one view; set by whoever creates the document window. The document then keeps a
    // recovery copy of its text while it is modified.
    CEditView* GetView() const { return m_pView; }
    void SetView(CEditView* pView);
    CRecoveryCopy* GetRecoveryCopy() const { return m_pRecovery.get(); }

    // What the document's file was when it was last read or written here (DocumentDisk.cpp).
    const FileStamp& GetFileStamp() const { return m_fileStamp; }
    void SetFileStamp(const FileStamp& stamp) { m_fileStamp = stamp; }
    // Whether another program changed or deleted the document's file since: asked when its window is
    // activated or the program regains the focus, and before a save to its own file. A changed file is
    // reported with the choice of reloading it (asking first when that loses changes), keeping the
    // document's text, or saving it under another name; a deleted one is reported, and the document
    // stays modified. Proceed: go on (a save writes the file); Stop: a save is not to happen; SavedAs:
    // the document was saved under another name.
    enum class DiskCheck { Proceed, Stop, SavedAs };
    DiskCheck CheckFileOnDisk(bool bSaving);
    // Reads the document's file again (its changes are lost); false, with the document as it was, when
    // the file cannot be read.
    bool ReloadFromDisk();

    // TRUE once for a document made by File New, when its view is first shown.
    virtual bool TakeNewDocumentFlag() { return false; }

    // Called by the framework: a new empty document, loading a file into the view, writing it out.
    // Each returns false when it failed; the failure has been reported to the user by then.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString& path);
    // Opening as the user does it: the first part of the file at once, the rest read behind it in
    // slices, the document read-only meanwhile. False, reported, when the file cannot be read; a read
    // that fails later is reported then, the text is gone, and m_onLoadFailed is called (the frame
    // closes the window).
    bool BeginOpenDocument(const QString& path);
    // Whether the document's file is still being read into it.
    bool IsLoading() const;
    // Reads the rest of the file now, for what needs the whole text (a script's next step, a place
    // in the text to go to); false when reading failed, as a load in slices reports it.
    bool FinishLoading();
    std::function<void()> m_onLoadFailed;
    // Called when a load in slices has put the whole file in.
    std::function<void()> m_onLoadDone;
    // A document still loading refuses what needs its whole text (a save, a replacement), with a
    // message: true then.
    bool RefusedWhileLoading() const;
    virtual bool OnSaveDocument(const QString& path);
    // Before the document is closed: asks to save a modified document. False when the user cancelled
    // or the save failed, so the document stays open.
    virtual bool SaveModified();

    // Save As when path is empty (asking for the name), else a save to path; the document then
    // carries that path. False when cancelled or failed.
    bool DoSave(const QString& path);
    // Save: to the document's own file, or Save As when it has none or the file is read-only.
    bool DoFileSave();
    // Whether Save has to ask for another name: no path yet, or a file that cannot be written.
    bool IsSaveBlocked() const;

    // Told whenever the title, path or modified flag changes (the frame shows them in its caption).
    std::function<void()> m_onChanged;

private:
    void Changed() const;
    bool OpenDocument(const QString& path, bool bInSlices);
    void LoadEnded(bool bOk, const QString& reason, const FileStamp& stamp);

    bool m_bModified = false;
    UINT m_nDocType = IDR_HTMLTYPE;
    QString m_strPathName;
    QString m_strTitle;
    CEditView* m_pView = nullptr;
    FileStamp m_fileStamp;
    std::unique_ptr<CRecoveryCopy> m_pRecovery;
};

// The folder a file picker opens in for a document: its file's folder; for a document never saved (or
// none), the folder of the last file opened or saved (the first of the recent-file list); empty when
// neither is known (the picker's own choice).
QString PickerFolder(const CDocument* pDocument);
// A file name in the picker's folder: the name alone when the folder is empty.
QString InPickerFolder(const QString& folder, const QString& name);
