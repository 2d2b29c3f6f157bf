#include "editor/SyntaxColouring.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <climits>

namespace {
using Base = QsciScintillaBase;
using Html = QsciLexerHTML;

// How far back a change may alter colours: the lexer decides what "<" or "&" begins by looking at
// the few characters after it.
constexpr int kLookAhead = 8;
// How far back to look for a place where the lexer can start without going back to the line start.
constexpr int kSafeStartSearch = 4096;
// The lexer's line state at the start of a document: JavaScript as the language of scripts, of
// client-side and of server-side ones.
constexpr long kDocumentStartState = (1 << 8) | (1 << 4);
// The word lists a lexer may have (Scintilla's sets 0 to 8; QScintilla numbers them from 1).
constexpr int kKeywordSets = 9;
// Entries of the control's cache of measured runs (its own default is 1024).
constexpr unsigned long kMeasuredRuns = 16384;

// The lexer's states inside a tag: starting in one of them, it goes back to the start of the line
// to find the tag's beginning, which on a long line is far away.
bool InTagState(int style) {
    switch (style) {
    case Html::Tag:
    case Html::UnknownTag:
    case Html::Attribute:
    case Html::UnknownAttribute:
    case Html::HTMLNumber:
    case Html::HTMLDoubleQuotedString:
    case Html::HTMLSingleQuotedString:
    case Html::OtherInTag:
    case Html::Script:
        return true;
    default:
        return false;
    }
}

long Send(const QsciScintilla& editor, unsigned int msg, unsigned long wParam = 0, long lParam = 0) {
    return editor.SendScintilla(msg, wParam, lParam);
}
} // namespace

ColourScheme SchemeForBase(const QColor& base, const QColor& text) {
    // Tags and attributes stand out, strings and entities are the values, comments recede. Every
    // colour keeps a contrast of at least 4.5 to 1 against its paper.
    const bool bDark = base.lightnessF() < 0.5;
    const QColor tag = bDark ? QColor(0x8c, 0xb4, 0xff) : QColor(0x00, 0x00, 0xa0);
    const QColor attribute = bDark ? QColor(0x5f, 0xd7, 0xd7) : QColor(0x00, 0x60, 0x60);
    const QColor value = bDark ? QColor(0xe6, 0xa8, 0xff) : QColor(0x80, 0x00, 0x80);
    const QColor entity = bDark ? QColor(0xff, 0xb8, 0x6c) : QColor(0x90, 0x40, 0x00);
    const QColor comment = bDark ? QColor(0xa8, 0xa8, 0xa8) : QColor(0x5a, 0x6a, 0x5a);
    const QColor keyword = bDark ? QColor(0xff, 0xd7, 0x5f) : QColor(0x70, 0x50, 0x00);
    ColourScheme scheme{base, text, {}};
    for (int style : {Html::Tag, Html::UnknownTag, Html::XMLTagEnd, Html::XMLStart, Html::XMLEnd,
                      Html::Script, Html::SGMLDefault, Html::SGMLCommand, Html::JavaScriptStart})
        scheme.styles.emplace_back(style, tag);
    for (int style : {Html::Attribute, Html::UnknownAttribute, Html::OtherInTag, Html::SGMLParameter})
        scheme.styles.emplace_back(style, attribute);
    for (int style :
         {Html::HTMLDoubleQuotedString, Html::HTMLSingleQuotedString, Html::HTMLValue, Html::HTMLNumber,
          Html::SGMLDoubleQuotedString, Html::SGMLSingleQuotedString, Html::JavaScriptDoubleQuotedString,
          Html::JavaScriptSingleQuotedString, Html::JavaScriptNumber, Html::JavaScriptRegex, Html::CDATA})
        scheme.styles.emplace_back(style, value);
    for (int style : {Html::Entity, Html::SGMLEntity, Html::SGMLSpecial})
        scheme.styles.emplace_back(style, entity);
    for (int style :
         {Html::HTMLComment, Html::SGMLComment, Html::SGMLParameterComment, Html::JavaScriptComment,
          Html::JavaScriptCommentLine, Html::JavaScriptCommentDoc, Html::ASPXCComment})
        scheme.styles.emplace_back(style, comment);
    scheme.styles.emplace_back(Html::JavaScriptKeyword, keyword);
    return scheme;
}

CSyntaxColouring::CSyntaxColouring(QsciScintilla& editor) : m_editor(editor) {}

CSyntaxColouring::~CSyntaxColouring() = default;

void CSyntaxColouring::SetEnabled(bool bEnabled, const QFont& font) {
    if (!m_pLexer) {
        // The lexer runs with colouring off too, in one colour: the control lays out text of many
        // short runs of one style much faster than long runs (it keeps the widths of short ones), which
        // on a long line makes the difference between a fraction of a second and several seconds.
        m_pLexer = new QsciLexerHTML(&m_editor);
        m_pLexer->setDefaultFont(font);
        m_pLexer->setFont(font, -1);
        m_editor.setLexer(m_pLexer);
        // The widths of more short runs are kept: on a long line of real text (runs that differ) that
        // takes a third off laying the line out again.
        Send(m_editor, Base::SCI_SETPOSITIONCACHE, kMeasuredRuns);
        // Paper prints as it did before there were colours: black on white, whatever the theme.
        Send(m_editor, Base::SCI_SETPRINTCOLOURMODE, Base::SC_PRINT_BLACKONWHITE);
    } else if (bEnabled == m_bColoured) {
        return;
    }
    m_bColoured = bEnabled;
    const QPalette palette = m_editor.palette();
    ColourScheme scheme = SchemeForBase(palette.color(QPalette::Base), palette.color(QPalette::Text));
    if (!bEnabled)
        scheme.styles.clear();
    m_pLexer->setDefaultPaper(scheme.paper);
    m_pLexer->setDefaultColor(scheme.text);
    m_pLexer->setPaper(scheme.paper, -1);
    m_pLexer->setColor(scheme.text, -1);
    for (const auto& [style, colour] : scheme.styles)
        m_pLexer->setColor(colour, style);
    m_editor.setCaretForegroundColor(scheme.text);
}

void CSyntaxColouring::SetFont(const QFont& font) {
    if (m_pLexer) {
        m_pLexer->setDefaultFont(font);
        m_pLexer->setFont(font, -1);
    }
}

void CSyntaxColouring::DocumentReplaced() {
    m_coloured.clear();
    m_nHandedOver = -1;
    if (!m_pLexer)
        return;
    // The lexer, its word lists and properties belong to the document. QScintilla's setLexer would give
    // them, but restyles the whole text as well.
    m_editor.SendScintilla(Base::SCI_SETLEXERLANGUAGE, 0UL, m_pLexer->lexer());
    for (int set = 0; set < kKeywordSets; ++set)
        if (const char* words = m_pLexer->keywords(set + 1))
            m_editor.SendScintilla(Base::SCI_SETKEYWORDS, static_cast<unsigned long>(set), words);
    m_pLexer->refreshProperties();
}

void CSyntaxColouring::SetFolding(bool bFold) {
    const char* value = bFold ? "1" : "0";
    for (const char* property : {"fold", "fold.html"})
        m_editor.SendScintilla(Base::SCI_SETPROPERTY, property, value);
    m_coloured.clear();
    m_nHandedOver = -1;
}

bool CSyntaxColouring::ColourThrough(int nFrom, int nTo, const std::function<bool(int)>& progress) {
    if (!m_pLexer)
        return true;
    while (nFrom < nTo) {
        // The first stretch not coloured yet, up to kFoldStretch of it.
        auto it = std::upper_bound(m_coloured.begin(), m_coloured.end(), std::make_pair(nFrom, INT_MAX));
        if (it != m_coloured.begin() && std::prev(it)->second > nFrom)
            nFrom = std::prev(it)->second;
        if (nFrom >= nTo)
            break;
        const int nGapEnd = it == m_coloured.end() ? nTo : std::min(nTo, it->first);
        const int nEnd = std::min(nGapEnd, nFrom + kFoldStretch);
        ColourRange(nFrom, nEnd);
        nFrom = nEnd;
        if (!progress(nFrom))
            return false;
    }
    Seal();
    return true;
}

void CSyntaxColouring::ColourElement(int nLine, int nReach) {
    if (!m_pLexer)
        return;
    const int nLength = static_cast<int>(Send(m_editor, Base::SCI_GETLENGTH));
    const auto line = static_cast<unsigned long>(nLine);
    const int nStart = static_cast<int>(Send(m_editor, Base::SCI_POSITIONFROMLINE, line));
    const int nLimit =
        static_cast<int>(std::min<long long>(nLength, static_cast<long long>(nStart) + nReach));
    // The header's element ends where a line after it comes back to the header's own level; lines not
    // coloured yet count as that level, so the search colours on until the level it finds is real.
    const long header = Send(m_editor, Base::SCI_GETFOLDLEVEL, line) & Base::SC_FOLDLEVELNUMBERMASK;
    long next = nLine + 1;
    for (int nTo = nStart; nTo < nLimit;) {
        const int nFrom = nTo;
        nTo = std::min(nLimit, nTo + kFoldStretch / 16);
        ColourThrough(nFrom, nTo, [](int) { return true; });
        // The level of the line the stretch ends in is known once the next stretch is coloured.
        const long last = Send(m_editor, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(nTo));
        for (; next < last; ++next)
            if ((Send(m_editor, Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(next)) &
                 Base::SC_FOLDLEVELNUMBERMASK) <= header)
                return;
    }
}

void CSyntaxColouring::TextChanging(int nPosition, int nDelta) {
    const int nFrom = std::max(0, nPosition - kLookAhead);
    const auto line = static_cast<unsigned long>(
        Send(m_editor, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPosition)));
    const int nLineEnd = static_cast<int>(Send(m_editor, Base::SCI_GETLINEENDPOSITION, line));
    const int nChangeEnd = nPosition + std::max(0, -nDelta);
    if (nLineEnd - nChangeEnd <= kLongLine) {
        // A change may turn all the text after it into a comment or a string: nothing after it is
        // known any more.
        while (!m_coloured.empty() && m_coloured.back().first >= nFrom)
            m_coloured.pop_back();
        if (!m_coloured.empty() && m_coloured.back().second > nFrom)
            m_coloured.back().second = nFrom;
        return;
    }
    // Within a long line: forget [nFrom, nChangeEnd + kLongLine / 16) and move what follows.
    const int nForgetEnd = nChangeEnd + kLongLine / 16;
    std::vector<std::pair<int, int>> kept;
    kept.reserve(m_coloured.size() + 1);
    for (auto [nStart, nEnd] : m_coloured) {
        if (nStart < nFrom)
            kept.emplace_back(nStart, std::min(nEnd, nFrom));
        if (nEnd > nForgetEnd)
            kept.emplace_back(std::max(nStart, nForgetEnd) + nDelta, nEnd + nDelta);
    }
    m_coloured = std::move(kept);
}

void CSyntaxColouring::MarkColoured(int nFrom, int nTo) {
    auto it = std::lower_bound(m_coloured.begin(), m_coloured.end(), std::make_pair(nFrom, nFrom));
    if (it != m_coloured.begin() && std::prev(it)->second >= nFrom)
        --it;
    // Everything this stretch touches merges into it.
    auto last = it;
    while (last != m_coloured.end() && last->first <= nTo) {
        nFrom = std::min(nFrom, last->first);
        nTo = std::max(nTo, last->second);
        ++last;
    }
    it = m_coloured.erase(it, last);
    m_coloured.insert(it, {nFrom, nTo});
}

int CSyntaxColouring::SafeStart(int nPosition) const {
    // Only coloured text tells the lexer's state: look back through the stretch that ends here for
    // a character outside any tag, or a line start.
    auto it = std::lower_bound(m_coloured.begin(), m_coloured.end(), std::make_pair(nPosition + 1, 0));
    if (it == m_coloured.begin() || std::prev(it)->second < nPosition)
        return nPosition;
    const int nLimit = std::max(std::prev(it)->first, nPosition - kSafeStartSearch);
    for (int pos = nPosition; pos > nLimit; --pos) {
        const int style =
            static_cast<int>(Send(m_editor, Base::SCI_GETSTYLEAT, static_cast<unsigned long>(pos - 1)));
        const char ch =
            static_cast<char>(Send(m_editor, Base::SCI_GETCHARAT, static_cast<unsigned long>(pos - 1)));
        if (!InTagState(style) || ch == '\n' || ch == '\r')
            return pos;
    }
    return nPosition;
}

bool CSyntaxColouring::IsColoured(int nPosition) const {
    auto it = std::upper_bound(m_coloured.begin(), m_coloured.end(), std::make_pair(nPosition, INT_MAX));
    return it != m_coloured.begin() && std::prev(it)->second > nPosition;
}

void CSyntaxColouring::PrepareStart(int nStart) {
    if (nStart <= 0)
        return;
    // Where the state before the start is not known, or is inside a tag that began out of reach, the
    // lexer starts afresh in plain text. After a line end inside a tag it goes back line by line to the
    // tag's start itself.
    const auto before = static_cast<unsigned long>(nStart - 1);
    const char ch = static_cast<char>(Send(m_editor, Base::SCI_GETCHARAT, before));
    const bool bLineEnd = ch == '\n' || ch == '\r';
    const bool bUnknown = !IsColoured(nStart - 1);
    if (bUnknown ||
        (!bLineEnd && InTagState(static_cast<int>(Send(m_editor, Base::SCI_GETSTYLEAT, before))))) {
        Send(m_editor, Base::SCI_STARTSTYLING, before, 0);
        Send(m_editor, Base::SCI_SETSTYLING, 1, Html::Default);
    }
    // The lexer also carries its state from line to line; an unknown one is that of a document's start
    // (plain HTML, JavaScript for scripts).
    if (const long line = Send(m_editor, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(nStart));
        bUnknown && line > 0 &&
        Send(m_editor, Base::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1)) != kDocumentStartState)
        Send(m_editor, Base::SCI_SETLINESTATE, static_cast<unsigned long>(line - 1), kDocumentStartState);
}

void CSyntaxColouring::ColourRange(int nFrom, int nTo) {
    const int nStart = SafeStart(nFrom);
    PrepareStart(nStart);
    Send(m_editor, Base::SCI_COLOURISE, static_cast<unsigned long>(nStart), nTo);
    MarkColoured(nStart, nTo);
}

void CSyntaxColouring::ColourShownText() {
    m_nHandedOver = -1;
    if (!m_pLexer)
        return;
    const int nLength = static_cast<int>(Send(m_editor, Base::SCI_GETLENGTH));
    if (nLength == 0)
        return;
    const auto first = static_cast<unsigned long>(Send(m_editor, Base::SCI_GETFIRSTVISIBLELINE));
    const auto shown = static_cast<unsigned long>(Send(m_editor, Base::SCI_LINESONSCREEN));
    const long nLines = Send(m_editor, Base::SCI_GETLINECOUNT);
    const long firstLine = Send(m_editor, Base::SCI_DOCLINEFROMVISIBLE, first);
    const long lastLine =
        std::min(nLines - 1, Send(m_editor, Base::SCI_DOCLINEFROMVISIBLE, first + shown + 1));
    const auto LineStart = [&](long line) {
        return line < nLines ? static_cast<int>(Send(m_editor, Base::SCI_POSITIONFROMLINE,
                                                     static_cast<unsigned long>(line)))
                             : nLength;
    };
    const int nShownStart = LineStart(firstLine);

    // The stretches of the lines on screen that have to be coloured; a line too long to be coloured
    // whole only around the caret and where the view is scrolled to.
    std::vector<std::pair<int, int>> wanted;
    bool bLongLine = false;
    for (long line = firstLine; line <= lastLine; ++line) {
        const int nStart = LineStart(line);
        const int nEnd = LineStart(line + 1);
        bLongLine = bLongLine || nEnd - nStart > kLongLine;
        if (nEnd - nStart <= kLongestColouredWhole) {
            wanted.emplace_back(nStart, nEnd);
            continue;
        }
        const long charWidth = std::max(
            1L, Send(m_editor, Base::SCI_TEXTWIDTH, Base::STYLE_DEFAULT, reinterpret_cast<long>("n")));
        const int nScrolled = static_cast<int>(Send(m_editor, Base::SCI_GETXOFFSET) / charWidth);
        const int nCaret = static_cast<int>(Send(m_editor, Base::SCI_GETCURRENTPOS));
        for (int centre : {nStart + nScrolled, nCaret})
            if (centre >= nStart && centre <= nEnd)
                wanted.emplace_back(std::max(nStart, centre - kLongLineWindow),
                                    std::min(nEnd, centre + kLongLineWindow));
    }
    // The parts of them that are not coloured yet.
    std::vector<std::pair<int, int>> gaps;
    for (auto [nFrom, nTo] : wanted) {
        for (const auto& [cFrom, cTo] : m_coloured) {
            if (cTo <= nFrom || cFrom >= nTo)
                continue;
            if (cFrom > nFrom)
                gaps.emplace_back(nFrom, cFrom);
            nFrom = std::max(nFrom, cTo);
        }
        if (nFrom < nTo)
            gaps.emplace_back(nFrom, nTo);
    }
    if (gaps.empty()) {
        Seal();
        return;
    }
    if (bLongLine) {
        for (auto [nFrom, nTo] : gaps)
            ColourRange(nFrom, nTo);
        Seal();
        return;
    }
    // Short lines: the paint itself styles from the first line not coloured down to what it shows, as
    // the control does; styling outside a paint would make the control paint everything again.
    const auto gapLine = static_cast<unsigned long>(
        Send(m_editor, Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(gaps.front().first)));
    m_nHandedOver =
        std::max(nShownStart, static_cast<int>(Send(m_editor, Base::SCI_POSITIONFROMLINE, gapLine)));
    PrepareStart(m_nHandedOver);
    Send(m_editor, Base::SCI_STARTSTYLING, static_cast<unsigned long>(m_nHandedOver), 0);
}

void CSyntaxColouring::PaintDone() {
    if (!m_pLexer)
        return;
    if (m_nHandedOver >= 0) {
        const int nStyled = static_cast<int>(Send(m_editor, Base::SCI_GETENDSTYLED));
        if (nStyled > m_nHandedOver)
            MarkColoured(m_nHandedOver, nStyled);
        m_nHandedOver = -1;
    }
    Seal();
}

void CSyntaxColouring::Seal() {
    // Between paints all the text counts as styled for the control, which would otherwise style
    // everything from its last change up to where the view is scrolled to by itself.
    const long nLength = Send(m_editor, Base::SCI_GETLENGTH);
    if (Send(m_editor, Base::SCI_GETENDSTYLED) < nLength)
        Send(m_editor, Base::SCI_STARTSTYLING, static_cast<unsigned long>(nLength), 0);
}
