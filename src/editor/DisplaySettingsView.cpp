// The display settings of CVelmarkView: font, word wrap and tab stops, kept in the profile and shared
// by every document window.
#include "editor/DisplaySettingsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

namespace {

const CString kFontSection = profile::kFontHeight.pszSection;

class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
} // namespace

BOOL CVelmarkView::s_bWordWrap = FALSE;
int CVelmarkView::s_nTabStops = kDefaultTabStops;
LOGFONT CVelmarkView::s_lfDisplay;
LOGFONT CVelmarkView::s_lfSaved;

void CVelmarkView::InitDisplaySettings() {
    OnCommand(ID_VIEW_CHOOSE_FONT, [this] { OnChooseDisplayFont(); });
    OnCommand(ID_VIEW_WORD_WRAP, [this] { OnWordWrap(); });
    OnUpdateCommand(ID_VIEW_WORD_WRAP, [this](CCmdUI& cmdUI) { cmdUI.SetCheck(IsWordWrap() ? 1 : 0); });
    OnCommand(ID_VIEW_SET_TABSTOPS, [this] { OnSetTabStops(); });
    OnCommand(ID_VIEW_SYNTAX_COLOURING, [this] { OnSyntaxColouring(); });
    OnUpdateCommand(ID_VIEW_SYNTAX_COLOURING,
                    [this](CCmdUI& cmdUI) { cmdUI.SetCheck(IsSyntaxColouring() ? 1 : 0); });
    OnCommand(ID_VIEW_LINE_NUMBERS, [this] {
        SetLineNumbers(!IsLineNumbers());
        WriteProfileInt(profile::kLineNumbers, IsLineNumbers() ? 1 : 0);
    });
    OnUpdateCommand(ID_VIEW_LINE_NUMBERS, [this](CCmdUI& cmdUI) { cmdUI.SetCheck(IsLineNumbers() ? 1 : 0); });
    OnCommand(ID_VIEW_FOLD_ALL, [this] { FoldAll(); });
    OnCommand(ID_VIEW_UNFOLD_ALL, [this] { UnfoldAll(); });
    for (UINT nId : {ID_VIEW_FOLD_ALL, ID_VIEW_UNFOLD_ALL})
        OnUpdateCommand(nId, [this](CCmdUI& cmdUI) { cmdUI.Enable(IsFolding()); });
    // After the control's own handling of the click, which knows only the lines coloured so far.
    connect(this, &QsciScintillaBase::SCN_MARGINCLICK, this,
            [this](int nPosition, int, int nMargin) { OnFoldMarginClick(nPosition, nMargin); });

    s_bWordWrap = GetProfileInt(profile::kWordWrap) != 0;
    LoadFont(kFontSection, s_lfDisplay);
    s_lfSaved = s_lfDisplay;
    s_nTabStops = LoadTabStops();

    // A new window: the wrap state of the last toggle, the chosen font (else the program's default).
    if (s_bWordWrap) {
        setWrapMode(WrapWord);
        SendScintilla(SCI_SETHSCROLLBAR, 0L);
    }
    SetDisplayFont(s_lfDisplay.lfHeight != 0 ? FontFromLogFont(s_lfDisplay) : DefaultDisplayFont());
    SetTabStops(s_nTabStops);
    SetSyntaxColouring(GetProfileInt(profile::kSyntaxColouring) != 0);
    SetLineNumbers(GetProfileInt(profile::kLineNumbers) != 0);
    SetFolding(GetProfileInt(profile::kFolding) != 0);
}

void CVelmarkView::SetFolding(BOOL bFold) {
    if (!bFold)
        UnfoldAll(); // no line stays hidden without a margin to show it again
    m_bFolding = bFold;
    setFolding(bFold ? BoxedTreeFoldStyle : NoFoldStyle, kFoldMargin);
    m_colouring.SetFolding(bFold);
    viewport()->update();
}

bool CVelmarkView::FoldAll() {
    if (!m_bFolding)
        return false;
    const int nLength = GetTextLength();
    const QString label = LoadQString(IDS_FOLDING);
    const bool bRead = m_colouring.ColourThrough(
        0, nLength, [&](int nAt) { return Operator().Progress(label, nAt, nLength); });
    Operator().Progress(label, nLength, nLength);
    if (!bRead)
        return false;
    // The outermost elements fold (hiding the rest); those inside them are marked folded too, so that
    // unfolding one shows the lines of its own start tags.
    SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_CONTRACT));
    const int nLines = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
    for (int line = 0; line < nLines; ++line)
        if (SendScintilla(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)) & SC_FOLDLEVELHEADERFLAG)
            SendScintilla(SCI_SETFOLDEXPANDED, static_cast<unsigned long>(line), 0L);
    // A caret on a hidden line goes to the start of the line that shows its element.
    const auto caretLine =
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(SendScintilla(SCI_GETCURRENTPOS)));
    long shown = caretLine;
    while (shown > 0 && !SendScintilla(SCI_GETLINEVISIBLE, static_cast<unsigned long>(shown))) {
        const long parent = SendScintilla(SCI_GETFOLDPARENT, static_cast<unsigned long>(shown));
        shown = parent >= 0 ? parent : shown - 1;
    }
    if (shown != caretLine) {
        const int nStart =
            static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(shown)));
        SetSel(nStart, nStart);
    }
    ScrollCaret();
    return true;
}

void CVelmarkView::UnfoldAll() {
    SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
}

void CVelmarkView::OnFoldMarginClick(int nPosition, int nMargin) {
    if (!m_bFolding || nMargin != kFoldMargin)
        return;
    const auto line = static_cast<unsigned long>(
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPosition)));
    if (!(SendScintilla(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG) ||
        SendScintilla(SCI_GETFOLDEXPANDED, line))
        return;
    // Just folded as far as the lines coloured so far: now as far as the element goes.
    FoldLine(static_cast<long>(line));
}

void CVelmarkView::FoldLine(long nLine) {
    m_colouring.ColourElement(static_cast<int>(nLine), kFoldReach);
    CEditView::FoldLine(nLine);
}

void CVelmarkView::SetSyntaxColouring(BOOL bColour) {
    UseStyleBytes(bColour);
    m_colouring.SetEnabled(bColour && HasStyleBytes(), m_font);
}

void CVelmarkView::OnTextLost(qint64 nLost) {
    // No edit may pass the damaged text off as the file's (nor may a save: the document refuses it),
    // and the user learns what happened: from the event loop, since this comes from inside a switch of
    // documents or a load's end, which a modal loop must not interrupt.
    setReadOnly(true);
    QTimer::singleShot(0, this, [nLost] {
        AfxMessageBox(LoadQString(IDS_COLOURING_TEXT_LOST).arg(nLost).toStdString(), MB_OK | MB_ICONERROR);
    });
}

void CVelmarkView::OnDocumentReplaced() {
    m_colouring.DocumentReplaced();
    m_colouring.SetFolding(m_bFolding);
    m_colouring.SetEnabled(WantsStyleBytes() && HasStyleBytes(), m_font);
    m_matchHighlight.MarksLost();
    m_nNumberDigits = 0;
    // Nothing is left to undo: no tag removal either.
    SetModify(true);
    m_nRedoToTags = -1;
}

void CVelmarkView::OnSyntaxColouring() {
    const BOOL bColour = !IsSyntaxColouring();
    // A document held without colours takes them only when made anew, which its history cannot
    // follow: the user chooses between colours now and the history, or leaves everything as it is.
    if (bColour && !HasStyleBytes() && (CanUndo() || CanRedo())) {
        const int nAnswer = AfxMessageBox(LoadString(IDS_COLOURING_CLEARS_UNDO),
                                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (nAnswer == IDCANCEL)
            return;
        if (nAnswer == IDYES)
            EmptyUndoHistory();
    }
    CWaitCursor wait;
    SetSyntaxColouring(bColour);
    // The choice holds for the other windows and the documents opened from now on, whatever this one
    // could do.
    WriteProfileInt(profile::kSyntaxColouring, bColour ? 1 : 0);
}

void CVelmarkView::SetLineNumbers(BOOL bShow) {
    m_bLineNumbers = bShow;
    m_nNumberDigits = 0;
    setMarginLineNumbers(0, bShow);
    SizeLineNumberMargin();
}

void CVelmarkView::SizeLineNumberMargin() {
    if (!m_bLineNumbers) {
        setMarginWidth(0, 0);
        return;
    }
    // Room for the digits of the last line number, at least three, and a blank either side.
    const int nDigits = std::max(3, static_cast<int>(QString::number(GetLineCount()).size()));
    if (nDigits == m_nNumberDigits)
        return;
    m_nNumberDigits = nDigits;
    setMarginWidth(0, QString(nDigits + 2, '9'));
}

QByteArray CVelmarkView::ShownMarginText(int nLine) const {
    const auto line = static_cast<unsigned long>(nLine);
    QByteArray text(
        static_cast<qsizetype>(SendScintilla(SCI_MARGINGETTEXT, line, static_cast<void*>(nullptr))), '\0');
    SendScintilla(SCI_MARGINGETTEXT, line, static_cast<void*>(text.data()));
    return text;
}

void CVelmarkView::NumberShownLines() {
    const bool bFileNumbers = m_bLineNumbers && HasSoftBreaks();
    const bool bTextMargin = marginType(0) == TextMarginRightJustified;
    if (bFileNumbers != bTextMargin) {
        if (bFileNumbers) {
            setMarginType(0, TextMarginRightJustified);
        } else {
            clearMarginText();
            setMarginLineNumbers(0, m_bLineNumbers);
        }
    }
    if (!bFileNumbers)
        return;
    const auto first = static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const auto nShown = static_cast<unsigned long>(SendScintilla(SCI_LINESONSCREEN));
    const int nLines = static_cast<int>(SendScintilla(SCI_GETLINECOUNT));
    const int nFrom = static_cast<int>(SendScintilla(SCI_DOCLINEFROMVISIBLE, first));
    const int nTo =
        std::min(nLines - 1, static_cast<int>(SendScintilla(SCI_DOCLINEFROMVISIBLE, first + nShown + 1)));
    // Only a number that changed is set: setting one repaints the margin.
    // A piece that continues a line gets a mark, so that it never looks like a line of its own.
    const QString continued = LoadQString(IDS_CONTINUED_LINE);
    for (int line = nFrom; line <= nTo; ++line) {
        const QString number = IsContinuedLine(line) ? continued : QString::number(FileLineNumber(line));
        if (ShownMarginText(line) != EncodeText(number))
            setMarginText(line, number, STYLE_LINENUMBER);
    }
}

void CVelmarkView::paintEvent(QPaintEvent* event) {
    SizeLineNumberMargin();
    NumberShownLines();
    m_colouring.ColourShownText();
    CEditView::paintEvent(event);
    m_colouring.PaintDone();
}

void CVelmarkView::OnTextChanging(int nPosition, int nDelta) {
    m_colouring.TextChanging(nPosition, nDelta);
    // A change of the user's own empties the control's redo steps, the tags' among them.
    if (!m_bUndoing)
        m_nRedoToTags = -1;
}

void CVelmarkView::SetDisplayFont(const QFont& font) {
    m_font = font;
    QsciScintilla::setFont(font);
    // With a lexer the control leaves its own font alone: the lexer's styles carry the font then.
    QWidget::setFont(font);
    m_colouring.SetFont(font);
    // The margin follows the font of the text.
    SendScintilla(SCI_STYLESETFONT, STYLE_LINENUMBER, font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, STYLE_LINENUMBER,
                  static_cast<long>(font.pointSizeF() * static_cast<int>(SC_FONT_SIZE_MULTIPLIER)));
    m_nNumberDigits = 0;
}

void CVelmarkView::SetTabStops(int nTabStops) {
    m_nTabStops = nTabStops;
    if (const int nChars = TabStopsToCharacters(nTabStops); tabWidth() != nChars)
        setTabWidth(nChars);
}

BOOL CVelmarkView::IsWordWrap() const {
    return wrapMode() != WrapNone;
}

BOOL CVelmarkView::SetWordWrap(BOOL bWrap) {
    if (IsWordWrap() == bWrap)
        return FALSE;
    // Wrapping is the control's display only: text, selection, font, modify flag and focus stay.
    setWrapMode(bWrap ? WrapWord : WrapNone);
    SendScintilla(SCI_SETHSCROLLBAR, static_cast<long>(!bWrap));
    ScrollCaret();
    WriteProfileInt(profile::kWordWrap, IsWordWrap() ? 1 : 0);
    return TRUE;
}

void CVelmarkView::FollowColouringSetting() {
    // A window left in one colour still wants colours for its next load: that wish follows the
    // setting as well.
    if (const BOOL bColour = GetProfileInt(profile::kSyntaxColouring) != 0;
        bColour != IsSyntaxColouring() || (bColour != 0) != WantsStyleBytes()) {
        CWaitCursor wait;
        SetSyntaxColouring(bColour);
    }
}

void CVelmarkView::OnLoadEnded() {
    // Colouring switched on while loading could not colour the text in one colour it was read into.
    FollowColouringSetting();
}

void CVelmarkView::OnActivateView(bool /*bActivate*/) {
    LoadFont(kFontSection, s_lfDisplay);
    if (s_lfDisplay.lfHeight != 0) {
        // Restyling a long text takes a moment: only when the font really changed.
        if (const QFont font = FontFromLogFont(s_lfDisplay); font != m_font) {
            CWaitCursor wait;
            SetDisplayFont(font);
        }
    }
    s_nTabStops = LoadTabStops();
    SetTabStops(s_nTabStops);
    // A toggle made in another window shows here too.
    FollowColouringSetting();
    if (const BOOL bNumbers = GetProfileInt(profile::kLineNumbers) != 0; bNumbers != IsLineNumbers())
        SetLineNumbers(bNumbers);
    if (const BOOL bFold = GetProfileInt(profile::kFolding) != 0; bFold != IsFolding())
        SetFolding(bFold);
}

void CVelmarkView::OnChooseDisplayFont() {
    QFont font = m_font;
    if (!Operator().ChooseFont(font))
        return;
    {
        CWaitCursor wait;
        SetDisplayFont(font);
    }
    s_lfDisplay = LogFontFromFont(font, s_lfDisplay);
    SaveFont(kFontSection, s_lfDisplay, s_lfSaved);
}

void CVelmarkView::OnWordWrap() {
    CWaitCursor wait;
    SetWordWrap(!IsWordWrap());
    s_bWordWrap = IsWordWrap();
}

void CVelmarkView::OnSetTabStops() {
    CTabStopsDlg dlg;
    dlg.m_nTabWidth = LoadTabStops() / kTabStopsPerCharacter;
    if (dlg.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    SetTabStops(dlg.m_nTabWidth * kTabStopsPerCharacter);
    s_nTabStops = GetTabStops();
    WriteProfileInt(profile::kTabStops, s_nTabStops);
}
