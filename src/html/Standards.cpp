#include "html/Standards.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace html {

namespace {
constexpr std::array<DocTypeLine, 4> kDocTypes{{
    {Standard::Html2, "HTML 2.0", "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\r\n"},
    {Standard::Html3, "HTML 3.0", "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 3.0//EN\">\r\n"},
    {Standard::Netscape, "Netscape", "<!DOCTYPE html PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">\r\n"},
    {Standard::Microsoft, "Microsoft", "<!DOCTYPE html PUBLIC \"-//Microsoft Corp.//DTD HTML//EN\">\r\n"},
}};

// Comments, blanks and an XML declaration may come before the DOCTYPE; no more than this is read.
constexpr int kDocTypeReach = 4096;

// The declaration's words with runs of blanks made one and letters in upper case, so that a line typed
// by hand matches the dialog's.
std::string Normalised(std::string_view text) {
    std::string words;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
            continue;
        }
        words += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}
// The quoted public identifier of a dialog's line, normalised ("\"-//IETF//DTD HTML 2.0//EN\""): a
// declaration that adds a system identifier (its URL) still names the same standard.
std::string PublicIdentifier(const DocTypeLine& line) {
    const std::string_view own(line.pszLine);
    const std::size_t nQuote = own.find('"');
    return Normalised(own.substr(nQuote, own.find('"', nQuote + 1) - nQuote + 1));
}
} // namespace

std::string_view StandardName(Standard standard) {
    if (standard == Standard::Html5)
        return "HTML 5";
    return kDocTypes[static_cast<size_t>(standard)].pszName;
}

std::span<const DocTypeLine> DocTypeLines() {
    return kDocTypes;
}

std::optional<DocTypeDeclaration> FindDocType(const TagText& text) {
    const TagReader reader(text);
    const int nReach = std::min(text.Length(), kDocTypeReach);
    int pos = 0;
    while (std::optional<Tag> tag = reader.NextTag(pos, nReach)) {
        pos = tag->nEnd;
        if (tag->kind == TagKind::Comment ||
            (tag->kind == TagKind::Declaration && tag->Element() != "DOCTYPE"))
            continue;
        if (tag->kind != TagKind::Declaration)
            return std::nullopt;
        DocTypeDeclaration found{tag->nStart, std::nullopt};
        const std::string declaration = Normalised(text.Range(tag->nStart, tag->nEnd));
        if (declaration == "<!DOCTYPE HTML>")
            found.standard = Standard::Html5;
        for (const DocTypeLine& line : kDocTypes)
            if (declaration.find(PublicIdentifier(line)) != std::string::npos)
                found.standard = line.standard;
        return found;
    }
    return std::nullopt;
}

std::optional<Standard> DocumentStandard(const TagText& text) {
    const std::optional<DocTypeDeclaration> declaration = FindDocType(text);
    return declaration ? declaration->standard : std::nullopt;
}

} // namespace html
