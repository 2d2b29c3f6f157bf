#include "check/ProgramVocabulary.h"

namespace {
class CProgramVocabulary : public CVocabulary {
public:
    bool HasElement(Standard, std::string_view) const override { return true; }
    bool HasAttribute(Standard, std::string_view, std::string_view) const override { return true; }
    std::vector<Element> Elements() const override { return {}; }
};
} // namespace

const CVocabulary& ProgramVocabulary() {
    static const CProgramVocabulary vocabulary;
    return vocabulary;
}
