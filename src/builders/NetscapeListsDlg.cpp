/*
 * Maps the controls of the list dialogs to members, and the members to the attributes they write.
 * Row order is the order of exchange with the dialog; the trailing number is the attribute's place
 * in the tag, and a row without one goes first. The tables are function-local statics, built on
 * the first call, so start-up code in another file can ask for them without depending on
 * initialisation order.
 */
#include "builders/NetscapeListsDlg.h"

std::span<const Field<CUnorderedListNetscapeDlg>> CUnorderedListNetscapeDlg::Fields() {
    using namespace IDD_UNORDERED_LIST_NETSCAPE;
    using D = CUnorderedListNetscapeDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::Check(IDC_COMPACT, &D::m_bCompact).Flag("COMPACT", 1),
        F::List(IDC_TYPE, &D::m_strType).Bare("TYPE"),
    };
    return rows;
}

std::span<const Field<COrderedListNetscapeDlg>> COrderedListNetscapeDlg::Fields() {
    using namespace IDD_ORDERED_LIST_NETSCAPE;
    using D = COrderedListNetscapeDlg;
    using F = Field<D>;
    // The places reorder the tag: type A, start 5 and the compact box give TYPE=A START=5 COMPACT.
    static const F rows[] = {
        F::Check(IDC_COMPACT, &D::m_bCompact).Flag("COMPACT", 2),
        F::List(IDC_TYPE, &D::m_strType).Bare("TYPE"),
        F::OptionalNumeral(IDC_START, &D::m_strStart).Bare("START", 1),
    };
    return rows;
}

namespace {
// A bullet type and a number type both chosen give two TYPE attributes, the bullet first; read back,
// a lone TYPE is the bullet's only when it names a bullet.
bool IsBulletType(const CString& value) {
    for (const char* pszBullet : {"disc", "circle", "square"})
        if (field_detail::SameName(value, pszBullet))
            return true;
    return false;
}

CString BulletTypeAttribute(CVelmarkView&, const CListItemNetscapeDlg& dlg) {
    return BareAttribute("TYPE", dlg.m_strBulletType);
}

// Returning false leaves the attribute to the number type: a TYPE of A clears the bullet member
// and is not claimed here. A missing attribute arrives as null and clears the member too, so an
// earlier choice cannot linger.
bool ReadBulletType(CListItemNetscapeDlg& dlg, const TagAttribute* pAttribute) {
    const bool bBullet = pAttribute && IsBulletType(pAttribute->value);
    dlg.m_strBulletType = bBullet ? pAttribute->value : CString();
    return bBullet;
}
} // namespace

std::span<const Field<CListItemNetscapeDlg>> CListItemNetscapeDlg::Fields() {
    using namespace IDD_LIST_ITEM_NETSCAPE;
    using D = CListItemNetscapeDlg;
    using F = Field<D>;
    // Two rows write TYPE, and their places keep the bullet in front: circle, A and a value of 4
    // give TYPE=circle TYPE=A VALUE=4.
    static const F rows[] = {
        F::List(IDC_NUMBER_TYPE, &D::m_strNumberType).Bare("TYPE", 1),
        F::List(IDC_BULLET_TYPE, &D::m_strBulletType).Custom("TYPE", BulletTypeAttribute, ReadBulletType),
        F::OptionalNumeral(IDC_VALUE, &D::m_strValue).Bare("VALUE", 2),
    };
    return rows;
}
