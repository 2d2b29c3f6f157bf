#include "dialogs/Browse.h"

#include "platform/Dialog.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr const char* kLinkTitle = "Please specify the file you wish to link to";
} // namespace

const BrowseKindInfo& GetBrowseKind(BrowseKind kind) {
    static const BrowseKindInfo kinds[] = {
        {"All HTML files (*.htm; *.h3m; *.html)|*.htm; *.h3m; *.html|HTM files (*.htm)|*.htm|"
         "HTML files (*.html)|*.html|All files (*.*)|*.*||",
         kLinkTitle, "", ""},
        {"JPEG files (*.jpg)|*.jpg|GIF files (*.gif)|*.gif|All files (*.*)|*.*||", kLinkTitle, "", ""},
        {"All HTML files (*.htm; *.h3m; *.html)|*.htm; *.h3m; *.html|HTM files (*.htm)|*.htm|"
         "HTML files (*.html)|*.html|JPEG files (*.jpg)|*.jpg|GIF files (*.gif)|*.gif|All files (*.*)|*.*||",
         kLinkTitle, "", ""},
        {"Image Map files (*.imp)|*.imp|All files (*.*)|*.*||", kLinkTitle, "", ""},
        {"Wave files (*.wav)|*.wav|Sun AU files (*.au)|*.au|MIDI files (*.mid)|*.mid|All files (*.*)|*.*||",
         kLinkTitle, "", ""},
        {"AVI files (*.avi)|*.avi|All files (*.*)|*.*||", kLinkTitle, "", ""},
        {"Program files (*.exe; *.com) | *.exe; *.com||", "Please specify your browser executable", "exe",
         "*.exe"},
    };
    return kinds[static_cast<int>(kind)];
}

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
        text.remove(trailingGroup);
        entries << text.trimmed() + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

FileDialogRequest MakeBrowseRequest(BrowseKind kind) {
    const BrowseKindInfo& info = GetBrowseKind(kind);
    FileDialogRequest request;
    request.bOpen = true;
    request.title = QString::fromUtf8(info.title);
    request.filter = ToQtFilter(info.filter);
    request.defaultExtension = QString::fromUtf8(info.defaultExt);
    request.initialPath = QString::fromUtf8(info.initialName);
    return request;
}

bool Browse(CDialog* pDlg, BrowseKind kind, UINT nIDTarget) {
    CWnd* pTarget = pDlg ? pDlg->GetDlgItem(nIDTarget) : nullptr;
    QString path;
    if (!pTarget || !Operator().ChooseFile(MakeBrowseRequest(kind), path))
        return false;
    pTarget->SetWindowText(path.toStdString());
    return true;
}
