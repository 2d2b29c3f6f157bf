/*
 * Compares a link target with the document's path purely as text and rewrites it relative to the
 * document's folder. The document's path alone picks the style, and with it the root length,
 * separator and case rule used for both paths. Both are cut into folders and a last part, the
 * leading folders they share are dropped, and the rest is joined again. Only the site root test
 * reaches the disk.
 */
#include "editor/LinkPath.h"

#include "platform/FileIO.h"

#include <algorithm>
#include <vector>

namespace {

// Changes ASCII letters only; other bytes stay as they are, so accented letters still compare by
// case.
CString Upper(CString text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Splits below the root at every separator: the folders, then the last part (empty after a final separator).
std::vector<CString> Split(const CString& rest, char separator) {
    // Starting with one empty part keeps back() valid and the result non-empty, which the size() -
    // 1 in MakeRelativeLink relies on.
    std::vector<CString> parts(1);
    for (char c : rest) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

struct Rules {
    size_t rootLength;
    char separator;
    bool ignoreCase;
};

Rules RulesOf(PathStyle style) {
    return style == PathStyle::Windows ? Rules{3, '\\', true} : Rules{1, '/', false};
}

bool SameName(const CString& a, const CString& b, bool ignoreCase) {
    return ignoreCase ? Upper(a) == Upper(b) : a == b;
}

// Whether url is an absolute path on the document's root.
bool IsOnDocumentRoot(const CString& url, const CString& doc, PathStyle style) {
    if (style == PathStyle::Posix)
        return !url.empty() && url[0] == '/' && !doc.empty() && doc[0] == '/';
    if (doc.size() < 3 || url.size() < 3)
        return false;
    if (url[1] != ':' && url[2] != '\\')
        return false;
    return Upper(url.substr(0, 3)) == Upper(doc.substr(0, 3));
}

} // namespace

PathStyle PathStyleOf(const CString& strDocPath) {
    return strDocPath.size() >= 2 && strDocPath[1] == ':' ? PathStyle::Windows : PathStyle::Posix;
}

LinkKind MakeRelativeLink(const CString& strUrl, const CString& strDocPath, CString& strResult) {
    const PathStyle style = PathStyleOf(strDocPath);
    const Rules rules = RulesOf(style);
    if (SameName(strUrl, strDocPath, rules.ignoreCase)) {
        strResult = strDocPath.substr(strDocPath.find_last_of(rules.separator) + 1);
        return LinkKind::Document;
    }
    // On this return strResult keeps whatever the caller had in it.
    if (!IsOnDocumentRoot(strUrl, strDocPath, style))
        return LinkKind::Other;

    const std::vector<CString> url = Split(strUrl.substr(rules.rootLength), rules.separator);
    const std::vector<CString> doc = Split(strDocPath.substr(rules.rootLength), rules.separator);
    const size_t urlFolders = url.size() - 1;
    const size_t docFolders = doc.size() - 1;
    size_t shared = 0;
    // The last parts are left out of the comparison, so a file name is never matched as a folder.
    while (shared < urlFolders && shared < docFolders && SameName(url[shared], doc[shared], rules.ignoreCase))
        ++shared;

    CString result;
    // One step up for each document folder not shared: /a/b/x.html seen from /a/c/d.html shares
    // "a", climbs once out of "c" and gives ../b/x.html.
    for (size_t i = shared; i < docFolders; ++i)
        result += CString("..") + rules.separator;
    for (size_t i = shared; i < urlFolders; ++i)
        result += url[i] + rules.separator;
    result += url.back();
    strResult = result;
    return LinkKind::Relative;
}

bool IsSiteRootPath(const CString& strUrl, const CString& strDocPath) {
    // The disk is asked last, only once the cheaper text tests have passed.
    return PathStyleOf(strDocPath) == PathStyle::Posix && !strUrl.empty() && strUrl[0] == '/' &&
           !FirstFolderExists(strUrl);
}

CString ToForwardSlashes(CString text) {
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}
