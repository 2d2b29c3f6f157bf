#pragma once
// What a link attribute of a page names on this machine: an anchor of the page itself, a local file, or
// something out of reach of a check (another site, mail, a script, a page never saved).
#include <string>
#include <string_view>

struct LinkTarget {
    enum class Kind { None, Anchor, File };
    Kind kind = Kind::None;
    std::string text; // the anchor's name, or the file's absolute path
};

struct LinkBase {
    std::string folder;   // the document's folder; empty for a document never saved
    std::string siteRoot; // the folder a path beginning with "/" starts from; empty: this machine's root
};

// url as the attribute holds it. A path beginning with "/" without a site root is a local path only
// when its first folder exists here; otherwise it is a site-root URL and is not checked.
LinkTarget ResolveLink(std::string_view url, const LinkBase& base);
