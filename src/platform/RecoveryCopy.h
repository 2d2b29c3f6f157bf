#pragma once
// The recovery copy of one document: its text, path and name in this session's recovery folder
// (RecoveryStore), so that a crash, a kill or a power cut loses no work. It is written a few seconds
// after the last change, in slices between events so that typing never waits for it, even in a document
// of a hundred megabytes, and synced to disk away from the user-interface thread; it takes the place of
// the previous copy only once it is whole. It goes when the document is saved or closed.
#include "platform/CString.h"
#include "platform/FileStamp.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class CEditView;
struct RecoveryHeader;

class CRecoveryCopy : public QObject {
    Q_OBJECT
public:
    // Quiet time after the last change before the copy is written.
    static constexpr int kDelay = 3000;

    // What the copy asks of its document when it writes: whether it is modified (a document that is not
    // keeps no copy), and its path, title, type and file stamp for the copy's header.
    struct DocumentState {
        bool bModified = false;
        QString path;
        QString title;
        UINT nDocType = 0;
        FileStamp file;
    };
    CRecoveryCopy(CEditView& view, std::function<DocumentState()> document);
    // The document is closed: its copy goes.
    ~CRecoveryCopy() override;

    // The document was saved or read again: the copy goes, and any copy under way is dropped.
    void Discard();
    // Writes a copy after nDelay milliseconds of quiet.
    void WriteSoon(int nDelay = kDelay);
    // Writes the copy at once, to disk before it returns (a restored text, before the copy it came from
    // goes); false when it could not.
    bool WriteNow();
    // The file of the copy on disk; empty while there is none.
    QString FileName() const;

private:
    void Begin();
    void Slice();
    void Abort();
    void Publish(quint64 nGeneration, bool bSynced);
    RecoveryHeader Header() const;
    // The copy of a generation while it is being written.
    QString PartOf(quint64 nGeneration) const;

    std::function<DocumentState()> m_document;
    QPointer<CEditView> m_pView;
    QTimer m_delay;
    QTimer m_slice;
    QString m_name; // of the recovery file
    bool m_bPublished = false;
    int m_fd = -1;
    qint64 m_nWritten = 0;
    quint64 m_nGeneration = 0; // moved on by every change of the text
    quint64 m_nWriting = 0;    // the generation the copy under way holds
};
