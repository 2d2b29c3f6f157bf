// The display settings of CVelmarkView: font, word wrap and tab stops, kept in the profile and shared
// by every document window.
#include "editor/DisplaySettingsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <QApplication>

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
}

void CVelmarkView::SetDisplayFont(const QFont& font) {
    m_font = font;
    QsciScintilla::setFont(font);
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
    dlg.m_nTabWidth = LoadTabStops() / 4;
    if (dlg.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    SetTabStops(dlg.m_nTabWidth * 4);
    s_nTabStops = GetTabStops();
    WriteProfileInt(profile::kTabStops, s_nTabStops);
}
