#pragma once
// The element catalogue: for each element the program builds, the commands that build it, each with its
// dialog, the standard of the menu it sits in, and the attributes it writes. It is made from the data
// the menus and commands use: the menus (menus.json: a command's standard is its menu's, HTML 3.0 where
// the label or a submenu says "HTML3"), the fixed tags (fixedtags.json: element and attributes read from
// the opening text), the command pages (help/commands.json: the dialog a command opens), the dialogs'
// field rows (the attributes a dialog command writes, given by the builders through the row source) and
// elements.json (the element each dialog command writes, the attributes of those whose builders leave
// rows out, the element its HTML 2 layout writes where that has another name, and the elements it
// writes on lines of their own with it; all held to the builders by a test).
#include "html/Standards.h"
#include "platform/CString.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace html {

// One command that builds an element.
struct ElementBuilder {
    UINT nCommand = 0;
    UINT nDialog = 0; // 0 for a fixed tag, which asks nothing
    Standard standard = Standard::Html2;
    std::vector<std::string> attributes; // upper case, in the order the builder writes them
    // Those the dialog writes in its HTML 3 layout only: HTML 3.0's, whatever menu the command is in.
    std::vector<std::string> html3Attributes;
    bool bWritesEndTag = true; // false where the builder leaves the end tag out (TH)
    // For an element the builder writes on a line of its own with another (a table's CAPTION, a list's
    // LH): that other element, whose dialog and command these are.
    std::string partOf;
};

// An attribute a dialog's field row writes; bHtml3 where the row's control lies in the HTML 3 area.
struct RowAttribute {
    std::string name; // upper case
    bool bHtml3 = false;
};

struct CatalogueElement {
    std::string name; // upper case
    std::vector<ElementBuilder> builders;
};

class ElementCatalogue {
public:
    // The program's catalogue, made from the resource data once.
    static const ElementCatalogue& Get();
    // Where the catalogue learns what a dialog command's field rows write (the builders, which register
    // it when the program starts); empty for a command whose list is in the data.
    using RowAttributeSource = std::vector<RowAttribute> (*)(UINT nCommand);
    static void SetRowAttributeSource(RowAttributeSource pfnSource);
    static RowAttributeSource GetRowAttributeSource();

    // Nothing for an element no command builds. The name in any case.
    const CatalogueElement* Find(std::string_view element) const;
    // The commands with a dialog that build the element, in menu order (not those that write it as a line
    // of another element).
    std::vector<const ElementBuilder*> DialogBuilders(std::string_view element) const;
    // The command whose dialog edits a tag of the element with these attributes (upper case): one whose
    // dialog writes every one of them, else one that writes the most; of several, the one of the
    // standard the document names, else the plainest (the lowest standard, then menu order). Only the
    // commands usable takes are chosen from (all without it). holds says whether a command's dialog
    // holds the attribute of that index in the form it was written (a value on a flag it does not); an
    // attribute it does not hold is not covered. Nothing when no dialog builds the element.
    const ElementBuilder*
    ChooseDialog(std::string_view element, const std::vector<std::string>& attributes,
                 std::optional<Standard> document, bool (*usable)(UINT nCommand) = nullptr,
                 const std::function<bool(UINT nCommand, size_t nAttribute)>& holds = nullptr) const;
    // Whether standard has the element, and the attribute on it: some command of that standard's menus
    // builds it (HTML 3.0 includes HTML 2.0; each extension includes HTML 2.0), an HTML 3 layout counting
    // as HTML 3.0's. HTML 5 is taken to have all of them.
    bool Has(Standard standard, std::string_view element) const;
    bool Has(Standard standard, std::string_view element, std::string_view attribute) const;

    const std::map<std::string, CatalogueElement>& Elements() const { return m_elements; }

private:
    ElementCatalogue();
    void Add(std::string element, ElementBuilder builder);
    std::map<std::string, CatalogueElement> m_elements;
};

} // namespace html
