/*
 * Works out the text for a link target through a row of early exits: relative paths switched off,
 * document never saved, site-root path. Only a target that passes them all reaches
 * MakeRelativeLink. Each result has its slashes converted if the settings ask for it, except a
 * link to the document itself.
 */
#include "editor/ConvertLinkPath.h"

#include "editor/LinkPath.h"
#include "platform/Profile.h"

namespace {
CString ConvertSlashes(CString text, const LinkSettings& settings) {
    return settings.bUnixSlashes ? ToForwardSlashes(std::move(text)) : text;
}
} // namespace

LinkSettings ReadLinkSettings() {
    return {GetProfileInt(profile::kRelativePath) != 0, GetProfileInt(profile::kUnixSlashesConverting) != 0};
}

ConvertedLink ConvertLinkPath(const CString& strUrl, const CString& strDocPath,
                              const LinkSettings& settings) {
    if (!settings.bRelativePath)
        return {ConvertSlashes(strUrl, settings), FALSE};
    // Comes after the bRelativePath test, so the flag is raised only when a relative path was
    // wanted.
    if (strDocPath.empty())
        return {ConvertSlashes(strUrl, settings), TRUE};
    // "/" is also a web site's root: a path there whose first folder this machine lacks stays as written.
    if (IsSiteRootPath(strUrl, strDocPath))
        return {ConvertSlashes(strUrl, settings), FALSE};

    CString strResult;
    switch (MakeRelativeLink(strUrl, strDocPath, strResult)) {
    case LinkKind::Document:
        return {strResult, FALSE};
    case LinkKind::Relative:
        return {ConvertSlashes(strResult, settings), FALSE};
    case LinkKind::Other:
        break;
    }
    // LinkKind::Other falls back to the target as given; strResult is not used.
    return {ConvertSlashes(strUrl, settings), FALSE};
}
