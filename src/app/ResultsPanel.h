#pragma once
// The results of Check Document: a dock below the documents with one row per finding (severity, line,
// column, message, element), in the order of the text. Each finding keeps its place as the user edits
// the document until the next check; double-click or Enter on a row, and Next and Previous Finding,
// go to the finding and select its tag.
#include "check/Finding.h"
#include "editor/FilesSearch.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <functional>

class CEditView;
class CFindingsModel;
class CMatchesModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeView;

class CResultsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CResultsPanel(QWidget* parent);
    ~CResultsPanel() override;

    // The findings of a check of view's text; nOffset of each is a position in the view's text as it
    // is now.
    void ShowFindings(CEditView& view, Findings findings);
    // The matches of Find and Replace in Files; open gives the window of a file (opening it when it is
    // not open), where a row's match is then selected.
    void ShowMatches(std::vector<FileMatch> matches, std::function<CEditView*(const QString& path)> open);
    // While a check runs long: the busy line with its Stop button, or none.
    void ShowRunning(bool bRunning);
    bool HasFindings() const;
    // Goes to the first finding after the caret (bNext) or the last before the selection, round the
    // end of the document; false when there is none.
    bool GoToNeighbour(bool bNext);

signals:
    void stopRequested();

private:
    void GoTo(int nRow);
    void GoToMatch(int nRow);
    CFindingsModel* m_pModel;
    CMatchesModel* m_pMatches;
    QTreeView* m_pTree;
    QLabel* m_pBusy;
    QProgressBar* m_pProgress;
    QPushButton* m_pStop;
    QTimer m_refresh;
};
