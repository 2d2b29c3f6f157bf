#pragma once
// The standards the program's tags come from, the DOCTYPE line each one has at the top of a document,
// and the standard a document names by its DOCTYPE line.
#include "html/TagReader.h"

#include <optional>
#include <span>
#include <string_view>

namespace html {

enum class Standard {
    Html2,
    Html3,
    Netscape,
    Microsoft,
    Html5 // named by a document only: no menu of the program builds for it
};

// The name the document-type dialog lists ("HTML 2.0", ...); "HTML 5" for the last.
std::string_view StandardName(Standard standard);

struct DocTypeLine {
    Standard standard;
    const char* pszName; // as the document-type dialog lists it
    const char* pszLine; // the line it puts at the top of the document
};

// The four lines of the document-type dialog, in its order.
std::span<const DocTypeLine> DocTypeLines();

// The document's DOCTYPE declaration, when one comes before its first element (only the start of the
// text is read): where it starts, and the standard it names, the dialog's four (by their public
// identifiers, whatever follows them) or HTML 5's "<!DOCTYPE html>" in any case; no standard for the
// declaration of another.
struct DocTypeDeclaration {
    int nStart = 0;
    std::optional<Standard> standard;
};
std::optional<DocTypeDeclaration> FindDocType(const TagText& text);

// The standard the document's DOCTYPE declaration names; nothing for a document without one or with
// another.
std::optional<Standard> DocumentStandard(const TagText& text);

} // namespace html
