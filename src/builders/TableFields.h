#pragma once
// The row and cell fields the HTML 3 and the Microsoft table dialogs share: the same controls under
// the same numbers and members in each template (the alignments, the no-wrap box and the decimal
// point; a cell's spans and axes), and so the same rows in the dialogs' field tables.
#include "builders/FieldTable.h"
#include "resources/ids/Tables3.h"

// The shared rows; ALIGN and VALIGN lead every row and cell tag, the rest take the place given.
template <class D> struct TableRows {
    using F = Field<D>;
    static F Align() { return F::List(IDD_TABLE_ROW::IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"); }
    static F VAlign() { return F::List(IDD_TABLE_ROW::IDC_VALIGN, &D::m_strVAlign).Bare("VALIGN", 1); }
    static F NoWrap(int nAt) {
        return F::Check(IDD_TABLE_ROW::IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", nAt);
    }
    // The decimal point is a single character.
    static F DecimalChar(int nAt) {
        return F::Text(IDD_TABLE_ROW::IDC_DECIMAL_CHAR, &D::m_strDecimalChar, 1).Quoted("DP", nAt);
    }
    static F Axis(int nAt) { return F::Text(IDD_TABLE_CELL::IDC_AXIS, &D::m_strAxis).Quoted("AXIS", nAt); }
    static F Axes(int nAt) { return F::Text(IDD_TABLE_CELL::IDC_AXES, &D::m_strAxes).Quoted("AXES", nAt); }
    // The row span comes before the column span in the tag, although the dialogs list them the other
    // way round. nMax 0: no range.
    static F RowSpan(int nAt, int nMin = 0, int nMax = 0) {
        return F::OptionalNumeral(IDD_TABLE_CELL::IDC_ROWSPAN, &D::m_strRowSpan, nMin, nMax)
            .Bare("ROWSPAN", nAt);
    }
    static F ColSpan(int nAt, int nMin = 0, int nMax = 0) {
        return F::OptionalNumeral(IDD_TABLE_CELL::IDC_COLSPAN, &D::m_strColSpan, nMin, nMax)
            .Bare("COLSPAN", nAt);
    }
};
