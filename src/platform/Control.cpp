/*
 * Gives one set of calls for reading and changing Qt widgets of different kinds. CWnd keeps a
 * widget, an ID and a sorting flag, and each call finds out by cast what kind of widget it has, so
 * a missing widget or one of the wrong kind gives an empty result, 0 or -1, or leaves things as
 * they are. Text passes through Q and S on its way between CString and Qt. The list calls work on
 * combo boxes, while selection and replacement also reach the line edit inside an editable combo.
 */
#include "platform/Control.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {
// Qt reads the bytes as UTF-8, and S writes UTF-8 again, so outside ASCII the size of a CString
// differs from that of the QString.
QString Q(const CString& text) {
    return QString::fromStdString(text);
}
CString S(const QString& text) {
    return text.toStdString();
}

// Characters as the user counts them: a pair of UTF-16 surrogates is one.
int CharacterCount(const QString& text) {
    // The letter a followed by an emoji is three UTF-16 units, one of them a low surrogate: 3 - 1
    // = 2 characters.
    return static_cast<int>(
        text.size() - std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); }));
}

// An edit's character limit. A keystroke that would take the text beyond it is refused. Text that
// comes in at once (a paste, a Browse button, a script) goes in whole, so that nothing is cut off
// unseen: the dialog's exchange then refuses it with the limit's message.
class CharacterLimit : public QValidator {
public:
    // The edit is the validator's parent and so deletes it. The length starts from the text
    // already there, so that the first keystroke is compared with the right number.
    CharacterLimit(QLineEdit* pEdit, int nMax)
        : QValidator(pEdit), m_nMax(nMax), m_nLength(CharacterCount(pEdit->text())) {
        connect(pEdit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_nLength = CharacterCount(text); });
    }
    State validate(QString& input, int&) const override {
        const int nLength = CharacterCount(input);
        // With a limit of 5 and 5 characters present, typing one gives 6 = 5 + 1 and is refused;
        // pasting three gives 8 and passes. Deleting from 8 gives 7, which is not 9, so text over
        // the limit can still be shortened.
        return nLength > m_nMax && nLength == m_nLength + 1 ? Invalid : Acceptable;
    }

private:
    int m_nMax;
    // textChanged comes only after a change has gone in, so during validate this is still the old
    // length.
    int m_nLength; // of the text before the change being validated
};

// Null for a drop list, whose lineEdit() is null, so SetSel and ReplaceSel leave drop lists alone.
QLineEdit* LineEditOf(QWidget* pWidget) {
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        return pEdit;
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        return pCombo->lineEdit();
    return nullptr;
}
} // namespace

CWnd::CWnd(QWidget* pWidget, UINT nID, bool bSorted) : m_pWidget(pWidget), m_nID(nID), m_bSorted(bSorted) {}

// Both objects then refer to the same widget; no new widget is made.
void CWnd::Attach(const CWnd& other) {
    m_pWidget = other.m_pWidget;
    m_nID = other.m_nID;
    m_bSorted = other.m_bSorted;
}

// An editable combo does not count as an edit here, although SetSel and ReplaceSel work on its
// edit part.
bool CWnd::IsEdit() const {
    return qobject_cast<QLineEdit*>(GetWidget()) || qobject_cast<QPlainTextEdit*>(GetWidget());
}
bool CWnd::IsComboBox() const {
    return qobject_cast<QComboBox*>(GetWidget()) != nullptr;
}
bool CWnd::IsDropList() const {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    return pCombo && !pCombo->isEditable();
}
bool CWnd::IsButton() const {
    return qobject_cast<QAbstractButton*>(GetWidget()) != nullptr;
}

CString CWnd::GetWindowText() const {
    QWidget* pWidget = GetWidget();
    if (!pWidget)
        return {};
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        return S(pEdit->text());
    if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget))
        return S(pText->toPlainText());
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        return S(pCombo->currentText());
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        return S(pButton->text());
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return S(pLabel->text());
    if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        return S(pGroup->title());
    return S(pWidget->windowTitle());
}

void CWnd::SetWindowText(const CString& text) {
    QWidget* pWidget = GetWidget();
    if (!pWidget)
        return;
    // The kinds are tried in the same order as in GetWindowText, so both use the same property of
    // a widget. For a drop list the match ignores case, and text that no item carries clears the
    // selection, since findText then gives -1.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->setText(Q(text));
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget))
        pText->setPlainText(Q(text));
    else if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
        // A drop list has no edit part: the text can only select the item that carries it.
        if (pCombo->isEditable())
            pCombo->setEditText(Q(text));
        else
            pCombo->setCurrentIndex(pCombo->findText(Q(text), Qt::MatchFixedString));
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        pButton->setText(Q(text));
    else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        pLabel->setText(Q(text));
    else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
        pGroup->setTitle(Q(text));
    else
        pWidget->setWindowTitle(Q(text));
}

int CWnd::GetWindowTextLength() const {
    // Counts UTF-16 units, neither bytes nor characters: an emoji is 2 here but 1 for
    // CharacterCount.
    return static_cast<int>(Q(GetWindowText()).size());
}

int CWnd::GetCheck() const {
    auto* pButton = qobject_cast<QAbstractButton*>(GetWidget());
    return pButton && pButton->isChecked() ? 1 : 0;
}

void CWnd::SetCheck(int nCheck) {
    auto* pButton = qobject_cast<QAbstractButton*>(GetWidget());
    if (!pButton)
        return;
    // An exclusive group refuses to clear its checked button; clearing it leaves none checked.
    QButtonGroup* pGroup = pButton->group();
    // Remembered so that only a group that was exclusive is made exclusive again below.
    const bool bExclusive = pGroup && pGroup->exclusive();
    if (bExclusive && nCheck == 0)
        pGroup->setExclusive(false);
    // Any value but 0 checks the button, so 2 reads back from GetCheck as 1.
    pButton->setChecked(nCheck != 0);
    if (bExclusive && nCheck == 0)
        pGroup->setExclusive(true);
}

int CWnd::GetCount() const {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    return pCombo ? pCombo->count() : 0;
}

int CWnd::GetCurSel() const {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    return pCombo ? pCombo->currentIndex() : -1;
}

int CWnd::SetCurSel(int nSelect) {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    if (!pCombo)
        return -1;
    // An index out of range clears the selection, so -1 is the result of a deliberate clearing as
    // well as of a bad index.
    if (nSelect < 0 || nSelect >= pCombo->count()) {
        pCombo->setCurrentIndex(-1);
        if (pCombo->isEditable())
            pCombo->setEditText(QString());
        return -1;
    }
    pCombo->setCurrentIndex(nSelect);
    return nSelect;
}

int CWnd::AddString(const CString& text) {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    if (!pCombo)
        return -1;
    int nIndex = pCombo->count();
    if (m_bSorted) {
        // A sorted list keeps its items in alphabetical order, case ignored; equal items keep the
        // order in which they came.
        const QString item = Q(text);
        // The scan relies on the items being in order already, and InsertString does not see to
        // that. Adding "apple" to "Apple", "Pear" passes the equal first item, stops at "Pear" and
        // inserts at 1.
        nIndex = 0;
        while (nIndex < pCombo->count() &&
               QString::compare(pCombo->itemText(nIndex), item, Qt::CaseInsensitive) <= 0)
            ++nIndex;
    }
    return InsertString(nIndex, text);
}

int CWnd::InsertString(int nIndex, const CString& text) {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    if (!pCombo)
        return -1;
    if (nIndex < 0 || nIndex > pCombo->count())
        nIndex = pCombo->count();
    // Adding items must not change what the combo shows.
    const int nCur = pCombo->currentIndex();
    // Taken before the insertion, because Qt may make the first item of an empty list current and
    // overwrite typed text.
    const QString edit = pCombo->currentText();
    pCombo->insertItem(nIndex, Q(text));
    // A current item needs no restoring: Qt moves its index along, from 2 to 3 when an item goes
    // in at 0.
    if (nCur < 0) {
        pCombo->setCurrentIndex(-1);
        if (pCombo->isEditable())
            pCombo->setEditText(edit);
    }
    return nIndex;
}

int CWnd::DeleteString(int nIndex) {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    if (!pCombo || nIndex < 0 || nIndex >= pCombo->count())
        return -1;
    pCombo->removeItem(nIndex);
    // The number of items left, so 0 means the last one was removed, not that the call failed.
    return pCombo->count();
}

void CWnd::ResetContent() {
    if (auto* pCombo = qobject_cast<QComboBox*>(GetWidget()))
        pCombo->clear();
}

CString CWnd::GetLBText(int nIndex) const {
    auto* pCombo = qobject_cast<QComboBox*>(GetWidget());
    // An empty result can also be an item without text; compare the index with GetCount to tell
    // them apart.
    if (!pCombo || nIndex < 0 || nIndex >= pCombo->count())
        return {};
    return S(pCombo->itemText(nIndex));
}

namespace {
int Search(const QComboBox* pCombo, int nStartAfter, const QString& text, bool bExact) {
    if (!pCombo)
        return -1;
    const int nCount = pCombo->count();
    for (int k = 1; k <= nCount; ++k) {
        // The search wraps round and looks at the starting item last: with 4 items and a start of
        // 2 it tries 3, 0, 1, 2. A start of -1 begins at 0. In an empty list the loop never runs,
        // so there is no division by zero.
        const int i = (std::max(nStartAfter, -1) + k) % nCount;
        const QString item = pCombo->itemText(i);
        if (bExact ? QString::compare(item, text, Qt::CaseInsensitive) == 0
                   : item.startsWith(text, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}
} // namespace

int CWnd::FindString(int nStartAfter, const CString& prefix) const {
    return Search(qobject_cast<QComboBox*>(GetWidget()), nStartAfter, Q(prefix), false);
}

int CWnd::FindStringExact(int nStartAfter, const CString& text) const {
    return Search(qobject_cast<QComboBox*>(GetWidget()), nStartAfter, Q(text), true);
}

int CWnd::SelectString(int nStartAfter, const CString& prefix) {
    const int nIndex = FindString(nStartAfter, prefix);
    // Without a match the selection stays as it was.
    if (nIndex >= 0)
        SetCurSel(nIndex);
    return nIndex;
}

void CWnd::EnableWindow(BOOL bEnable) {
    if (QWidget* pWidget = GetWidget())
        pWidget->setEnabled(bEnable);
}

BOOL CWnd::IsWindowEnabled() const {
    const QWidget* pWidget = GetWidget();
    return pWidget && pWidget->isEnabled();
}

BOOL CWnd::IsWindowVisible() const {
    const QWidget* pWidget = GetWidget();
    // A control is judged as if its window were on screen, so it counts as visible in a dialog not
    // yet shown, but not inside a hidden parent.
    return pWidget && !pWidget->isHidden() &&
           (pWidget->isWindow() || pWidget->isVisibleTo(pWidget->window()));
}

void CWnd::SetFocus() {
    if (QWidget* pWidget = GetWidget())
        pWidget->setFocus(Qt::OtherFocusReason);
}

void CWnd::SetSel(int nStart, int nEnd) {
    auto clamp = [nStart, nEnd](qsizetype nLength, int& nFrom, int& nTo) {
        // A negative end means the end of the text. With 10 units, (0, -1) selects 0 to 10, (3,
        // 50) selects 3 to 10, and (12, -1) puts the cursor at 10.
        nTo = nEnd < 0 ? static_cast<int>(nLength) : std::min(nEnd, static_cast<int>(nLength));
        nFrom = std::clamp(nStart, 0, static_cast<int>(nLength));
    };
    int nFrom = 0;
    int nTo = 0;
    if (QLineEdit* pEdit = LineEditOf(GetWidget())) {
        // The line edit keeps its cursor, at the selection's end, in view itself.
        clamp(pEdit->text().size(), nFrom, nTo);
        pEdit->setSelection(nFrom, nTo - nFrom);
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        // Qt counts a closing paragraph separator too, so an empty document has a count of 1 and a
        // length of 0.
        clamp(pText->document()->characterCount() - 1, nFrom, nTo);
        QTextCursor cursor(pText->document());
        cursor.setPosition(nFrom);
        // The first setPosition moves the anchor along; this one leaves it at nFrom, which makes
        // the selection.
        cursor.setPosition(nTo, QTextCursor::KeepAnchor);
        pText->setTextCursor(cursor);
        pText->ensureCursorVisible();
    }
}

void CWnd::ReplaceSel(const CString& text) {
    if (QLineEdit* pEdit = LineEditOf(GetWidget())) {
        // Put in at once, as a paste is: the character limit lets it through whole.
        const QString value = Q(text);
        // Without a selection the start is the cursor and the length 0, a plain insertion.
        // Replacing "cd" in "abcdef" by "X" has start 2 and length 2, giving "abXef" with the
        // cursor at 3.
        const int nStart = pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
        const int nLength = static_cast<int>(pEdit->selectedText().size());
        QString whole = pEdit->text();
        whole.replace(nStart, nLength, value);
        pEdit->setText(whole);
        // Must follow setText, which moves the cursor to the end.
        pEdit->setCursorPosition(nStart + static_cast<int>(value.size()));
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(GetWidget())) {
        QTextCursor cursor = pText->textCursor();
        cursor.insertText(Q(text));
        pText->setTextCursor(cursor);
        pText->ensureCursorVisible();
    }
}

void CWnd::LimitText(int nMax) {
    auto* pEdit = qobject_cast<QLineEdit*>(GetWidget());
    if (!pEdit)
        return;
    // Qt's own maximum length would cut longer text off without a word, whoever puts it in.
    pEdit->setMaxLength(std::numeric_limits<int>::max());
    // Only an earlier limit is deleted; for another validator the cast gives null. The cast is
    // dynamic_cast because CharacterLimit has no Q_OBJECT. With nMax of 0 or less the edit is left
    // without a limit.
    delete dynamic_cast<const CharacterLimit*>(pEdit->validator());
    if (nMax > 0)
        pEdit->setValidator(new CharacterLimit(pEdit, nMax));
}

void CWnd::Click() {
    // Acts like a user's click, with the clicked signal, and does nothing on a disabled button;
    // SetCheck only changes the state.
    if (auto* pButton = qobject_cast<QAbstractButton*>(GetWidget()))
        pButton->click();
}
