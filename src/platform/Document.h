#pragma once
// The framework's document: a path name, a title and the modified flag that decides whether closing
// asks to save. The text itself lives in the document's view.
#include "platform/CString.h"
#include "platform/CmdTarget.h"

#include <QString>

class CDocument : public CCmdTarget {
public:
    ~CDocument() override = default;

    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    bool IsModified() const { return m_bModified; }

    // The full path of the document's file; empty until it has been saved or opened.
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path) { m_strPathName = path; }
    const QString& GetTitle() const { return m_strTitle; }

    // TRUE once for a document made by File New, when its view is first shown.
    virtual bool TakeNewDocumentFlag() { return false; }
    void SetTitle(const QString& title) { m_strTitle = title; }

private:
    bool m_bModified = false;
    QString m_strPathName;
    QString m_strTitle;
};
