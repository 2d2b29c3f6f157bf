#include "app/DocumentChecker.h"

#include "app/ResultsPanel.h"
#include "check/DocumentCheck.h"
#include "check/ProgramVocabulary.h"
#include "html/ElementCatalogue.h"
#include "platform/EditView.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "resources/ProfileKeys.h"
#include "resources/ids/Strings.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QKeyEvent>

#include <algorithm>

namespace {
// A check shows that it runs, and can be stopped, once it has taken this long.
constexpr int kBusyAfterMs = 1000;

QJsonObject FindingsEvent(const Findings& findings) {
    QJsonArray list;
    for (const Finding& f : findings)
        list.append(QJsonObject{{"line", f.nLine},
                                {"column", f.nColumn},
                                {"offset", f.nOffset},
                                {"severity", SeverityName(f.severity)},
                                {"message", QString::fromStdString(f.message)},
                                {"element", QString::fromStdString(f.element)}});
    return {{"findings", list}};
}
} // namespace

struct CDocumentChecker::Job {
    QPointer<CEditView> pView;
    std::vector<int> breaks;                  // the view's soft breaks when the snapshot was taken
    std::vector<std::pair<int, int>> changes; // the view's changes since, as (position, delta)
    QMetaObject::Connection connection;
    std::atomic<bool> bStop{false};
    Findings findings; // the thread's, read once it has ended
    int nGeneration = 0;
    std::thread thread;

    ~Job() {
        QObject::disconnect(connection);
        bStop = true;
        if (thread.joinable())
            thread.join();
    }
};

CDocumentChecker::CDocumentChecker(CResultsPanel& panel) : m_panel(panel) {
    m_busyTimer.setSingleShot(true);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] {
        m_panel.ShowRunning(true);
        qApp->installEventFilter(this);
    });
    connect(&m_panel, &CResultsPanel::stopRequested, this, &CDocumentChecker::Stop);
}

CDocumentChecker::~CDocumentChecker() {
    qApp->removeEventFilter(this);
}

CheckRequest CDocumentChecker::Snapshot(const CEditView& view, const QString& path) {
    CheckRequest request;
    // One copy of the file's bytes, taken around the soft breaks.
    const int nLength = view.GetTextLength();
    request.text.reserve(static_cast<std::size_t>(view.GetFileLength()));
    for (const std::string_view piece : view.FilePieces(0, nLength))
        request.text += piece;
    request.bUtf8 = view.IsUtf8Document();
    if (!path.isEmpty())
        request.links.folder = QFileInfo(path).absolutePath().toStdString();
    request.links.siteRoot = GetProfileString(profile::kSiteRoot);
    return request;
}

Findings CDocumentChecker::InView(Findings findings, const std::vector<int>& breaks,
                                  const std::vector<std::pair<int, int>>& changes) {
    // Both are in the order of the text: one walk. The i-th soft break stands before the file's byte
    // at its position less i.
    std::size_t nBreaks = 0;
    for (Finding& finding : findings) {
        while (nBreaks < breaks.size() && breaks[nBreaks] - static_cast<int>(nBreaks) <= finding.nOffset)
            ++nBreaks;
        int nPos = finding.nOffset + static_cast<int>(nBreaks);
        for (const auto& [nPosition, nDelta] : changes)
            nPos = MovedPosition(nPos, nPosition, nDelta);
        finding.nOffset = nPos;
    }
    return findings;
}

void CDocumentChecker::Check(CEditView& view, const QString& path) {
    Stop();
    CheckRequest request = Snapshot(view, path);
    // The string table and the element catalogue are read here, on the main thread, before the check's
    // thread uses them: the catalogue reads the dialog templates, which the dialogs read too.
    LoadQString(IDS_CHECK_CLEAN);
    html::ElementCatalogue::Get();
    if (!Operator().RunsInBackground()) {
        const Findings findings = CheckDocument(request, ProgramVocabulary());
        Operator().Report("findings", FindingsEvent(findings));
        m_panel.ShowFindings(view, InView(findings, view.SoftBreakPositions(), {}));
        return;
    }
    m_pJob = std::make_unique<Job>();
    Job* pJob = m_pJob.get();
    pJob->nGeneration = ++m_nGeneration;
    pJob->pView = &view;
    pJob->breaks = view.SoftBreakPositions();
    pJob->connection = connect(&view, &CEditView::textChanging, this, [pJob](int nPosition, int nDelta) {
        pJob->changes.emplace_back(nPosition, nDelta);
    });
    pJob->thread = std::thread([this, pJob, request = std::move(request)] {
        pJob->findings = CheckDocument(request, ProgramVocabulary(), &pJob->bStop);
        const int nGeneration = pJob->nGeneration;
        QMetaObject::invokeMethod(
            this, [this, nGeneration] { OnFinished(nGeneration); }, Qt::QueuedConnection);
    });
    m_busyTimer.start(kBusyAfterMs);
}

void CDocumentChecker::OnFinished(int nGeneration) {
    if (!m_pJob || m_pJob->nGeneration != nGeneration) {
        std::erase_if(m_stopped, [&](const auto& pJob) { return pJob->nGeneration == nGeneration; });
        return;
    }
    m_pJob->thread.join();
    const bool bStopped = m_pJob->bStop;
    QPointer<CEditView> pView = m_pJob->pView;
    Findings findings = InView(std::move(m_pJob->findings), m_pJob->breaks, m_pJob->changes);
    EndJob();
    if (pView && !bStopped)
        m_panel.ShowFindings(*pView, std::move(findings));
}

void CDocumentChecker::Stop() {
    if (!m_pJob)
        return;
    m_pJob->bStop = true;
    // Its thread ends on its own, after the library's current pass, which cannot be cut short.
    QObject::disconnect(m_pJob->connection);
    m_stopped.push_back(std::move(m_pJob));
    EndJob();
}

void CDocumentChecker::EndJob() {
    m_busyTimer.stop();
    qApp->removeEventFilter(this);
    m_panel.ShowRunning(false);
    m_pJob.reset();
}

bool CDocumentChecker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == m_panel.window()) {
            Stop();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
