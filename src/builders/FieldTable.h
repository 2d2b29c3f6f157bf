#pragma once
// A dialog's fields as one ordered table. Each row joins a control to the member it fills, the rule it
// is exchanged with and, where the field writes an attribute, the attribute's name, its form and its
// place in the tag. The same rows serve three purposes:
//   ExchangeFields   DoDataExchange: the rows in table order (the order the rules refuse values in);
//   WriteAttributes  the builder: the attributes in their place order (rows of one place keep the
//                    table's order), those of the HTML 3 area only while it was shown;
//   ReadAttributes   the reverse: a tag's attributes back into the members.
// A rule that spans fields (a colour pair, "choose a type first") is a Hook row at its place in the
// order; an attribute of its own shape (CLEAR, a font's signed SIZE) is a Custom attribute with its
// writer and its reader.
#include "builders/BuilderSupport.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/Validation.h"
#include "html/TagReader.h"
#include "platform/DataExchange.h"

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

class CVelmarkView;

// How a control is exchanged with its member.
enum class FieldRule {
    Text,            // DDX_Text (a text, or a whole number checked against the range when one is given)
    Check,           // DDX_Check
    Radio,           // DDX_Radio; the control is the group's first button
    ListText,        // DDX_CBString
    ListIndex,       // DDX_CBIndex
    Numeral,         // DDX_Numeral, then DDV_NumeralRange when a range is given
    OptionalNumeral, // DDX_OptionalNumeral, then DDV_OptionalNumeralRange when a range is given
    Required,        // DDX_RequiredText, then DDV_MaxTextLength when a limit is given
    ColourNumber,    // DDX_ColourNumber
    Url,             // the dialog's CUrlField, by its own rule
    Hook,            // code of the dialog's, run at its place
};

// How a member is written as an attribute (editor/AttributeFragments.h and BuilderSupport.h).
enum class AttributeForm {
    None,      // the field writes no attribute
    Quoted,    // QuotedAttribute
    Bare,      // BareAttribute
    Flag,      // FlagAttribute
    Link,      // LinkAttribute: converted, nothing when empty
    Converted, // ConvertedAttribute: converted, written even when empty
    Colour,    // ColourAttribute: "#" and the digits, or (with a name member) the colour's name
    Percent,   // PercentAttribute: a value with "%" when the unit member is set
    Custom,    // the row's own writer and reader
};

// One attribute as the tag reader gives it (html/TagReader.h): its name as written, its value without
// the quotes.
using TagAttribute = html::TagAttribute;

// What ReadAttributes made of a tag's attributes.
struct ReadResult {
    // The attributes no row took, in their order.
    std::vector<TagAttribute> unread;
    // For each of the tag's attributes, whether a row took it.
    std::vector<bool> taken;
    // An attribute of the HTML 3 area was read: the dialog should open in its HTML 3 layout.
    bool bHtml3 = false;
};

// The reverse of FontSizeAttribute: "+n" and "-n" the relative types 1 and 2, a bare n type 0; no
// attribute empties the size and chooses no type.
bool ReadFontSize(const TagAttribute* pAttribute, CString& strSize, int& nSizeType);

// The reverse of LoopAttribute: "infinite" ticks the box, a count fills the loop field.
bool ReadLoop(const TagAttribute* pAttribute, BOOL& bInfinite, CString& strLoop);

template <class Dlg> struct Field {
    using Member = std::variant<std::monostate, CString Dlg::*, BOOL Dlg::*, int Dlg::*>;

    UINT nID = 0;
    FieldRule rule = FieldRule::Text;
    Member member;
    int nMin = 0, nMax = 0; // a number's range, used when nMax > nMin
    int nLimit = 0;         // the most characters (0: no limit)
    const char* pszAttribute = nullptr;
    AttributeForm form = AttributeForm::None;
    int nPlace = 0;                 // the attribute's place in the tag
    int nNamePlace = -1;            // Colour: the name's own place (-1: right after the digits)
    CString Dlg::*pName = nullptr;  // Colour: the colour-name member
    BOOL Dlg::*pUnit = nullptr;     // Percent: the "%" box
    CUrlField Dlg::*pUrl = nullptr; // Url: the field
    void (*pfnExchange)(Dlg&, CDataExchange*) = nullptr;
    CString (*pfnWrite)(CVelmarkView&, const Dlg&) = nullptr;
    // Given the tag's attribute of the row's name (nullptr without one); true when the row took it.
    bool (*pfnRead)(Dlg&, const TagAttribute*) = nullptr;

    // The rows, by their rule.
    static Field Text(UINT nID, CString Dlg::*p, int nLimit = 0) {
        return Make(nID, FieldRule::Text, p, 0, 0, nLimit);
    }
    static Field Number(UINT nID, int Dlg::*p, int nMin, int nMax) {
        return Make(nID, FieldRule::Text, p, nMin, nMax);
    }
    static Field Check(UINT nID, BOOL Dlg::*p) { return Make(nID, FieldRule::Check, p); }
    static Field Radio(UINT nID, int Dlg::*p) { return Make(nID, FieldRule::Radio, p); }
    static Field List(UINT nID, CString Dlg::*p, int nLimit = 0) {
        return Make(nID, FieldRule::ListText, p, 0, 0, nLimit);
    }
    static Field ListIndex(UINT nID, int Dlg::*p) { return Make(nID, FieldRule::ListIndex, p); }
    static Field Numeral(UINT nID, CString Dlg::*p, int nMin = 0, int nMax = 0) {
        return Make(nID, FieldRule::Numeral, p, nMin, nMax);
    }
    static Field OptionalNumeral(UINT nID, CString Dlg::*p, int nMin = 0, int nMax = 0) {
        return Make(nID, FieldRule::OptionalNumeral, p, nMin, nMax);
    }
    static Field Required(UINT nID, CString Dlg::*p, int nLimit = 0) {
        return Make(nID, FieldRule::Required, p, 0, 0, nLimit);
    }
    static Field ColourNumber(UINT nID, CString Dlg::*p) { return Make(nID, FieldRule::ColourNumber, p); }
    static Field Url(CUrlField Dlg::*pField, CString Dlg::*p) {
        Field row = Make(0, FieldRule::Url, p);
        row.pUrl = pField;
        return row;
    }
    // nID: the control the hook's attribute (if any) belongs to, for the HTML 3 area.
    // m: the member the hook's attribute writes and reads (a colour row's digits).
    static Field Hook(void (*pfn)(Dlg&, CDataExchange*), UINT nID = 0, Member m = {}) {
        Field row = Make(nID, FieldRule::Hook, m);
        row.pfnExchange = pfn;
        return row;
    }

    // The attribute the row writes, at place nAt.
    Field Quoted(const char* psz, int nAt = 0) const { return As(psz, AttributeForm::Quoted, nAt); }
    Field Bare(const char* psz, int nAt = 0) const { return As(psz, AttributeForm::Bare, nAt); }
    Field Flag(const char* psz, int nAt = 0) const { return As(psz, AttributeForm::Flag, nAt); }
    Field Link(const char* psz, int nAt = 0) const { return As(psz, AttributeForm::Link, nAt); }
    Field Converted(const char* psz, int nAt = 0) const { return As(psz, AttributeForm::Converted, nAt); }
    Field Colour(const char* psz, int nAt = 0, CString Dlg::*pColourName = nullptr, int nNameAt = -1) const {
        Field row = As(psz, AttributeForm::Colour, nAt);
        row.pName = pColourName;
        row.nNamePlace = nNameAt;
        return row;
    }
    Field Percent(const char* psz, BOOL Dlg::*pPercent, int nAt = 0) const {
        Field row = As(psz, AttributeForm::Percent, nAt);
        row.pUnit = pPercent;
        return row;
    }
    // An attribute of its own shape: pfnRead gets the first attribute psz of the tag that no earlier row
    // took (nullptr without one). psz nullptr: a text that is no attribute (a leading element), written
    // only.
    Field Custom(const char* psz, CString (*pfnW)(CVelmarkView&, const Dlg&),
                 bool (*pfnR)(Dlg&, const TagAttribute*), int nAt = 0) const {
        Field row = As(psz, AttributeForm::Custom, nAt);
        row.pfnWrite = pfnW;
        row.pfnRead = pfnR;
        return row;
    }

private:
    static Field Make(UINT nControl, FieldRule r, Member m = {}, int nLow = 0, int nHigh = 0,
                      int nChars = 0) {
        Field row;
        row.nID = nControl;
        row.rule = r;
        row.member = m;
        row.nMin = nLow;
        row.nMax = nHigh;
        row.nLimit = nChars;
        return row;
    }
    Field As(const char* psz, AttributeForm f, int nAt) const {
        Field row = *this;
        row.pszAttribute = psz;
        row.form = f;
        row.nPlace = nAt;
        return row;
    }
};

namespace field_detail {
// The controls of template nID from its marker on (empty for a dialog without one).
const std::vector<UINT>& Html3Controls(UINT nIDTemplate);
bool SameName(const CString& a, const CString& b);
// The first attribute of the name that is not taken yet.
const TagAttribute* Find(std::span<const TagAttribute> attributes, const std::vector<bool>& taken,
                         const char* pszName);
// Whether a row of the plain form (bNamed: a colour row with a name member) writes the attribute again
// as it was written: a flag has no value, the others one in the quotes their writer puts round it.
bool Holds(AttributeForm form, bool bNamed, const TagAttribute& attribute);
// The shapes the plain forms write and read, on the member's text.
LinkedText Write(CVelmarkView& view, AttributeForm form, const char* pszName, const CString& value);
void ExchangeText(CDataExchange* pDX, FieldRule rule, UINT nID, CString& value, int nMin, int nMax,
                  int nLimit);
void ExchangeInt(CDataExchange* pDX, FieldRule rule, UINT nID, int& value, int nMin, int nMax);

// The control a row belongs to: a URL field's combo, or the row's own.
template <class Dlg> UINT ControlOf(const Dlg& dlg, const Field<Dlg>& row) {
    return row.pUrl ? (dlg.*row.pUrl).GetComboID() : row.nID;
}

template <class Dlg> bool InHtml3Area(const Dlg& dlg, const Field<Dlg>& row) {
    if constexpr (std::is_base_of_v<CExpandDialog, Dlg>) {
        const std::vector<UINT>& area = Html3Controls(dlg.GetTemplateID());
        return std::find(area.begin(), area.end(), ControlOf(dlg, row)) != area.end();
    } else {
        return false;
    }
}

// The rows that write an attribute, in the order of their places (rows of one place in table order).
template <class Dlg> std::vector<const Field<Dlg>*> InPlaceOrder(std::span<const Field<Dlg>> rows) {
    std::vector<const Field<Dlg>*> ordered;
    for (const Field<Dlg>& row : rows)
        if (row.form != AttributeForm::None)
            ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->nPlace < b->nPlace; });
    return ordered;
}

// What the writer writes, in order: each row, and a colour's name where it has a place of its own.
template <class Dlg> struct WrittenPart {
    const Field<Dlg>* pRow;
    bool bName;
};
template <class Dlg> std::vector<WrittenPart<Dlg>> WriteOrder(std::span<const Field<Dlg>> rows) {
    std::vector<WrittenPart<Dlg>> parts;
    for (const Field<Dlg>* pRow : InPlaceOrder(rows)) {
        parts.push_back({pRow, false});
        if (pRow->form == AttributeForm::Colour && pRow->pName && pRow->nNamePlace >= 0)
            parts.push_back({pRow, true});
    }
    auto place = [](const WrittenPart<Dlg>& part) {
        return part.bName ? part.pRow->nNamePlace : part.pRow->nPlace;
    };
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return parts;
}

template <class Dlg> bool Shown(const Dlg& dlg, const Field<Dlg>& row) {
    if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
        return dlg.IsExpanded() || !InHtml3Area(dlg, row);
    else
        return true;
}
// One row of a plain form from its attribute's value (bPresent false: the tag lacks it).
template <class Dlg> void ReadRow(Dlg& dlg, const Field<Dlg>& row, const CString& value, bool bPresent) {
    switch (row.form) {
    case AttributeForm::Flag:
        dlg.*std::get<BOOL Dlg::*>(row.member) = bPresent;
        break;
    case AttributeForm::Percent: {
        const bool bPercent = !value.empty() && value.back() == '%';
        dlg.*row.pUnit = bPercent;
        dlg.*std::get<CString Dlg::*>(row.member) = bPercent ? value.substr(0, value.size() - 1) : value;
        break;
    }
    case AttributeForm::Colour: {
        // "#" and the digits are the hex field's; anything else is a colour's name.
        const bool bHex = !value.empty() && value.front() == '#';
        dlg.*std::get<CString Dlg::*>(row.member) =
            bHex || !row.pName ? CString(bHex ? value.substr(1) : value) : CString();
        if (row.pName)
            dlg.*row.pName = bHex ? CString() : value;
        break;
    }
    default:
        dlg.*std::get<CString Dlg::*>(row.member) = value;
    }
}
} // namespace field_detail

// DoDataExchange's part: the rows in order.
template <class Dlg> void ExchangeFields(CDataExchange* pDX, Dlg& dlg, std::span<const Field<Dlg>> rows) {
    using namespace field_detail;
    for (const Field<Dlg>& row : rows) {
        if (row.rule == FieldRule::Hook) {
            if (row.pfnExchange)
                row.pfnExchange(dlg, pDX);
        } else if (row.rule == FieldRule::Url)
            (dlg.*row.pUrl).Exchange(pDX, dlg.*std::get<CString Dlg::*>(row.member));
        else if (auto* pText = std::get_if<CString Dlg::*>(&row.member))
            ExchangeText(pDX, row.rule, row.nID, dlg.**pText, row.nMin, row.nMax, row.nLimit);
        else if (auto* pBool = std::get_if<BOOL Dlg::*>(&row.member))
            DDX_Check(pDX, row.nID, dlg.**pBool);
        else if (auto* pInt = std::get_if<int Dlg::*>(&row.member))
            ExchangeInt(pDX, row.rule, row.nID, dlg.**pInt, row.nMin, row.nMax);
    }
}

// The attributes of the rows as the builder writes them: in place order, each with its leading blank;
// a row of the HTML 3 area only while the dialog was closed in that layout. takes: for a dialog whose
// tags take different attributes, whether this tag takes the attribute of a control.
template <class Dlg>
LinkedText WriteAttributes(CVelmarkView& view, const Dlg& dlg, std::span<const Field<Dlg>> rows,
                           const std::function<bool(UINT nControl)>& takes = nullptr) {
    using namespace field_detail;
    LinkedText written;
    for (const WrittenPart<Dlg>& part : WriteOrder(rows)) {
        const Field<Dlg>& row = *part.pRow;
        if (!Shown(dlg, row) || (takes && !takes(ControlOf(dlg, row))))
            continue;
        if (part.bName)
            written += QuotedAttribute(row.pszAttribute, dlg.*row.pName);
        else if (row.form == AttributeForm::Custom)
            written += row.pfnWrite(view, dlg);
        else if (row.form == AttributeForm::Flag)
            written += FlagAttribute(row.pszAttribute, dlg.*std::get<BOOL Dlg::*>(row.member));
        else if (row.form == AttributeForm::Percent)
            written +=
                PercentAttribute(row.pszAttribute, dlg.*std::get<CString Dlg::*>(row.member), dlg.*row.pUnit);
        else
            written += Write(view, row.form, row.pszAttribute, dlg.*std::get<CString Dlg::*>(row.member));
        if (!part.bName && row.form == AttributeForm::Colour && row.pName && row.nNamePlace < 0)
            written += QuotedAttribute(row.pszAttribute, dlg.*row.pName);
    }
    return written;
}

// The reverse: each row's attribute from the tag into its members, as a confirmed dialog would have
// them (an attribute the tag lacks leaves its field empty or clear). Values are taken as written: a
// link target is not converted back, a number not checked (the dialog's OK checks it).
template <class Dlg>
ReadResult ReadAttributes(Dlg& dlg, std::span<const Field<Dlg>> rows,
                          std::span<const TagAttribute> attributes) {
    using namespace field_detail;
    std::vector<bool> taken(attributes.size(), false);
    ReadResult result;
    // In the writer's order, so that of two attributes of one name each row takes its own.
    for (const Field<Dlg>* pRow : InPlaceOrder(rows)) {
        const Field<Dlg>& row = *pRow;
        const TagAttribute* pAttr = row.pszAttribute ? Find(attributes, taken, row.pszAttribute) : nullptr;
        // What the field would write otherwise (BORDER for BORDER=1) stays as written among the unread.
        if (pAttr && row.form != AttributeForm::Custom && !Holds(row.form, row.pName != nullptr, *pAttr))
            pAttr = nullptr;
        if (row.form == AttributeForm::Custom) {
            if (!row.pfnRead || !row.pfnRead(dlg, pAttr))
                pAttr = nullptr;
        } else {
            ReadRow(dlg, row, pAttr ? pAttr->value : CString(), pAttr != nullptr);
        }
        if (pAttr) {
            taken[static_cast<size_t>(pAttr - attributes.data())] = true;
            result.bHtml3 = result.bHtml3 || InHtml3Area(dlg, row);
        }
    }
    for (size_t i = 0; i < attributes.size(); ++i)
        if (!taken[i])
            result.unread.push_back(attributes[i]);
    result.taken = std::move(taken);
    return result;
}

// The same three over the dialog's own table (a static Fields() of the dialog class).
template <class Dlg> void ExchangeFields(CDataExchange* pDX, Dlg& dlg) {
    ExchangeFields<Dlg>(pDX, dlg, Dlg::Fields());
}
template <class Dlg>
LinkedText WriteAttributes(CVelmarkView& view, const Dlg& dlg,
                           const std::function<bool(UINT nControl)>& takes = nullptr) {
    return WriteAttributes<Dlg>(view, dlg, Dlg::Fields(), takes);
}
template <class Dlg> ReadResult ReadAttributes(Dlg& dlg, std::span<const TagAttribute> attributes) {
    return ReadAttributes<Dlg>(dlg, Dlg::Fields(), attributes);
}

// A line a builder writes right after its start tag: an element whose content is a field's text (a
// table's CAPTION, a list's LH, a quotation's CREDIT), and the field of its ALIGN where it has one. A
// dialog with such lines lists them, in the order they are written, in a static LeadingLines().
template <class Dlg> struct LeadingLine {
    const char* pszElement;
    CString Dlg::*pText;
    CString Dlg::*pAlign = nullptr;
};

// The command of a tag whose dialog has a field table and that has nothing else: "<" pszTag, the
// attributes, ">" before the selection and pszClose after it (the rows of a TagCommandRow).
template <class Dlg> void InsertTagFromDialog(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    Dlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, BuiltTags(CString("<") + pszTag + WriteAttributes(view, dlg) + ">", pszClose));
}

// A table's opening text: its start tag, then the caption line, which belongs to the opening text so
// that it lands before the selection.
template <class Dlg> LinkedText TableOpening(CVelmarkView& view, const Dlg& dlg, const char* pszTag) {
    return CString("<") + pszTag + WriteAttributes(view, dlg) + ">\r\n" +
           CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign);
}

// The command of a table (a TagCommandRow handler; pszClose follows the selection).
template <class Dlg>
void InsertTableFromDialog(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    Dlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, BuiltTags(TableOpening(view, dlg, pszTag), pszClose));
}

// The caption line of a table or figure dialog.
template <class Dlg> std::span<const LeadingLine<Dlg>> CaptionLines() {
    static const LeadingLine<Dlg> lines[] = {{"CAPTION", &Dlg::m_strCaption, &Dlg::m_strCaptionAlign}};
    return lines;
}

// The SIZE of the font dialogs (a dialog with m_strSize and m_nSizeType): 1 to 7, signed by its type.
template <class D> Field<D> FontSizeField(UINT nID) {
    return Field<D>::OptionalNumeral(nID, &D::m_strSize, 1, 7)
        .Custom(
            "SIZE",
            [](CVelmarkView&, const D& dlg) { return FontSizeAttribute(dlg.m_strSize, dlg.m_nSizeType); },
            [](D& dlg, const TagAttribute* pAttribute) {
                return ReadFontSize(pAttribute, dlg.m_strSize, dlg.m_nSizeType);
            });
}
