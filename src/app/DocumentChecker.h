#pragma once
// File > Check Document for the main frame: the check of a view's text runs on a snapshot on a thread of
// its own, while the user goes on working; what changes meanwhile moves the findings with the text. A
// check that takes more than a second shows that it runs, and Escape or Stop ends it. A scripted run
// checks at once and reports the findings as an event.
#include "check/Finding.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class CEditView;
class CResultsPanel;
struct CheckRequest;

class CDocumentChecker : public QObject {
    Q_OBJECT
public:
    explicit CDocumentChecker(CResultsPanel& panel);
    ~CDocumentChecker() override;

    // Checks the text of view (a document at path, empty when never saved); a check still running is
    // stopped first.
    void Check(CEditView& view, const QString& path);
    bool IsRunning() const { return m_pJob != nullptr; }
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Job;
    static CheckRequest Snapshot(const CEditView& view, const QString& path);
    // The findings of a snapshot as positions of the view's text now.
    static Findings InView(Findings findings, const std::vector<int>& breaks,
                           const std::vector<std::pair<int, int>>& changes);
    void OnFinished(int nGeneration);
    void EndJob();

    CResultsPanel& m_panel;
    std::unique_ptr<Job> m_pJob;
    // Stopped checks whose threads have not ended yet.
    std::vector<std::unique_ptr<Job>> m_stopped;
    int m_nGeneration = 0;
    QTimer m_busyTimer;
};
