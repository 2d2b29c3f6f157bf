/*
 * Takes snapshots of the running program as JSON. The four functions outside the unnamed namespace
 * ask the frame's command dispatcher, its MDI children or the profile, and the helpers above them
 * shape what comes back. Nothing is kept between calls, so a result describes the moment it was
 * asked for. Document positions go through the view's ToFilePosition first, so a reader of the
 * JSON gets file positions and not the view's own.
 */
#include "app/script/StateEvents.h"

#include "app/MainFrame.h"
#include "app/WindowPlacement.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"

#include <QCryptographicHash>

namespace {

// 16 << 20 is 16,777,216. The limit counts the document's bytes, not its characters, and a
// document of exactly this size still carries its text.
constexpr qsizetype kMaxTextInState = 16 << 20;

QJsonObject StateOf(const CCmdUI& cmdUI) {
    return {{"enabled", cmdUI.m_bEnabled}, {"checked", cmdUI.m_bChecked}};
}

// Calls itself for each popup, so the JSON nests as deep as the menu does and keeps its order. The
// separator test comes first, since a separator is written without a label or a command. A popup
// has no command number or state of its own, only its label and items.
QJsonArray MenuItems(const std::vector<MenuNode>& nodes) {
    QJsonArray items;
    for (const MenuNode& node : nodes) {
        if (node.bSeparator)
            items.append(QJsonObject{{"separator", true}});
        else if (node.IsPopup())
            items.append(QJsonObject{{"label", node.label}, {"items", MenuItems(node.items)}});
        else
            items.append(QJsonObject{{"command", static_cast<int>(node.nID)},
                                     {"label", node.label},
                                     {"enabled", node.bEnabled},
                                     {"checked", node.bChecked}});
    }
    return items;
}

// WPF_RESTORETOMAXIMIZED says what a minimized window will become when restored, so it is read in
// that case alone. A show command not listed here, a hidden window's included, is reported as
// "normal".
QString ShowName(const WINDOWPLACEMENT& placement) {
    switch (placement.showCmd) {
    case SW_SHOWMAXIMIZED:
        return "maximized";
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        return (placement.flags & WPF_RESTORETOMAXIMIZED) ? "minimized-from-maximized" : "minimized";
    default:
        return "normal";
    }
}

// The child must already have its document and a view that is a CVelmarkView: the cast is
// unchecked and both pointers are used straight away.
QJsonObject DocumentState(const CMDIChildWnd& child) {
    const CDocument* pDoc = child.GetDocument();
    const auto* pView = static_cast<const CVelmarkView*>(child.GetView());
    // Length, hash and text all come from this one copy, so they agree with each other. The length
    // is in bytes: a two-byte UTF-8 character counts as 2. The hash is taken before any decoding,
    // so it still tells apart two documents whose invalid bytes both read as U+FFFD.
    const QByteArray bytes = pView->GetTextBytes();
    int nStart = 0;
    int nEnd = 0;
    pView->GetSel(nStart, nEnd);
    QJsonObject doc{
        {"path", pDoc->GetPathName().isEmpty() ? QJsonValue() : QJsonValue(pDoc->GetPathName())},
        {"title", pDoc->GetTitle()},
        {"length", bytes.size()},
        {"sha256", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())},
        {"selection", QJsonArray{pView->ToFilePosition(nStart), pView->ToFilePosition(nEnd)}},
        {"modified", pDoc->IsModified()},
        {"editModified", pView->GetModify()},
        {"canUndo", pView->CanUndo()},
        {"record", QJsonObject{{"start", pView->ToFilePosition(pView->m_nLastStart)},
                               {"end", pView->ToFilePosition(pView->m_nLastEnd)},
                               {"open", QString::fromUtf8(pView->m_strLastOpen)},
                               {"close", QString::fromUtf8(pView->m_strLastClose)}}},
        {"wordWrap", pView->wrapMode() != QsciScintilla::WrapNone},
    };
    // Invalid UTF-8 comes out as U+FFFD.
    if (bytes.size() <= kMaxTextInState)
        doc.insert("text", QString::fromUtf8(bytes));
    return doc;
}

} // namespace

// The keys are the command numbers in decimal, so a command given twice yields one entry. toInt()
// gives 0 for an element that is not a whole number, and command 0 is then queried in its place.
QJsonObject CommandStates(CMainFrame& frame, const QJsonArray& commands) {
    QJsonObject states;
    for (const QJsonValue& command : commands)
        states.insert(QString::number(command.toInt()),
                      StateOf(frame.Commands().QueryCommand(static_cast<UINT>(command.toInt()))));
    return {{"states", states}};
}

QJsonArray MenuBar(CMainFrame& frame) {
    return MenuItems(frame.Commands().WalkMenuBar());
}

QJsonObject FrameState(CMainFrame& frame) {
    const WINDOWPLACEMENT placement = GetWindowPlacement(frame);
    // The normal position is the restored rectangle: it stays the same while the window is
    // maximized or minimized, so it has to be read together with "show".
    const RECT& rc = placement.rcNormalPosition;
    QJsonArray documents;
    // An index into "documents", which is filled in the same loop and order. It stays -1 when
    // there are no children or none of them is the active one.
    int nActive = -1;
    const std::vector<CMDIChildWnd*> children = frame.GetChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        documents.append(DocumentState(*children[i]));
        if (children[i] == frame.MDIGetActive())
            nActive = static_cast<int>(i);
    }
    return {{"menu", static_cast<int>(frame.Commands().GetMenu())},
            {"window", QJsonObject{{"rect", QJsonArray{rc.left, rc.top, rc.right, rc.bottom}},
                                   {"show", ShowName(placement)}}},
            {"active", nActive},
            {"documents", documents}};
}

QJsonObject ProfileSections() {
    QJsonObject sections;
    // Named once, so that begin() and end() below belong to the same container. A section without
    // keys still appears, as an empty object.
    const auto entries = profile::allEntries();
    for (auto section = entries.begin(); section != entries.end(); ++section) {
        QJsonObject keys;
        for (auto key = section->begin(); key != section->end(); ++key)
            keys.insert(key.key(), key.value());
        sections.insert(section.key(), keys);
    }
    return {{"sections", sections}};
}
