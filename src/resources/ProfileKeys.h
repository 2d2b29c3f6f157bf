#pragma once
// Every setting the program keeps in the profile: section, key, default and, for a number, the range it
// is held to, a row for each reader (the readers are named above their rows). Each reader passes its own
// default; where two readers of a key want two, their rows stand together: "Unix Slashes" counts as off
// for the link conversion until the Preferences have been saved once, while the Preferences dialog shows
// it ticked while it is missing. platform/Profile.h reads a row with its default, holds the value to the
// row's range (so that no profile makes a loop run for long or a font take megabytes), and writes it.
#include <climits>

struct ProfileIntKey {
    const char* pszSection;
    const char* pszKey;
    int nDefault;
    int nMin = INT_MIN;
    int nMax = INT_MAX;
};

struct ProfileStringKey {
    const char* pszSection;
    const char* pszKey;
    const char* pszDefault;
};

namespace profile {
// clang-format off
//                                                        section        key               default  range
// The link conversion (editor/ConvertLinkPath) and Preferences (app/Preferences).
inline constexpr ProfileIntKey    kRelativePath          {"Editing",     "RelativePath",   1};
// The link conversion...
inline constexpr ProfileIntKey    kUnixSlashesConverting {"Editing",     "Unix Slashes",   0};
// ...and Preferences, which shows the box ticked while the key is missing.
inline constexpr ProfileIntKey    kUnixSlashesShown      {"Editing",     "Unix Slashes",   1};
// The URL history (dialogs/UrlHistory), off below 1...
inline constexpr ProfileIntKey    kUrlNumber             {"Editing",     "URLNumber",      10,      0, 100};
// ...and Preferences, which takes 1 to 100.
inline constexpr ProfileIntKey    kUrlNumberShown        {"Editing",     "URLNumber",      10,      1, 100};
// Browser Test (app/VelmarkDoc) and Preferences.
inline constexpr ProfileStringKey kBrowser               {"Misc",        "Browser",        ""};
// The line end of a document without one yet (platform/EditView: Enter, a paste, the tag commands),
// "CRLF" or "LF"; and whether File New asks for the standard tags (editor/VelmarkView). Both set in
// Preferences.
inline constexpr ProfileStringKey kLineEnd               {"Settings",    "LineEnd",        "LF"};
inline constexpr const char*      kCrLfSetting           = "CRLF";
inline constexpr ProfileIntKey    kStandardTags          {"Settings",    "StandardTags",   1};
// Help while typing (editor/TagTyping) and Preferences: the lists of names, the end tag after "</",
// the end tag behind the caret after a start tag's '>'.
inline constexpr ProfileIntKey    kCompletion            {"Settings",    "Completion",     1};
inline constexpr ProfileIntKey    kCloseEndTag           {"Settings",    "CloseEndTag",    1};
inline constexpr ProfileIntKey    kInsertEndTag          {"Settings",    "InsertEndTag",   0};
// The views' display settings (editor/DisplaySettings*) and the tab-stops dialog, which takes 1 to 100
// characters of 4 dialog units. A font height of 0 means no font was chosen; one larger than 500 pixels
// (either sign) would make each glyph a picture of megabytes.
inline constexpr ProfileIntKey    kWordWrap              {"Settings",    "WordWrap",       0};
inline constexpr ProfileIntKey    kTabStops              {"Settings",    "TabStops",       20,      4, 400};
inline constexpr ProfileIntKey    kSyntaxColouring       {"Settings",    "SyntaxColouring", 1};
inline constexpr ProfileIntKey    kLineNumbers           {"Settings",    "LineNumbers",    1};
// The fold margin and Fold All / Unfold All (editor/DisplaySettingsView), set in Preferences.
inline constexpr ProfileIntKey    kFolding               {"Settings",    "Folding",        1};
// Check Document: the folder a link path beginning with "/" starts from (empty: this machine's root).
inline constexpr ProfileStringKey kSiteRoot              {"Settings",    "SiteRoot",       ""};
inline constexpr ProfileIntKey    kFontHeight            {"Font",        "Height",         0,       -500, 500};
inline constexpr ProfileIntKey    kFontWeight            {"Font",        "Weight",         0,       0, 1000};
inline constexpr ProfileIntKey    kFontItalic            {"Font",        "Italic",         0};
inline constexpr ProfileIntKey    kFontUnderline         {"Font",        "Underline",      0};
inline constexpr ProfileIntKey    kFontPitchAndFamily    {"Font",        "PitchAndFamily", 0};
inline constexpr ProfileStringKey kFontFaceName          {"Font",        "FaceName",       "System"};
// The main frame's placement (app/MDIRememberFrame, app/WindowPlacement).
inline constexpr ProfileStringKey kWindowRect            {"Window size", "Rect",           ""};
inline constexpr ProfileIntKey    kWindowIconized        {"Window size", "iconized",       0};
inline constexpr ProfileIntKey    kWindowMaximized       {"Window size", "maximized",      0};
// What the preview may do (app/PreviewPane) and Preferences: local files only, no scripts.
inline constexpr ProfileIntKey    kPreviewNetwork        {"Preview",     "AllowNetwork",   0};
inline constexpr ProfileIntKey    kPreviewScripts        {"Preview",     "AllowScripts",   0};
// The framework's state of the bars (platform/MDIFrameWnd).
inline constexpr ProfileStringKey kBarLayout             {"Bar State",   "Layout",         ""};
inline constexpr ProfileIntKey    kBarStatusBar          {"Bar State",   "StatusBar",      1};
// clang-format on

// Sections of numbered keys, each empty by default: the URL history ("0", "1", ...) and the framework's
// recent-file list ("File1", "File2", ...; platform/RecentFileList).
inline constexpr const char* kUrlSection = "URLs";
inline constexpr const char* kRecentFileSection = "Recent File List";
// The user's own keys (platform/KeyBindings): a key per command number whose keys differ from the
// accelerator table's.
inline constexpr const char* kShortcutsSection = "Shortcuts";
} // namespace profile
