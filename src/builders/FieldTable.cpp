/*
 * Does the type-independent work behind the field table templates, on plain strings, numbers and
 * control IDs. Exchange passes each text or integer row to the DDX routine of its rule and then
 * checks its range or length. Reading a tag pairs Find with Holds, so an attribute is taken only
 * if its row would write it back in the same form. Write produces the simple forms, and the font
 * size and loop readers serve Custom rows. The sole state kept between calls is the cache of HTML
 * 3 control lists.
 */
#include "builders/FieldTable.h"

#include "platform/DialogTemplate.h"

#include <QString>

#include <map>

bool ReadFontSize(const TagAttribute* pAttribute, CString& strSize, int& nSizeType) {
    strSize.clear();
    nSizeType = -1;
    if (!pAttribute)
        return false;
    const CString& value = pAttribute->value;
    const char sign = value.empty() ? '\0' : value.front();
    nSizeType = sign == '+' ? 1 : sign == '-' ? 2 : 0;
    // "+2" gives type 1 and "2", while "3" gives type 0 and "3". An empty value is type 0 with an
    // empty size and still counts as read.
    strSize = nSizeType == 0 ? value : value.substr(1);
    return true;
}

bool ReadLoop(const TagAttribute* pAttribute, BOOL& bInfinite, CString& strLoop) {
    // Both members are set on every call, so a missing attribute clears the box and the count, and
    // "INFINITE" in any case leaves the count empty.
    bInfinite = pAttribute && field_detail::SameName(pAttribute->value, "infinite");
    strLoop = pAttribute && !bInfinite ? pAttribute->value : CString();
    return pAttribute != nullptr;
}

namespace field_detail {
namespace {
void Flatten(const std::vector<DialogControlTemplate>& controls, std::vector<UINT>& ids) {
    for (const DialogControlTemplate& control : controls) {
        // A parent goes in before its children, which keeps the list in template order for the
        // marker search.
        ids.push_back(control.nID);
        Flatten(control.children, ids);
    }
}
} // namespace

const std::vector<UINT>& Html3Controls(UINT nIDTemplate) {
    // Builders ask once per tag; a template's area never changes while the program runs.
    static std::map<UINT, std::vector<UINT>> areas;
    // The empty entry is made before loading, so a template that fails to load or has no marker is
    // not tried again. References into a std::map survive later insertions, so callers may keep
    // the result.
    auto [it, bNew] = areas.try_emplace(nIDTemplate);
    if (!bNew)
        return it->second;
    const auto pTemplate = LoadDialogTemplate(nIDTemplate);
    if (!pTemplate || pTemplate->nMarkerID == 0)
        return it->second;
    std::vector<UINT> ids;
    Flatten(pTemplate->controls, ids);
    const auto marker = std::find(ids.begin(), ids.end(), pTemplate->nMarkerID);
    if (marker != ids.end())
        it->second.assign(marker, ids.end());
    return it->second;
}

bool SameName(const CString& a, const CString& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The result points into the caller's array, since ReadAttributes subtracts the array's start to
// get the index to mark. taken needs an entry for each attribute.
const TagAttribute* Find(std::span<const TagAttribute> attributes, const std::vector<bool>& taken,
                         const char* pszName) {
    for (size_t i = 0; i < attributes.size(); ++i)
        if (!taken[i] && SameName(attributes[i].name, pszName))
            return &attributes[i];
    return nullptr;
}

bool Holds(AttributeForm form, bool bNamed, const TagAttribute& attribute) {
    if (form == AttributeForm::Flag)
        return !attribute.bHasValue;
    const CString& value = attribute.value;
    if (!attribute.bHasValue || value.find('"') != CString::npos)
        return false;
    // An empty field writes nothing, except a required target.
    if (value.empty())
        return form == AttributeForm::Converted;
    // Unquoted, a blank or ">" would end the value early, so a bare row refuses "10 20" and the
    // attribute stays among the unread.
    if (form == AttributeForm::Bare || form == AttributeForm::Percent)
        return value.find_first_of(" \t\r\n'>") == CString::npos;
    // With no name member, "red" has nowhere to go and is refused, while "#FF0000" is accepted.
    if (form == AttributeForm::Colour && !bNamed)
        return !value.empty() && value.front() == '#';
    return true;
}

LinkedText Write(CVelmarkView& view, AttributeForm form, const char* pszName, const CString& value) {
    switch (form) {
    case AttributeForm::Quoted:
        return {QuotedAttribute(pszName, value), {}};
    case AttributeForm::Bare:
        return {BareAttribute(pszName, value), {}};
    case AttributeForm::Link:
        return LinkAttribute(view, pszName, value);
    case AttributeForm::Converted:
        return ConvertedAttribute(view, pszName, value);
    case AttributeForm::Colour:
        return {ColourAttribute(pszName, value), {}};
    // Flag, Percent and Custom rows are written by WriteAttributes itself and don't come here.
    default:
        return {};
    }
}

void ExchangeText(CDataExchange* pDX, FieldRule rule, UINT nID, CString& value, int nMin, int nMax,
                  int nLimit) {
    // Equal bounds, such as the default 0 and 0, mean no range check.
    const bool bRange = nMax > nMin;
    switch (rule) {
    case FieldRule::ListText:
        DDX_CBString(pDX, nID, value);
        break;
    case FieldRule::Numeral:
        DDX_Numeral(pDX, nID, value);
        if (bRange)
            DDV_NumeralRange(pDX, value, nMin, nMax);
        break;
    case FieldRule::OptionalNumeral:
        DDX_OptionalNumeral(pDX, nID, value);
        if (bRange)
            DDV_OptionalNumeralRange(pDX, value, nMin, nMax);
        break;
    case FieldRule::Required:
        DDX_RequiredText(pDX, nID, value);
        if (nLimit > 0)
            DDV_MaxTextLength(pDX, value, nLimit);
        // Returns early because the required text has its own length check, and the one below must
        // not run as well.
        return;
    case FieldRule::ColourNumber:
        DDX_ColourNumber(pDX, nID, value);
        break;
    default:
        DDX_Text(pDX, nID, value);
    }
    if (nLimit > 0)
        DDV_MaxChars(pDX, value, nLimit);
}

void ExchangeInt(CDataExchange* pDX, FieldRule rule, UINT nID, int& value, int nMin, int nMax) {
    switch (rule) {
    case FieldRule::Radio:
        DDX_Radio(pDX, nID, value);
        break;
    case FieldRule::ListIndex:
        DDX_CBIndex(pDX, nID, value);
        break;
    case FieldRule::Check:
        DDX_Check(pDX, nID, value);
        break;
    default:
        DDX_Text(pDX, nID, value);
        if (nMax > nMin)
            DDV_MinMaxInt(pDX, value, nMin, nMax);
    }
}
} // namespace field_detail
