#pragma once
// Find and Replace: one modeless dialog at a time, working on the view that opened it. The search
// itself is the view's (CEditView::FindText and the replace functions); this is only the window.
#include <QDialog>
#include <QPointer>
#include <QString>

class CEditView;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What was searched for last, shared by all views (Find Next repeats it in any document).
struct CFindState {
    QString strFind;
    QString strReplace;
    bool bNext = true;
    bool bCase = false;
    bool bWord = false;
    bool bRegex = false;
};
CFindState& LastFind();

// Find (57636), Replace (57641) and Find Next (57640) on the view.
void AttachFindReplace(CEditView& view);
// Find and Replace: the dialog for the view, through the operator, the selection as the text to find.
void ShowFindReplaceDialog(CEditView& view, bool bReplace);
// Find Next (57640): the last search again, or the Find dialog when there was none.
void OnEditRepeat(CEditView& view);
// The message for a text that is not in the document.
void OnTextNotFound(const QString& strFind);
// With a regular expression that is not valid: the message that says why, and false.
bool CheckExpression(const CFindState& state);

class CFindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    CFindReplaceDialog(CEditView& view, bool bReplace);
    void Attach(CEditView& view, bool bReplace);

    bool IsReplace() const { return m_bReplace; }
    CEditView* View() const { return m_pView; }

    // The buttons' work, callable without clicking: whether a match is selected afterwards and how
    // many were replaced (-1: Replace All was stopped, the text is as it was).
    struct Outcome {
        bool bFound = false;
        int nReplaced = 0;
    };
    Outcome OnFindNext();
    Outcome OnReplace();
    Outcome OnReplaceAll();

    QLineEdit* m_pFind;
    QLineEdit* m_pReplace;
    QCheckBox* m_pWord;
    QCheckBox* m_pCase;
    QCheckBox* m_pRegex;
    QRadioButton* m_pUp;
    QRadioButton* m_pDown;

private:
    void Store();
    void UpdateButtons();

    QPointer<CEditView> m_pView;
    bool m_bReplace = false;
    QWidget* m_pReplaceRow;
    QWidget* m_pDirection;
    QPushButton* m_pFindNext;
    QPushButton* m_pReplaceButton;
    QPushButton* m_pReplaceAll;
};

// The dialog currently open, if any (for tests and for closing it with its view).
CFindReplaceDialog* FindReplaceDialog();
