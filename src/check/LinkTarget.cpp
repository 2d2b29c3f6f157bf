/*
 * Works out which local file or page anchor a link attribute points at. ResolveLink trims the url,
 * sorts it by how it begins, cuts off query and fragment, decodes the percent escapes and joins
 * what is left to a folder of the LinkBase. Whatever is out of reach comes back as a default
 * LinkTarget, whose kind is None.
 */
#include "check/LinkTarget.h"

#include "platform/FileIO.h"

#include <cctype>
#include <filesystem>

namespace {
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// "http:", "mailto:", "file:" ...: a scheme is letters, digits, "+", "-" and "." after a letter.
std::string_view Scheme(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url.front())))
        return {};
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':')
            return url.substr(0, i);
        // A "/" or "?" met before the colon ends the search, so "a/b:c" counts as a relative path.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return {};
}

bool IsFileScheme(std::string_view scheme) {
    static constexpr std::string_view kFile = "file";
    if (scheme.size() != kFile.size())
        return false;
    for (std::size_t i = 0; i < kFile.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(scheme[i])) != kFile[i])
            return false;
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a cut-off "%4" stays as written, as does "%zz";
        // "%20" becomes 2 * 16 + 0 = 32, a space.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Normalises the path as text: "/site/a/../b.gif" becomes "/site/b.gif".
LinkTarget FileTarget(std::string path) {
    return {LinkTarget::Kind::File, std::filesystem::path(path).lexically_normal().string()};
}
} // namespace

LinkTarget ResolveLink(std::string_view url, const LinkBase& base) {
    url = Trimmed(url);
    if (url.empty())
        return {};
    if (url.front() == '#')
        return url.size() > 1 ? LinkTarget{LinkTarget::Kind::Anchor, std::string(url.substr(1))}
                              : LinkTarget{};
    const std::string_view scheme = Scheme(url);
    bool bFileUrl = false;
    if (!scheme.empty()) {
        if (!IsFileScheme(scheme))
            return {}; // another site, mail, a script
        url.remove_prefix(5);
        if (url.substr(0, 2) == "//")
            url.remove_prefix(2);
        if (url.empty() || url.front() != '/')
            return {}; // a file on another host
        bFileUrl = true;
    } else if (url.substr(0, 2) == "//") {
        return {}; // another site, the page's own scheme
    }
    // The query and the fragment are not part of the file's name.
    url = url.substr(0, url.find_first_of("?#"));
    // A url such as "?x=1" has nothing left here, and path.front() below needs at least one
    // character.
    if (url.empty())
        return {};
    // Decoding follows the cut, so an escaped "%23" or "%3F" stays in the file's name instead of
    // starting a fragment or query.
    std::string path = PercentDecoded(url);
    if (path.front() == '/') {
        if (bFileUrl || (base.siteRoot.empty() && FirstFolderExists(path)))
            return FileTarget(path);
        if (base.siteRoot.empty())
            return {};
        return FileTarget(base.siteRoot + path);
    }
    if (base.folder.empty())
        return {};
    return FileTarget(base.folder + "/" + path);
}
