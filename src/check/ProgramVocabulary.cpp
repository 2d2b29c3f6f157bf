#include "check/ProgramVocabulary.h"

#include "html/ElementCatalogue.h"

namespace {
// The catalogue's name of a declared standard; a page of no standard or another one is taken as HTML 5,
// which has every element the program builds.
html::Standard CatalogueStandard(Standard standard) {
    switch (standard) {
    case Standard::Html20:
        return html::Standard::Html2;
    case Standard::Html30:
        return html::Standard::Html3;
    case Standard::Netscape:
        return html::Standard::Netscape;
    case Standard::Microsoft:
        return html::Standard::Microsoft;
    default:
        return html::Standard::Html5;
    }
}

class CProgramVocabulary : public CVocabulary {
public:
    bool HasElement(Standard standard, std::string_view element) const override {
        return html::ElementCatalogue::Get().Has(CatalogueStandard(standard), element);
    }
    bool HasAttribute(Standard standard, std::string_view element,
                      std::string_view attribute) const override {
        return html::ElementCatalogue::Get().Has(CatalogueStandard(standard), element, attribute);
    }
    std::vector<Element> Elements() const override {
        std::vector<Element> elements;
        for (const auto& [name, element] : html::ElementCatalogue::Get().Elements())
            elements.push_back({name, html::IsVoidElement(name)});
        return elements;
    }
};
} // namespace

const CVocabulary& ProgramVocabulary() {
    static const CProgramVocabulary vocabulary;
    return vocabulary;
}
