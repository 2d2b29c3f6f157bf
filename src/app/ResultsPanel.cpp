/*
 * Shows the findings of a document check or the matches of a file search in one tree and takes the
 * user from a row to its text. Each kind has its own table model, and ShowFindings or ShowMatches
 * puts its model on the tree; which one is there decides what activating a row does. Finding
 * offsets are moved with every edit of the view, while a timer updates the visible line and column
 * cells. Match positions stay as the search gave them and are converted when a row is opened. An
 * empty result takes one row of text that has no item behind it, so row numbers are checked before
 * use.
 */
#include "app/ResultsPanel.h"

#include "editor/ViewTagText.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {
// The order is shared: headerData's titles follow it, and the columns before kMessage are the ones
// fitted to their contents. kColumns is the count and stays last.
enum Column { kSeverity, kLine, kColumn, kMessage, kElement, kColumns };
// The rows shown follow the text this long after an edit.
constexpr int kRefreshMs = 100;
} // namespace

// The findings of one check, their positions kept in step with the view's text.
class CFindingsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Replaces the findings between beginResetModel and endResetModel, so that the tree drops its
    // old indexes.
    void Reset(CEditView* pView, Findings findings) {
        beginResetModel();
        // Without this the previous view's edits would go on shifting offsets that now belong to
        // another text.
        QObject::disconnect(m_connection);
        m_pView = pView;
        m_findings = std::move(findings);
        // Tells a check without findings, which gets a row saying so, from no check yet, which
        // gets no row.
        m_bChecked = true;
        if (pView)
            m_connection =
                QObject::connect(pView, &CEditView::textChanging, this, [this](int nPosition, int nDelta) {
                    // Done at each edit, not with the delayed refresh, because GoTo and
                    // GoToNeighbour use the offsets at once.
                    for (Finding& finding : m_findings)
                        finding.nOffset = MovedPosition(finding.nOffset, nPosition, nDelta);
                    if (!m_findings.empty() && m_onMoved)
                        m_onMoved();
                });
        endResetModel();
    }
    CEditView* View() const { return m_pView; }
    // Told when the findings moved with the text: the rows shown are then brought up to date.
    void OnMoved(std::function<void()> onMoved) { m_onMoved = std::move(onMoved); }
    // Limited to the line and column cells: severity, message and element do not depend on the
    // position.
    void RowsChanged(int nFirst, int nLast) { emit dataChanged(index(nFirst, kLine), index(nLast, kColumn)); }
    const Findings& Items() const { return m_findings; }

    int rowCount(const QModelIndex& parent = {}) const override {
        if (parent.isValid())
            return 0;
        // A check that found nothing says so in a row of its own.
        return m_findings.empty() && m_bChecked ? 1 : static_cast<int>(m_findings.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        // Must come before the access below: the one row of an empty result has no finding at
        // index 0.
        if (m_findings.empty())
            return index.column() == kMessage ? LoadQString(IDS_CHECK_CLEAN) : QVariant();
        const Finding& finding = m_findings[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case kSeverity:
            return LoadQString(finding.severity == Severity::Error ? IDS_CHECK_ERROR : IDS_CHECK_WARNING);
        case kLine:
            return LineColumn(finding.nOffset).first;
        case kColumn:
            return LineColumn(finding.nOffset).second;
        case kMessage:
            return QString::fromStdString(finding.message);
        case kElement:
            return QString::fromStdString(finding.element);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static constexpr UINT kTitles[kColumns] = {IDS_CHECK_COLUMN_SEVERITY, IDS_CHECK_COLUMN_LINE,
                                                   IDS_CHECK_COLUMN_COLUMN, IDS_CHECK_COLUMN_MESSAGE,
                                                   IDS_CHECK_COLUMN_ELEMENT};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
            return {};
        return LoadQString(kTitles[section]);
    }

private:
    // The file's line and column (from 1) of a position of the view, asked only for the rows shown.
    std::pair<int, int> LineColumn(int nPos) const {
        // The findings outlive a closed document window; their rows then show 0 and 0.
        if (!m_pView)
            return {0, 0};
        const int nLine =
            static_cast<int>(m_pView->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, nPos));
        const int nFileLine = m_pView->FileLineNumber(nLine);
        const int nStart = m_pView->FileLineStart(nFileLine);
        // The soft breaks between are the view's, not characters of the file.
        const std::vector<int>& breaks = m_pView->SoftBreakPositions();
        // The breaks from nStart up to but not including nPos, which needs a sorted list. With
        // breaks at 40 and 80, nStart 0 and nPos 90, that is 2 - 0 = 2; of 90 characters counted
        // 88 remain, giving column 89.
        const auto nBreaks = std::lower_bound(breaks.begin(), breaks.end(), nPos) -
                             std::lower_bound(breaks.begin(), breaks.end(), nStart);
        // Counts characters, not bytes, so a two-byte UTF-8 letter moves the column by one.
        const int nColumn =
            static_cast<int>(m_pView->SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, nStart, nPos)) -
            static_cast<int>(nBreaks);
        return {nFileLine, nColumn + 1};
    }

    // Becomes null by itself when the view is destroyed, which the users of View() test for.
    QPointer<CEditView> m_pView;
    Findings m_findings;
    bool m_bChecked = false;
    QMetaObject::Connection m_connection;
    std::function<void()> m_onMoved;
};

// The matches of a search in files: the file, the line and the line's text.
class CMatchesModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Hides the findings' column names inside this class. Outside it, kText needs the class name,
    // as in ShowMatches.
    enum { kFile, kLine, kText, kColumns };

    // Takes the matches together with the function that opens their files. No view is followed, as
    // a match's file need not be open.
    void Reset(std::vector<FileMatch> matches, std::function<CEditView*(const QString&)> open) {
        beginResetModel();
        m_matches = std::move(matches);
        m_open = std::move(open);
        endResetModel();
    }
    const std::vector<FileMatch>& Items() const { return m_matches; }
    // The function is empty until the first search, and calling an empty std::function throws.
    CEditView* Open(const QString& path) const { return m_open ? m_open(path) : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // At least one row, for the text that nothing was found. The model reaches the tree only
        // in ShowMatches, so that row is not seen before a search.
        return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_matches.size()));
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        if (m_matches.empty())
            return index.column() == kText ? LoadQString(IDS_FILES_NOTHING_FOUND) : QVariant();
        const FileMatch& match = m_matches[static_cast<std::size_t>(index.row())];
        switch (index.column()) {
        case kFile:
            return QDir::toNativeSeparators(match.path);
        case kLine:
            return match.nLine;
        case kText:
            return match.lineText;
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static constexpr UINT kTitles[kColumns] = {IDS_FILES_COLUMN_FILE, IDS_CHECK_COLUMN_LINE,
                                                   IDS_FILES_COLUMN_TEXT};
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
            return {};
        return LoadQString(kTitles[section]);
    }

private:
    std::vector<FileMatch> m_matches;
    std::function<CEditView*(const QString&)> m_open;
};

CResultsPanel::CResultsPanel(QWidget* parent)
    : QDockWidget(LoadQString(IDS_CHECK_PANEL_TITLE), parent), m_pModel(new CFindingsModel(this)),
      m_pMatches(new CMatchesModel(this)), m_pTree(new QTreeView),
      m_pBusy(new QLabel(LoadQString(IDS_CHECK_RUNNING))), m_pProgress(new QProgressBar),
      m_pStop(new QPushButton(LoadQString(IDS_CHECK_STOP))) {
    // The main window saves and restores a dock's place under its object name; a new name would
    // lose the saved place.
    setObjectName("CheckResults");
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_pTree->setModel(m_pModel);
    m_pTree->setRootIsDecorated(false);
    // Lets the tree take one row's height for the others instead of measuring them, which counts
    // with very long lists.
    m_pTree->setUniformRowHeights(true);
    m_pTree->setAllColumnsShowFocus(true);
    // The message gets the spare width, not the element column at the end.
    m_pTree->header()->setStretchLastSection(false);
    m_pTree->header()->setSectionResizeMode(kMessage, QHeaderView::Stretch);
    // A range of 0 to 0 makes the bar show activity without a percentage.
    m_pProgress->setRange(0, 0);
    m_pProgress->setMaximumWidth(160);
    auto* busyRow = new QHBoxLayout;
    busyRow->addWidget(m_pBusy);
    busyRow->addWidget(m_pProgress);
    busyRow->addWidget(m_pStop);
    busyRow->addStretch();
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(busyRow);
    layout->addWidget(m_pTree);
    setWidget(body);
    ShowRunning(false);
    connect(m_pStop, &QPushButton::clicked, this, &CResultsPanel::stopRequested);
    // Lines and columns of the rows shown are asked again once typing pauses: telling the tree of a
    // change of every row on every key cost 20 ms a key with 90,000 findings.
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(kRefreshMs);
    // A running timer is left to finish, not started again, so long typing still updates the rows
    // about every 100 ms. Edits in between cost the offset shift alone.
    m_pModel->OnMoved([this] {
        if (!m_refresh.isActive())
            m_refresh.start();
    });
    connect(&m_refresh, &QTimer::timeout, this, [this] {
        // The rows at the top and bottom edge of the viewport bound the update. When the list ends
        // above the bottom edge, last is invalid and the model's last row stands in for it.
        const QModelIndex first = m_pTree->indexAt(QPoint(0, 0));
        const QModelIndex last = m_pTree->indexAt(QPoint(0, m_pTree->viewport()->height() - 1));
        if (first.isValid())
            m_pModel->RowsChanged(first.row(), last.isValid() ? last.row() : m_pModel->rowCount() - 1);
    });
    // Double-click and Enter both activate a row.
    connect(m_pTree, &QTreeView::activated, this, [this](const QModelIndex& index) {
        // A row number means a match or a finding depending on the model now on the tree.
        if (m_pTree->model() == m_pMatches)
            GoToMatch(index.row());
        else
            GoTo(index.row());
    });
}

CResultsPanel::~CResultsPanel() = default;

void CResultsPanel::ShowFindings(CEditView& view, Findings findings) {
    m_pModel->Reset(&view, std::move(findings));
    m_pTree->setModel(m_pModel);
    // The stretched section differs between the models, 3 here and 2 for matches, so the mode is
    // set again after the model is put on the tree.
    m_pTree->header()->setSectionResizeMode(kMessage, QHeaderView::Stretch);
    // Fits severity, line and column to their contents; the message takes what is left.
    for (int c = 0; c < kMessage; ++c)
        m_pTree->resizeColumnToContents(c);
    show();
    raise();
}

// Starting opens the panel so that the Stop button can be reached. Ending hides the busy row and
// leaves the panel open for the results.
void CResultsPanel::ShowRunning(bool bRunning) {
    m_pBusy->setVisible(bRunning);
    m_pProgress->setVisible(bRunning);
    m_pStop->setVisible(bRunning);
    if (bRunning)
        show();
}

// Puts the matches on the tree in place of the findings. The findings stay in their own model and
// keep following their view's edits.
void CResultsPanel::ShowMatches(std::vector<FileMatch> matches,
                                std::function<CEditView*(const QString&)> open) {
    m_pMatches->Reset(std::move(matches), std::move(open));
    m_pTree->setModel(m_pMatches);
    m_pTree->header()->setSectionResizeMode(CMatchesModel::kText, QHeaderView::Stretch);
    for (int c = 0; c < CMatchesModel::kText; ++c)
        m_pTree->resizeColumnToContents(c);
    show();
    raise();
}

bool CResultsPanel::HasFindings() const {
    // False while matches are shown, after the checked view is gone, and for a check that found
    // nothing.
    return m_pTree->model() == m_pModel && m_pModel->View() && !m_pModel->Items().empty();
}

// Opens the file of the match (or brings its window to the front) and selects the match there.
void CResultsPanel::GoToMatch(int nRow) {
    const std::vector<FileMatch>& items = m_pMatches->Items();
    // Also turns away the row saying that nothing was found: row 0 with 0 items.
    if (nRow < 0 || nRow >= static_cast<int>(items.size()))
        return;
    // Refers into the model's list, so the open function must not replace the matches while it
    // runs.
    const FileMatch& match = items[static_cast<std::size_t>(nRow)];
    CEditView* pView = m_pMatches->Open(match.path);
    if (!pView)
        return;
    // The text may have become shorter since the search: a match from 500 to 510 in a file of 300
    // becomes a caret at 300. The limit is applied to file positions, before their conversion to
    // view positions.
    const int nLength = pView->GetFileLength();
    pView->SetSel(pView->FromFilePosition(std::min(match.nStart, nLength)),
                  pView->FromFilePosition(std::min(match.nEnd, nLength), false));
    pView->ScrollCaret();
    pView->setFocus();
}

// Finds the next or previous finding from the start of the selection, wrapping at both ends, and
// leaves the move to GoTo. The binary searches need the findings in order of offset. GoTo sets the
// selection's start to the finding, so repeated calls walk through the list.
bool CResultsPanel::GoToNeighbour(bool bNext) {
    CEditView* pView = m_pModel->View();
    const Findings& items = m_pModel->Items();
    if (!pView || items.empty())
        return false;
    int nStart = 0;
    int nEnd = 0;
    pView->GetSel(nStart, nEnd);
    const auto byOffset = [](const Finding& f, int nPos) { return f.nOffset < nPos; };
    int nRow = 0;
    if (bNext) {
        // The first finding beyond the selection's start. With findings at 10, 50 and 90 and a
        // start of 50 this is row 2; from 90 it wraps to row 0.
        const auto it = std::upper_bound(items.begin(), items.end(), nStart,
                                         [](int nPos, const Finding& f) { return nPos < f.nOffset; });
        nRow = it == items.end() ? 0 : static_cast<int>(it - items.begin());
    } else {
        // The first finding at or after the start; the one before it is wanted. From 50 that is
        // row 1 - 1 = 0, and from 10 it wraps to row 2.
        const auto it = std::lower_bound(items.begin(), items.end(), nStart, byOffset);
        nRow = it == items.begin() ? static_cast<int>(items.size()) - 1
                                   : static_cast<int>(it - items.begin()) - 1;
    }
    GoTo(nRow);
    return true;
}

// Brings the finding's document window to the front and selects its tag (or puts the caret there).
void CResultsPanel::GoTo(int nRow) {
    CEditView* pView = m_pModel->View();
    const Findings& items = m_pModel->Items();
    // The row of a check without findings ends here too, as does a finding whose window has been
    // closed.
    if (!pView || nRow < 0 || nRow >= static_cast<int>(items.size()))
        return;
    m_pTree->setCurrentIndex(m_pModel->index(nRow, 0));
    // Held within the text before it is given to the tag reader and the editor.
    const int nPos = std::clamp(items[static_cast<std::size_t>(nRow)].nOffset, 0, pView->GetTextLength());
    // The tag that begins there is selected whole, a '>' in a quoted value included.
    const CViewTagText text(*pView);
    const std::optional<html::Tag> tag = html::TagReader(text).TagAt(nPos);
    // A tag from 20 to 35 is selected for a finding at 20. For one at 25, inside the tag, both
    // ends are 25 and just the caret is placed.
    const int nEnd = tag && tag->nStart == nPos ? tag->nEnd : nPos;
    // The view sits inside its document window, so the search goes up through the parents and
    // stops at the first one found.
    for (QWidget* w = pView; w; w = w->parentWidget())
        if (auto* child = qobject_cast<CMDIChildWnd*>(w)) {
            if (auto* frame = qobject_cast<CMDIFrameWnd*>(window()))
                frame->ActivateChild(child);
            break;
        }
    pView->SetSel(nPos, nEnd);
    pView->ScrollCaret();
    // Comes last, so that the keyboard leaves the results for the document and the user can type
    // at the finding.
    pView->setFocus();
}
