#pragma once
// What a checker needs to know of the elements of the four standards the program's menus follow: the
// element catalogue answers it. Names are upper case.
#include "html/Standards.h"

#include <string>
#include <string_view>
#include <vector>

class CVocabulary {
public:
    virtual ~CVocabulary() = default;
    // Whether a page of the standard may use the element, and the attribute on it.
    virtual bool HasElement(html::Standard standard, std::string_view element) const = 0;
    virtual bool HasAttribute(html::Standard standard, std::string_view element,
                              std::string_view attribute) const = 0;
    struct Element {
        std::string name;
        bool bEmpty = false; // has no end tag
    };
    // Every element of the four standards.
    virtual std::vector<Element> Elements() const = 0;
};
