#pragma once
// What every tag builder shares: the attribute writers (editor/AttributeFragments.h: QuotedAttribute,
// BareAttribute, FlagAttribute, LinkAttribute, ConvertedAttribute), the elements and lines some tags
// begin with, and the hand-over of the built texts to the view.
#include "editor/AttributeFragments.h"
#include "platform/CString.h"

class CVelmarkView;

// " NAME=\"#RRGGBB\"" for a colour given as six hex digits, kept as typed; nothing when it is empty.
CString ColourAttribute(const char* pszName, const CString& strHex);
// " WIDTH=n", or " WIDTH=n%" with the percentage box ticked; nothing (and no "%") without a width.
CString WidthAttribute(const CString& strWidth, BOOL bPercent);
// An element on its own line right after a start tag (the list heading LH, the quotation's CREDIT):
// ">\r\n<TAG>text</TAG", whose end tag the caller's own ">" closes; nothing when the text is empty.
CString LeadingElement(const char* pszTag, const CString& text);
// The caption line of a figure or table, after its start tag's line break:
// "<CAPTION ALIGN=align>text</CAPTION>\r\n"; nothing at all (alignment included) without text.
CString CaptionLine(const CString& text, const CString& strAlign);

// InsertTags with texts built from dialog fields. The dialogs give UTF-8; a document held in
// Windows-1252 gets the same characters in its own bytes (those it lacks as character references).
void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart = FALSE);
