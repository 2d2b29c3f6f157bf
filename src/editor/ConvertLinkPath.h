#pragma once
// Link conversion: the text to write for a link target the user gave, as a function of the document's
// path and the two link settings. It records nothing and shows nothing; the attribute writers
// (editor/AttributeFragments.h) record the URL history and show the unsaved-document message.
#include "platform/CString.h"

// "Editing" / "RelativePath" and "Unix Slashes".
struct LinkSettings {
    BOOL bRelativePath = TRUE;
    BOOL bUnixSlashes = FALSE;
};

// The settings as the profile has them, with the conversion's defaults (RelativePath 1, Unix Slashes 0:
// off until the Preferences have been saved once).
LinkSettings ReadLinkSettings();

struct ConvertedLink {
    CString strText;
    // A relative path was asked for but the document has no path yet: the target stays absolute (apart
    // from the slashes), and the user is to be told.
    BOOL bUnsavedDocument = FALSE;
};

// With bRelativePath, a local absolute path on the document's root made relative to the document's
// folder, unless it is a site-root path whose first folder is not on this machine (MakeRelativeLink,
// IsSiteRootPath; the document itself gives its file name, kept as it is); with bUnixSlashes,
// every backslash of any other result turned into "/". strDocPath is empty for a document never saved.
ConvertedLink ConvertLinkPath(const CString& strUrl, const CString& strDocPath, const LinkSettings& settings);
