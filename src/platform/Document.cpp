#include "platform/Document.h"

#include "platform/EditView.h"

#include <QFileInfo>

void CDocument::Changed() const {
    if (m_onChanged)
        m_onChanged();
}

void CDocument::SetModifiedFlag(bool bModified) {
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    Changed();
}

void CDocument::SetPathName(const QString& path) {
    m_strPathName = path;
    m_strTitle = QFileInfo(path).fileName();
    Changed();
}

void CDocument::SetTitle(const QString& title) {
    m_strTitle = title;
    Changed();
}

bool CDocument::OnNewDocument() {
    SetModifiedFlag(false);
    return true;
}

// Loading and saving are the document class's own; the base has nothing to read or write.
bool CDocument::OnOpenDocument(const QString& path) {
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const QString&) { return false; }

bool CDocument::SaveModified() { return !IsModified(); }
