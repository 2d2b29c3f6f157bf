#pragma once
// Turning a local absolute link target into a path relative to the document's folder.
#include "platform/CString.h"

enum class PathStyle {
    Windows, // drive roots such as C:\, backslashes, names compared ignoring case
    Posix,   // the root "/", forward slashes, names compared exactly as the file system does
};

// The style of a document path: Windows when it begins with a drive letter and a colon.
PathStyle PathStyleOf(const CString& strDocPath);

enum class LinkKind {
    Other,    // not a local path on the document's root: a web address, a relative path, another drive
    Document, // the document itself
    Relative, // made relative to the document's folder
};

// Classifies strUrl against the document at strDocPath; strResult receives, for LinkKind::Relative, the
// path relative to the document's folder, for LinkKind::Document the document's file name. Paths are taken as
// written: nothing is looked up on disk (IsSiteRootPath does that, before).
LinkKind MakeRelativeLink(const CString& strUrl, const CString& strDocPath, CString& strResult);

// Whether strUrl, a path from the root "/" beside a document with a path of that style, is a web site's
// root rather than this machine's: its first folder does not exist here (FirstFolderExists; a site's
// /cgi-bin/join.pl). Looks at the disk; a path chosen with Browse exists, and so is never one.
bool IsSiteRootPath(const CString& strUrl, const CString& strDocPath);

// Every backslash of text turned into "/".
CString ToForwardSlashes(CString text);
