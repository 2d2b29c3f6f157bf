/*
 * Runs the find and replace dialog and the command that repeats the last search. One modeless
 * dialog serves the views in turn: asking for it again attaches the open one to the new view and
 * mode. The search settings live in the single state behind LastFind; each button stores the
 * fields there first and then works from it, so a repeat needs no open dialog. Expressions are
 * checked before the text is searched, and replacing is refused while the document loads.
 */
#include "platform/FindReplaceDialog.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "platform/SearchExpression.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Goes back to null by itself when the dialog is deleted, which closing it causes, so
// ShowFindReplaceDialog knows to build a new one.
QPointer<CFindReplaceDialog> g_pDialog;
} // namespace

CFindState& LastFind() {
    static CFindState state;
    return state;
}

CFindReplaceDialog* FindReplaceDialog() {
    return g_pDialog.data();
}

namespace {
// Replacing needs the whole text: a document still loading says so instead.
bool RefusedWhileLoading(const CEditView& view) {
    // A view without a document is not refused.
    return view.GetDocument() && view.GetDocument()->RefusedWhileLoading();
}

// The last search, from the selection. A text still loading is searched as far as it is read; what
// lies beyond the match sought, or round the end, waits for the rest of the file.
bool FindLast(CEditView& view, const CFindState& last) {
    const auto find = [&view, &last](bool bWrap) {
        return view.FindText(last.strFind, last.bNext, last.bCase, last.bWord, last.bRegex, bWrap);
    };
    // The first try does not wrap: round the end of the loaded part it could come to a match near
    // the top while a nearer one is still unread.
    if (view.IsLoading() && find(false))
        return true;
    // A failed read leaves no text (and has been reported): nothing is found then.
    if (view.GetDocument())
        view.GetDocument()->FinishLoading();
    return find(true);
}
} // namespace

void OnTextNotFound(const QString& strFind) {
    AfxMessageBox(LoadQString(IDS_TEXT_NOT_FOUND).arg(strFind).toStdString());
}

// The expression is built only to see whether it can be; the result is dropped. Plain text passes
// without a check, and a bad expression is reported here, so callers just stop on false.
bool CheckExpression(const CFindState& state) {
    if (!state.bRegex)
        return true;
    QRegularExpression expression;
    QString error;
    if (MakeSearchExpression({state.strFind, state.strReplace, state.bCase, state.bWord, true}, expression,
                             error))
        return true;
    AfxMessageBox(LoadQString(IDS_FILES_BAD_EXPRESSION).arg(error).toStdString(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// The handlers hold the view by reference and so must not be run after it is gone.
void AttachFindReplace(CEditView& view) {
    view.OnCommand(ID_EDIT_FIND, [&view] { ShowFindReplaceDialog(view, false); });
    view.OnCommand(ID_EDIT_REPLACE, [&view] { ShowFindReplaceDialog(view, true); });
    view.OnCommand(ID_EDIT_REPEAT, [&view] { OnEditRepeat(view); });
}

void ShowFindReplaceDialog(CEditView& view, bool bReplace) {
    if (!g_pDialog) {
        g_pDialog = new CFindReplaceDialog(view, bReplace);
        g_pDialog->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        g_pDialog->Attach(view, bReplace);
    }
    g_pDialog->m_pFind->setFocus();
    // With the old text selected, typing replaces it at once.
    g_pDialog->m_pFind->selectAll();
    Operator().ShowModeless(*g_pDialog);
}

// With nothing searched for yet, this opens the dialog instead. A bad expression ends the
// condition before FindLast, so the user gets the message about the expression and not a second
// one about text not found.
void OnEditRepeat(CEditView& view) {
    const CFindState& last = LastFind();
    if (last.strFind.isEmpty()) {
        ShowFindReplaceDialog(view, false);
        return;
    }
    if (CheckExpression(last) && !FindLast(view, last))
        OnTextNotFound(last.strFind);
}

// The dialog is a child of the window of the view it was first built for; a later Attach changes
// the view but not the parent, so the dialog goes when that first window is destroyed.
CFindReplaceDialog::CFindReplaceDialog(CEditView& view, bool bReplace)
    : QDialog(view.window()), m_pFind(new QLineEdit), m_pReplace(new QLineEdit),
      m_pWord(new QCheckBox(LoadQString(IDS_MATCH_WHOLE_WORD))),
      m_pCase(new QCheckBox(LoadQString(IDS_MATCH_CASE))),
      m_pRegex(new QCheckBox(LoadQString(IDS_FIND_REGEX))),
      m_pUp(new QRadioButton(LoadQString(IDS_DIRECTION_UP))),
      m_pDown(new QRadioButton(LoadQString(IDS_DIRECTION_DOWN))), m_pReplaceRow(new QWidget),
      m_pDirection(new QGroupBox(LoadQString(IDS_DIRECTION))),
      m_pFindNext(new QPushButton(LoadQString(IDS_FIND_NEXT))),
      m_pReplaceButton(new QPushButton(LoadQString(IDS_REPLACE))),
      m_pReplaceAll(new QPushButton(LoadQString(IDS_REPLACE_ALL))) {
    // The widgets are created without a parent; they get one when their layouts are joined to the
    // layout of the dialog, which then owns them.
    auto* fields = new QFormLayout;
    fields->addRow(LoadQString(IDS_FIND_WHAT), m_pFind);
    auto* replaceRow = new QFormLayout(m_pReplaceRow);
    replaceRow->setContentsMargins(0, 0, 0, 0);
    replaceRow->addRow(LoadQString(IDS_REPLACE_WITH), m_pReplace);

    auto* direction = new QHBoxLayout(m_pDirection);
    direction->addWidget(m_pUp);
    direction->addWidget(m_pDown);

    auto* options = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_pWord);
    checks->addWidget(m_pCase);
    checks->addWidget(m_pRegex);
    options->addLayout(checks);
    options->addWidget(m_pDirection);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(m_pReplaceRow);
    left->addLayout(options);
    left->addStretch();

    auto* cancel = new QPushButton(LoadQString(IDS_BUTTON_CANCEL));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_pFindNext);
    buttons->addWidget(m_pReplaceButton);
    buttons->addWidget(m_pReplaceAll);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(buttons);

    m_pFindNext->setDefault(true);
    connect(m_pFindNext, &QPushButton::clicked, this, &CFindReplaceDialog::OnFindNext);
    connect(m_pReplaceButton, &QPushButton::clicked, this, &CFindReplaceDialog::OnReplace);
    connect(m_pReplaceAll, &QPushButton::clicked, this, &CFindReplaceDialog::OnReplaceAll);
    // Closing does not call Store, so edits made since the last button press are dropped.
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_pFind, &QLineEdit::textChanged, this, &CFindReplaceDialog::UpdateButtons);

    // The last search is filled in before Attach runs, because Attach may put the view's selection
    // in place of the search text.
    const CFindState& last = LastFind();
    m_pFind->setText(last.strFind);
    m_pReplace->setText(last.strReplace);
    m_pCase->setChecked(last.bCase);
    m_pWord->setChecked(last.bWord);
    m_pRegex->setChecked(last.bRegex);
    (last.bNext ? m_pDown : m_pUp)->setChecked(true);
    Attach(view, bReplace);
}

// Called by the constructor and again whenever the open dialog is asked for, so it sets every part
// that depends on the mode both ways. The direction is hidden when replacing, as Store then
// ignores it.
void CFindReplaceDialog::Attach(CEditView& view, bool bReplace) {
    m_pView = &view;
    m_bReplace = bReplace;
    setWindowTitle(LoadQString(bReplace ? IDS_REPLACE_TITLE : IDS_FIND_TITLE));
    m_pReplaceRow->setVisible(bReplace);
    m_pReplaceButton->setVisible(bReplace);
    m_pReplaceAll->setVisible(bReplace);
    m_pDirection->setVisible(!bReplace);
    // A selection within one line is what the user most likely wants to find.
    int nStart = 0;
    int nEnd = 0;
    view.GetSel(nStart, nEnd);
    // An empty selection keeps the text already in the field, and so does one longer than 1024
    // positions, which is not even decoded: 1024 is still taken, 1025 is not.
    if (nEnd > nStart && nEnd - nStart <= 1024) {
        const QByteArray bytes = view.FileBytes(nStart, nEnd);
        const QString selected = view.DecodeText(bytes.constData(), static_cast<int>(bytes.size()));
        if (!selected.contains('\n') && !selected.contains('\r'))
            m_pFind->setText(selected);
    }
    // Needed besides the textChanged connection: setting a field to the text it already has sends
    // no signal, so a new dialog with no earlier search would otherwise show its buttons enabled.
    UpdateButtons();
    // Fits the window to the rows just shown or hidden.
    adjustSize();
}

void CFindReplaceDialog::UpdateButtons() {
    const bool bAny = !m_pFind->text().isEmpty();
    m_pFindNext->setEnabled(bAny);
    m_pReplaceButton->setEnabled(bAny);
    m_pReplaceAll->setEnabled(bAny);
}

// Overwrites the shared state as a whole, so a later repeat uses these settings too. If Up is
// checked but the dialog is in replace mode, bNext still becomes true, and the repeat goes
// forward.
void CFindReplaceDialog::Store() {
    CFindState& last = LastFind();
    last.strFind = m_pFind->text();
    last.strReplace = m_pReplace->text();
    last.bCase = m_pCase->isChecked();
    last.bWord = m_pWord->isChecked();
    last.bRegex = m_pRegex->isChecked();
    // Replace always goes forward.
    last.bNext = m_bReplace || m_pDown->isChecked();
}

// The outcome keeps its defaults when no search was made: no view, nothing to find or a bad
// expression.
CFindReplaceDialog::Outcome CFindReplaceDialog::OnFindNext() {
    Store();
    const CFindState& last = LastFind();
    Outcome outcome;
    if (!m_pView || last.strFind.isEmpty() || !CheckExpression(last))
        return outcome;
    outcome.bFound = FindLast(*m_pView, last);
    if (!outcome.bFound)
        OnTextNotFound(last.strFind);
    return outcome;
}

CFindReplaceDialog::Outcome CFindReplaceDialog::OnReplace() {
    Store();
    const CFindState& last = LastFind();
    Outcome outcome;
    // The loading check comes last, so an empty search or a bad expression is dealt with before
    // the user hears about loading.
    if (!m_pView || last.strFind.isEmpty() || !CheckExpression(last) || RefusedWhileLoading(*m_pView))
        return outcome;
    // Only a selection that is itself a match is replaced; in either case the search moves on.
    // Pressed with something else selected, this gives nReplaced 0 and just looks for the next
    // match. After the last match is replaced, nReplaced is 1 while bFound is false, and the user
    // is told that nothing more was found.
    outcome.nReplaced =
        m_pView->ReplaceSelectedMatch(last.strFind, last.strReplace, last.bCase, last.bWord, last.bRegex) ? 1
                                                                                                          : 0;
    outcome.bFound = m_pView->FindText(last.strFind, true, last.bCase, last.bWord, last.bRegex);
    if (!outcome.bFound)
        OnTextNotFound(last.strFind);
    return outcome;
}

// Reports through nReplaced alone; bFound is not set here, even when matches were replaced.
CFindReplaceDialog::Outcome CFindReplaceDialog::OnReplaceAll() {
    Store();
    const CFindState& last = LastFind();
    Outcome outcome;
    if (!m_pView || last.strFind.isEmpty() || !CheckExpression(last) || RefusedWhileLoading(*m_pView))
        return outcome;
    outcome.nReplaced =
        m_pView->ReplaceAll(last.strFind, last.strReplace, last.bCase, last.bWord, last.bRegex);
    if (outcome.nReplaced == 0)
        OnTextNotFound(last.strFind);
    return outcome;
}
