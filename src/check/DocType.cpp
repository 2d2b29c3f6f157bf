/*
 * Finds out which standard a page declares. DeclaredStandard skips what may come before the
 * document type line, cuts the line out from its "<!DOCTYPE" to its '>' and passes it to
 * StandardOf, which searches it for known identifiers and then tests for the bare HTML 5 form.
 * Letter case in the page is ignored throughout.
 */
#include "check/DocType.h"

#include <algorithm>
#include <cctype>

namespace {
// A document type line is looked for only this far into the text: it comes first.
constexpr std::size_t kDocTypeReach = 64 * 1024;

// Only the text is folded to upper case, so the prefix must be given in upper case. The size test
// keeps std::equal from reading past a shorter text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::toupper(static_cast<unsigned char>(t)) == p; });
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           }) != text.end();
}

// The line must begin with the nine characters of "<!DOCTYPE" and end with '>', because both are
// cut off unchecked below. For "<!DOCTYPE html>" the first cut leaves " html>", the second "
// html", and trimming leaves the four characters that mean HTML 5.
Standard StandardOf(std::string_view line) {
    struct Known {
        std::string_view identifier; // upper case
        Standard standard;
    };
    static constexpr Known kKnown[] = {
        {"-//IETF//DTD HTML 2.0", Standard::Html20},
        {"-//IETF//DTD HTML 3.0", Standard::Html30},
        {"-//NETSCAPE COMM. CORP.//DTD HTML", Standard::Netscape},
        {"-//MICROSOFT CORP.//DTD HTML", Standard::Microsoft},
    };
    for (const Known& known : kKnown)
        if (ContainsNoCase(line, known.identifier))
            return known.standard;
    // "<!DOCTYPE html>" with nothing more (blanks allowed) is HTML 5's.
    std::string_view rest = line.substr(9);
    rest.remove_suffix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
    return StartsWithNoCase(rest, "HTML") && rest.size() == 4 ? Standard::Html5 : Standard::Other;
}
} // namespace

Standard DeclaredStandard(std::string_view text, int* pOffset) {
    text = text.substr(0, std::min(text.size(), kDocTypeReach));
    std::size_t i = 0;
    // A UTF-8 byte order mark, blanks and comments may come first.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        i = 3;
    for (;;) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
            ++i;
        // i never passes the end of the text, so substr gives an empty view there instead of
        // throwing. For "<!-- a -->" at 0 the end is found at 7 and the scan goes on at 10.
        if (text.substr(i, 4) == "<!--") {
            const std::size_t end = text.find("-->", i + 4);
            if (end == std::string_view::npos)
                return Standard::None;
            i = end + 3;
            continue;
        }
        break;
    }
    if (!StartsWithNoCase(text.substr(i), "<!DOCTYPE"))
        return Standard::None;
    const std::size_t end = text.find('>', i);
    if (end == std::string_view::npos)
        return Standard::None;
    // Written only once a complete line is found; on every None the caller's value is left alone.
    if (pOffset)
        *pOffset = static_cast<int>(i);
    return StandardOf(text.substr(i, end + 1 - i));
}

const char* StandardName(Standard standard) {
    switch (standard) {
    case Standard::Html20:
        return "HTML 2.0";
    case Standard::Html30:
        return "HTML 3.0";
    case Standard::Netscape:
        return "Netscape";
    case Standard::Microsoft:
        return "Microsoft";
    case Standard::Html5:
        return "HTML 5";
    case Standard::None:
    case Standard::Other:
        break;
    }
    return "";
}
