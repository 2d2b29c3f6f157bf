#include "platform/RecoveryCopy.h"

#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/RecoveryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
// A slice writes pieces of kPiece bytes until kSliceMs have gone by, so that a key waits for at most
// about that long (a piece goes into the page cache in well under a millisecond when the disk keeps up;
// a fixed 4 MiB slice took up to 16 ms on a busy machine).
constexpr qint64 kPiece = 1 << 20;
constexpr qint64 kSliceMs = 4;
} // namespace

CRecoveryCopy::CRecoveryCopy(CEditView& view, std::function<DocumentState()> document)
    : m_document(std::move(document)), m_pView(&view), m_name(recovery::newName("doc")) {
    m_delay.setSingleShot(true);
    m_slice.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, [this] { Begin(); });
    connect(&m_slice, &QTimer::timeout, this, [this] { Slice(); });
    // Every change of the text, whoever makes it, moves the generation on and starts the quiet time
    // again; a copy under way no longer holds the text and is dropped.
    connect(
        &view, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int, int type, const char*, int, int, int, int, int, int, int) {
            if (!(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
                return;
            ++m_nGeneration;
            Abort();
            m_delay.start(kDelay);
        });
}

CRecoveryCopy::~CRecoveryCopy() {
    Discard();
}

void CRecoveryCopy::Discard() {
    ++m_nGeneration;
    m_delay.stop();
    Abort();
    if (m_bPublished)
        recovery::remove(m_name);
    m_bPublished = false;
}

void CRecoveryCopy::WriteSoon(int nDelay) {
    ++m_nGeneration;
    Abort();
    m_delay.start(nDelay);
}

bool CRecoveryCopy::WriteNow() {
    ++m_nGeneration;
    m_delay.stop();
    Abort();
    // A text that lost bytes keeps the copy already published, which holds it whole.
    if (!m_pView || m_pView->IsTextLost())
        return false;
    QString reason;
    if (!recovery::write(m_name, Header(), m_pView->FilePieces(0, m_pView->GetTextLength()), reason))
        return false;
    m_bPublished = true;
    return true;
}

RecoveryHeader CRecoveryCopy::Header() const {
    RecoveryHeader header;
    header.kind = "changes";
    const DocumentState document = m_document();
    header.path = document.path;
    header.title = document.title;
    header.nDocType = document.nDocType;
    header.time = QDateTime::currentDateTime();
    header.file = document.file;
    return header;
}

QString CRecoveryCopy::FileName() const {
    return m_bPublished ? recovery::pathOf(m_name) : QString();
}

QString CRecoveryCopy::PartOf(quint64 nGeneration) const {
    return recovery::pathOf(m_name) + QString(".%1.part").arg(nGeneration);
}

void CRecoveryCopy::Abort() {
    m_slice.stop();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        QFile::remove(PartOf(m_nWriting));
    }
}

void CRecoveryCopy::Begin() {
    // A text still loading is the file's, and cannot be changed until it is whole.
    // A text that lost bytes keeps the copy already published, which holds it whole.
    if (!m_pView || m_pView->IsLoading() || m_pView->IsTextLost() || !m_document().bModified)
        return;
    const QString target = recovery::pathOf(m_name);
    if (target.isEmpty())
        return;
    m_nWriting = m_nGeneration;
    m_nWritten = 0;
    m_fd = ::open(QFile::encodeName(PartOf(m_nWriting)).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                  0600);
    if (m_fd < 0)
        return;
    const QByteArray line = recovery::headerLine(Header());
    if (!WriteAll(m_fd, line.constData(), static_cast<std::size_t>(line.size()))) {
        Abort();
        return;
    }
    // The text follows in a pass of its own: opening the file may take a few milliseconds itself.
    m_slice.start(0);
}

void CRecoveryCopy::Slice() {
    if (m_fd < 0 || !m_pView || m_pView->IsTextLost() || m_nWriting != m_nGeneration) {
        Abort();
        return;
    }
    const qint64 nLength = m_pView->GetTextLength();
    QElapsedTimer clock;
    clock.start();
    while (m_nWritten < nLength && clock.elapsed() < kSliceMs) {
        const qint64 n = std::min(kPiece, nLength - m_nWritten);
        // A range of the text where it lies, as the file has it (without the soft breaks).
        const auto nFrom = static_cast<int>(m_nWritten);
        for (const std::string_view piece : m_pView->FilePieces(nFrom, nFrom + static_cast<int>(n))) {
            if (!WriteAll(m_fd, piece.data(), piece.size())) {
                Abort();
                return;
            }
        }
        m_nWritten += n;
    }
    if (m_nWritten < nLength) {
        m_slice.start(0);
        return;
    }
    // The sync may take long on a large copy: it runs on a thread of its own, and the copy takes the
    // place of the last one once it is on disk and still holds the text.
    const int fd = m_fd;
    m_fd = -1;
    const quint64 nGeneration = m_nWriting;
    const QPointer<CRecoveryCopy> self(this);
    QThreadPool::globalInstance()->start([fd, nGeneration, self] {
        const bool bSynced = ::fsync(fd) == 0 || errno == EINVAL;
        ::close(fd);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, nGeneration, bSynced] {
                if (self)
                    self->Publish(nGeneration, bSynced);
            },
            Qt::QueuedConnection);
    });
}

void CRecoveryCopy::Publish(quint64 nGeneration, bool bSynced) {
    const QString part = PartOf(nGeneration);
    const QString target = recovery::pathOf(m_name);
    if (!bSynced || nGeneration != m_nGeneration || !m_document().bModified || target.isEmpty() ||
        ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return;
    }
    m_bPublished = true;
}
