/*
 * Runs the Preferences dialog as one round trip: OnPreferences copies the profile's values into
 * the members of a CPreferencesDlg, shows it, and after OK writes the members back. DoDataExchange
 * ties the members to their controls, so between the two halves the dialog object is the only
 * holder of the values. A smaller history size also trims the stored history in that same pass.
 */
#include "app/Preferences.h"

#include "dialogs/Browse.h"
#include "dialogs/UrlHistory.h"
#include "platform/DataExchange.h"
#include "platform/Profile.h"

#include "resources/ids/Shell.h"

using namespace IDD_PREFERENCES;

CPreferencesDlg::CPreferencesDlg(CWnd* pParentWnd) : CDialog(IDD_PREFERENCES::ID, pParentWnd) {
    // Browse is handed the IDC_BROWSER control, not m_strBrowser: the member follows at the next
    // data exchange.
    OnCommand(IDC_BROWSE_BROWSER, [this] { Browse(this, BrowseKind::Program, IDC_BROWSER); });
}

void CPreferencesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_BROWSER, m_strBrowser);
    DDX_Check(pDX, IDC_RELATIVE_PATH, m_bRelativePath);
    DDX_Text(pDX, IDC_URL_NUMBER, m_nUrlNumber);
    // The range check has to follow the exchange of the same field: on the way out of the dialog
    // m_nUrlNumber holds the typed number only from the line before.
    DDV_MinMaxInt(pDX, m_nUrlNumber, profile::kUrlNumberShown.nMin, profile::kUrlNumberShown.nMax);
    DDX_Check(pDX, IDC_UNIX_SLASHES, m_bUnixSlashes);
    DDX_Text(pDX, IDC_SITE_ROOT, m_strSiteRoot);
    // Names the first radio button of the group; the member is the index of the chosen one in it,
    // 0 for LF and 1 for CR LF.
    DDX_Radio(pDX, IDC_LINE_END_LF, m_nLineEnd);
    DDX_Check(pDX, IDC_STANDARD_TAGS, m_bStandardTags);
    DDX_Check(pDX, IDC_FOLDING, m_bFolding);
    DDX_Check(pDX, IDC_COMPLETION, m_bCompletion);
    DDX_Check(pDX, IDC_CLOSE_END_TAG, m_bCloseEndTag);
    DDX_Check(pDX, IDC_INSERT_END_TAG, m_bInsertEndTag);
    DDX_Check(pDX, IDC_PREVIEW_NETWORK, m_bPreviewNetwork);
    DDX_Check(pDX, IDC_PREVIEW_SCRIPTS, m_bPreviewScripts);
}

void OnPreferences() {
    CPreferencesDlg dlg;
    dlg.m_strBrowser = GetProfileString(profile::kBrowser);
    dlg.m_bRelativePath = GetProfileInt(profile::kRelativePath);
    // Shown ticked when the key is missing; OK then writes what was shown.
    dlg.m_bUnixSlashes = GetProfileInt(profile::kUnixSlashesShown);
    // Held to the sizes the dialog takes, and so to a short history trim.
    dlg.m_nUrlNumber = GetProfileInt(profile::kUrlNumberShown);
    dlg.m_strSiteRoot = GetProfileString(profile::kSiteRoot);
    // Kept aside because the dialog overwrites m_nUrlNumber, and the trim at the end needs both
    // sizes.
    const int nOldUrlNumber = dlg.m_nUrlNumber;
    // Anything but "CRLF" counts as the default LF, as the views read it.
    dlg.m_nLineEnd = GetProfileString(profile::kLineEnd) == profile::kCrLfSetting ? 1 : 0;
    // Anything but 0 counts as on. A stored 5 becomes 1 here, the one value that the writes below
    // take as ticked.
    dlg.m_bStandardTags = GetProfileInt(profile::kStandardTags) != 0 ? 1 : 0;
    dlg.m_bFolding = GetProfileInt(profile::kFolding) != 0 ? 1 : 0;
    dlg.m_bCompletion = GetProfileInt(profile::kCompletion) != 0 ? 1 : 0;
    dlg.m_bCloseEndTag = GetProfileInt(profile::kCloseEndTag) != 0 ? 1 : 0;
    dlg.m_bInsertEndTag = GetProfileInt(profile::kInsertEndTag) != 0 ? 1 : 0;
    dlg.m_bPreviewNetwork = GetProfileInt(profile::kPreviewNetwork);
    dlg.m_bPreviewScripts = GetProfileInt(profile::kPreviewScripts);
    // Cancel leaves before the profile update is begun, so nothing is written.
    if (dlg.DoModal() != IDOK)
        return;

    // Every value, and the history trim, in one rewrite of the profile.
    CProfileUpdate update;
    WriteProfileString(profile::kBrowser, dlg.m_strBrowser);
    WriteProfileInt(profile::kRelativePath, dlg.m_bRelativePath == 1 ? 1 : 0);
    WriteProfileInt(profile::kUrlNumberShown, dlg.m_nUrlNumber);
    WriteProfileInt(profile::kUnixSlashesShown, dlg.m_bUnixSlashes == 1 ? 1 : 0);
    WriteProfileString(profile::kSiteRoot, dlg.m_strSiteRoot);
    WriteProfileString(profile::kLineEnd, dlg.m_nLineEnd == 1 ? profile::kCrLfSetting : "LF");
    WriteProfileInt(profile::kStandardTags, dlg.m_bStandardTags == 1 ? 1 : 0);
    WriteProfileInt(profile::kFolding, dlg.m_bFolding == 1 ? 1 : 0);
    WriteProfileInt(profile::kCompletion, dlg.m_bCompletion == 1 ? 1 : 0);
    WriteProfileInt(profile::kCloseEndTag, dlg.m_bCloseEndTag == 1 ? 1 : 0);
    WriteProfileInt(profile::kInsertEndTag, dlg.m_bInsertEndTag == 1 ? 1 : 0);
    WriteProfileInt(profile::kPreviewNetwork, dlg.m_bPreviewNetwork == 1 ? 1 : 0);
    WriteProfileInt(profile::kPreviewScripts, dlg.m_bPreviewScripts == 1 ? 1 : 0);
    // Only a smaller size drops entries: going from 10 to 4 calls TrimUrlHistory(10, 4), while 4
    // to 10 or no change leaves the history alone. It stays inside the scope of update, so it
    // belongs to the same rewrite.
    if (dlg.m_nUrlNumber < nOldUrlNumber)
        TrimUrlHistory(nOldUrlNumber, dlg.m_nUrlNumber);
}
