#pragma once
// What every tag builder shares: the attribute writers (editor/AttributeFragments.h: QuotedAttribute,
// BareAttribute, FlagAttribute, LinkAttribute, ConvertedAttribute), the elements and lines some tags
// begin with, and the hand-over of the built texts to the view.
#include "editor/AttributeFragments.h"
#include "platform/CString.h"
#include "platform/Operator.h"

#include <utility>
#include <vector>

class CVelmarkView;

// " NAME=\"#RRGGBB\"" for a colour given as six hex digits, kept as typed; nothing when it is empty.
CString ColourAttribute(const char* pszName, const CString& strHex);
// " NAME=n", or " NAME=n%" as a percentage; nothing (and no "%") without a value.
CString PercentAttribute(const char* pszName, const CString& strValue, bool bPercent);
// A font's SIZE by the size types of the font dialogs' type list (0 absolute, 1 relative +, 2 relative
// -): relative sizes carry their sign and are quoted; an absolute size, or one of no type, is bare.
CString FontSizeAttribute(const CString& strSize, int nSizeType);
// LOOP for a count or the "Loop Infinite" box, which wins over a count.
CString LoopAttribute(BOOL bInfinite, const CString& strLoop);
// An element on its own line right after a start tag (the list heading LH, the quotation's CREDIT):
// ">\r\n<TAG>text</TAG", whose end tag the caller's own ">" closes; nothing when the text is empty.
CString LeadingElement(const char* pszTag, const CString& text);
// The caption line of a figure or table, after its start tag's line break:
// "<CAPTION ALIGN=align>text</CAPTION>\r\n"; nothing at all (alignment included) without text.
CString CaptionLine(const CString& text, const CString& strAlign);

// InsertTags with texts that hold no link target (UTF-8, CR LF line ends), as the document's bytes
// (CVelmarkView::InsertCommandTags): its encoding and its line end.
void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart = FALSE);

// What a builder makes of a confirmed dialog: the text that goes before the selection, the text that
// goes after it, and the link targets written in them, in order. Building changes nothing: the
// targets are recorded when the tags are inserted.
struct BuiltTags {
    CString open;
    CString close;
    std::vector<LinkTarget> links;

    BuiltTags() = default;
    BuiltTags(CString strOpen, CString strClose) : open(std::move(strOpen)), close(std::move(strClose)) {}
    BuiltTags(LinkedText linkedOpen, CString strClose)
        : open(std::move(linkedOpen.text)), close(std::move(strClose)), links(std::move(linkedOpen.links)) {}
};

// The one place where a built tag has its effects: its link targets are recorded (RecordLinks: the URL
// history, the unsaved-document message), then its texts are inserted (InsertBuiltTags above).
void InsertBuiltTags(CVelmarkView& view, const BuiltTags& tags, BOOL atStart = FALSE);

// The command of a tag with a dialog: runs Dlg and, once it is confirmed, inserts what Build makes of
// it. A command that can insert nothing after OK keeps a handler of its own.
template <class Dlg, BuiltTags (*Build)(CVelmarkView&, const Dlg&)>
void InsertFromDialog(CVelmarkView& view) {
    Dlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, Build(view, dlg));
}
