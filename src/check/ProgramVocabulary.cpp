/*
 * Answers the checker's vocabulary questions from the program's element catalogue. The class holds
 * no data of its own: each call goes to the catalogue's single instance, and Elements builds a
 * fresh list with the void elements marked as having no end tag.
 */
#include "check/ProgramVocabulary.h"

#include "html/ElementCatalogue.h"

namespace {
class CProgramVocabulary : public CVocabulary {
public:
    bool HasElement(html::Standard standard, std::string_view element) const override {
        return html::ElementCatalogue::Get().Has(standard, element);
    }
    bool HasAttribute(html::Standard standard, std::string_view element,
                      std::string_view attribute) const override {
        return html::ElementCatalogue::Get().Has(standard, element, attribute);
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
    // Built on the first call and shared by later callers, so the returned reference stays good
    // until the program ends.
    static const CProgramVocabulary vocabulary;
    return vocabulary;
}
