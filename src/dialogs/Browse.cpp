/*
 * Runs the Browse buttons of the dialogs. Browse takes the kind's texts from a fixed table, has
 * MakeBrowseRequest turn them into a picker request with a Qt filter, points that at the active
 * document's folder, and writes the chosen path into the target field.
 */
#include "dialogs/Browse.h"

#include "platform/Dialog.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "resources/ids/Strings.h"

#include <QRegularExpression>
#include <QStringList>

const BrowseKindInfo& GetBrowseKind(BrowseKind kind) {
    // In the order of BrowseKind.
    static const BrowseKindInfo kinds[] = {
        {LoadString(IDS_FILTER_HTML_FILE), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_PICTURE), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_PAGE_OR_PICTURE), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_IMAGE_MAP), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_SOUND), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_VIDEO), LoadQString(IDS_BROWSE_LINK_TITLE), "", ""},
        {LoadString(IDS_FILTER_PROGRAM), LoadQString(IDS_BROWSE_PROGRAM_TITLE), "exe", "*.exe"},
    };
    // The enum value is the index, so a new kind needs its row at the same place in the table.
    return kinds[static_cast<int>(kind)];
}

// For example, "Pictures (*.gif;*.jpg)|*.gif;*.jpg||" splits into the text, the patterns and empty
// parts; the text loses its bracketed group and the entry becomes "Pictures (*.gif *.jpg)".
QString ToQtFilter(const CString& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    static const QRegularExpression trailingGroup(R"(\s*\([^()]*\)\s*$)");
    QStringList entries;
    // Pairs of display text and pattern; the list ends at the first empty display text.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString text = parts[i];
        if (text.trimmed().isEmpty())
            break;
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';')) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                patterns << (trimmed == "*.*" ? QStringLiteral("*") : trimmed);
        }
        // Only a group at the very end goes, so brackets in the middle of the text survive.
        text.remove(trailingGroup);
        entries << text.trimmed() + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

FileDialogRequest MakeBrowseRequest(BrowseKind kind) {
    const BrowseKindInfo& info = GetBrowseKind(kind);
    FileDialogRequest request;
    request.bOpen = true;
    request.title = info.title;
    request.filter = ToQtFilter(info.filter);
    request.defaultExtension = QString::fromUtf8(info.defaultExt);
    request.initialPath = QString::fromUtf8(info.initialName);
    return request;
}

bool Browse(CDialog* pDlg, BrowseKind kind, UINT nIDTarget) {
    CWnd* pTarget = pDlg ? pDlg->GetDlgItem(nIDTarget) : nullptr;
    QString path;
    FileDialogRequest request = MakeBrowseRequest(kind);
    // The kind's initial name is placed in the picker's folder here, not in MakeBrowseRequest,
    // whose result does not depend on the active document.
    request.initialPath = InPickerFolder(ActivePickerFolder(), request.initialPath);
    // The field is tested first, so no picker opens when there is nowhere to put the path.
    if (!pTarget || !Operator().ChooseFile(request, path))
        return false;
    pTarget->SetWindowText(path.toStdString());
    return true;
}
