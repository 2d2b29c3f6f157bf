#include "editor/Entities.h"

#include "platform/EditView.h"
#include "platform/Resources.h"
#include "resources/resource.h"

#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <functional>

namespace {
struct EntityNames {
    QHash<QString, char32_t> byName;
    QHash<char32_t, QString> byCharacter;
};

// entities.json: HTML 4's names and their characters.
const EntityNames& Names() {
    static const EntityNames names = [] {
        EntityNames all;
        const QJsonObject table = LoadJsonResource("entities.json").object();
        for (auto it = table.begin(); it != table.end(); ++it) {
            const auto c = static_cast<char32_t>(it.value().toInt());
            all.byName.insert(it.key(), c);
            if (!all.byCharacter.contains(c))
                all.byCharacter.insert(c, it.key());
        }
        return all;
    }();
    return names;
}

bool IsNameStart(QChar c) {
    return c.isLetter() || c == '/' || c == '!' || c == '?';
}

// Where the markup that starts at text[i] ('<' of a tag, a comment, or a SCRIPT or STYLE element with
// its content) ends; i itself when '<' starts no markup and is text.
qsizetype MarkupEnd(const QString& text, qsizetype i) {
    if (i + 1 >= text.size() || !IsNameStart(text[i + 1]))
        return i;
    if (text.mid(i, 4) == "<!--") {
        const qsizetype end = text.indexOf("-->", i + 4);
        return end < 0 ? text.size() : end + 3;
    }
    QChar quote;
    qsizetype j = i + 1;
    for (; j < text.size(); ++j) {
        if (!quote.isNull()) {
            if (text[j] == quote)
                quote = QChar();
        } else if (text[j] == '"' || text[j] == '\'') {
            quote = text[j];
        } else if (text[j] == '>') {
            break;
        }
    }
    const qsizetype end = j < text.size() ? j + 1 : text.size();
    // The content of a script or a style sheet is theirs, not text.
    for (const QLatin1StringView name : {QLatin1StringView("script"), QLatin1StringView("style")}) {
        const QString open = text.mid(i + 1, name.size()).toLower();
        const QChar after = i + 1 + name.size() < text.size() ? text[i + 1 + name.size()] : QChar('>');
        if (open == name && !after.isLetterOrNumber()) {
            const qsizetype close = text.indexOf(QString("</") + name, end, Qt::CaseInsensitive);
            return close < 0 ? text.size() : MarkupEnd(text, close);
        }
    }
    return end;
}

// The reference that begins at text[i] ('&'), and its length; 0 when none begins there.
qsizetype ReferenceAt(const QString& text, qsizetype i, char32_t& c) {
    const qsizetype semicolon = text.indexOf(';', i + 1);
    if (semicolon < 0 || semicolon - i > 32)
        return 0;
    const QString body = text.mid(i + 1, semicolon - i - 1);
    if (body.startsWith('#')) {
        bool bOk = false;
        const bool bHex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const uint n = body.mid(bHex ? 2 : 1).toUInt(&bOk, bHex ? 16 : 10);
        if (!bOk || n == 0 || n > 0x10FFFF || (n >= 0xD800 && n <= 0xDFFF))
            return 0;
        c = n;
        return semicolon - i + 1;
    }
    const auto it = Names().byName.find(body);
    if (it == Names().byName.end())
        return 0;
    c = *it;
    return semicolon - i + 1;
}

// Walks the text, handing each stretch of text between markup to convert, and copying the markup.
using Step = std::function<qsizetype(const QString&, qsizetype, QString&)>;

// The converted text of [nFrom, nTo) of text, read in the context of the whole text: markup is copied
// as it is, even where the stretch begins inside a tag, and a reference the stretch's end cuts stays as
// it is.
QString ConvertRange(const QString& text, qsizetype nFrom, qsizetype nTo, const Step& step) {
    QString out;
    out.reserve(nTo - nFrom);
    for (qsizetype i = 0; i < nTo;) {
        if (text[i] == '<') {
            const qsizetype end = MarkupEnd(text, i);
            if (end > i) {
                const qsizetype from = std::max(i, nFrom);
                const qsizetype to = std::min(end, nTo);
                if (from < to)
                    out += QStringView(text).mid(from, to - from);
                i = end;
                continue;
            }
        }
        if (i < nFrom) {
            ++i;
            continue;
        }
        QString converted;
        const qsizetype n = step(text, i, converted);
        if (i + n > nTo) {
            out += QStringView(text).mid(i, nTo - i);
            break;
        }
        out += converted;
        i += n;
    }
    return out;
}

// The selection, or the whole text when nothing is selected, converted as one undo step; what comes
// before and after the selection decides what is markup.
void ReplaceWith(CEditView& view, const Step& step) {
    int nStart = 0;
    int nEnd = 0;
    view.GetSel(nStart, nEnd);
    if (nStart == nEnd) {
        nStart = 0;
        nEnd = view.GetTextLength();
    }
    const auto decoded = [&view](const QByteArray& bytes) {
        return view.DecodeText(bytes.constData(), static_cast<int>(bytes.size()));
    };
    const QByteArray selectedBytes = view.FileBytes(nStart, nEnd);
    const QString before = decoded(view.FileBytes(0, nStart));
    const QString selected = decoded(selectedBytes);
    const QString text = before + selected + decoded(view.FileBytes(nEnd, view.GetTextLength()));
    const QString converted = ConvertRange(text, before.size(), before.size() + selected.size(), step);
    if (converted == selected)
        return;
    const QByteArray after = view.EncodeText(converted);
    const int nFileStart = view.ToFilePosition(nStart);
    view.ReplaceFileText(nFileStart, selectedBytes, after);
    view.SetSel(view.FromFilePosition(nFileStart),
                view.FromFilePosition(nFileStart + static_cast<int>(after.size()), false));
}

qsizetype ToEntityStep(const QString& t, qsizetype i, QString& out) {
    const QChar c = t[i];
    char32_t ignored = 0;
    if ((c == '&' && ReferenceAt(t, i, ignored) > 0) ||
        (c.unicode() < 0x80 && c != '<' && c != '>' && c != '&' && c != '"')) {
        out += c;
        return 1;
    }
    const bool bPair = c.isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate();
    const char32_t code = bPair ? QChar::surrogateToUcs4(c, t[i + 1]) : c.unicode();
    const auto it = Names().byCharacter.find(code);
    out += it != Names().byCharacter.end() ? "&" + *it + ";" : QStringLiteral("&#%1;").arg(uint(code));
    return bPair ? 2 : 1;
}

// A reference whose character would turn the text into something else stays: "&lt;" before what would
// then start a tag, and "&amp;" before what would then be a reference.
bool WouldBecomeMarkup(const QString& t, qsizetype nAfter, char32_t c) {
    if (c == '<')
        return nAfter < t.size() && IsNameStart(t[nAfter]);
    if (c == '&') {
        char32_t ignored = 0;
        return ReferenceAt("&" + t.mid(nAfter, 34), 0, ignored) > 0;
    }
    return false;
}

qsizetype FromEntityStep(const QString& t, qsizetype i, QString& out) {
    char32_t c = 0;
    const qsizetype n = t[i] == '&' ? ReferenceAt(t, i, c) : 0;
    if (n == 0 || WouldBecomeMarkup(t, i + n, c)) {
        out += n == 0 ? QStringView(t).mid(i, 1) : QStringView(t).mid(i, n);
        return n == 0 ? 1 : n;
    }
    out += QString::fromUcs4(&c, 1);
    return n;
}
} // namespace

QString ToEntities(const QString& text) {
    return ConvertRange(text, 0, text.size(), ToEntityStep);
}

QString FromEntities(const QString& text) {
    return ConvertRange(text, 0, text.size(), FromEntityStep);
}

void AttachEntityCommands(CEditView& view) {
    view.OnCommand(ID_EDIT_TO_ENTITIES, [&view] { ReplaceWith(view, ToEntityStep); });
    view.OnCommand(ID_EDIT_FROM_ENTITIES, [&view] { ReplaceWith(view, FromEntityStep); });
}
