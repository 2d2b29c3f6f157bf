#pragma once
// What every tag builder shares: attribute texts in the program's one form, and the hand-over of the
// built texts to the view.
#include "platform/CString.h"

class CVelmarkView;

// " NAME=\"value\"" for a free text, URL or name; nothing when the value is empty.
CString QuotedAttribute(const char* pszName, const CString& value);
// " NAME=value" for a keyword or number, written bare; nothing when the value is empty.
CString BareAttribute(const char* pszName, const CString& value);
// " NAME=\"#RRGGBB\"" for a colour given as six hex digits, kept as typed; nothing when it is empty.
CString ColourAttribute(const char* pszName, const CString& strHex);
// " WIDTH=n", or " WIDTH=n%" with the percentage box ticked; nothing (and no "%") without a width.
CString WidthAttribute(const CString& strWidth, BOOL bPercent);
// " NAME" for a ticked check box; nothing when it is clear.
CString FlagAttribute(const char* pszName, BOOL bSet);
// " NAME=\"target\"" for a link target, passed through ConvertLinkPath (made relative and recorded in
// the URL history). An empty field writes nothing and records nothing.
CString LinkAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);
// The same, written (and converted) even when the field is empty: a required source or action, the
// image source of an INPUT.
CString ConvertedAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);
// An element on its own line right after a start tag (the list heading LH, the quotation's CREDIT):
// ">\r\n<TAG>text</TAG", whose end tag the caller's own ">" closes; nothing when the text is empty.
CString LeadingElement(const char* pszTag, const CString& text);
// The caption line of a figure or table, after its start tag's line break:
// "<CAPTION ALIGN=align>text</CAPTION>\r\n"; nothing at all (alignment included) without text.
CString CaptionLine(const CString& text, const CString& strAlign);

// InsertTags with texts built from dialog fields. The dialogs give UTF-8; a document held in
// Windows-1252 gets the same characters in its own bytes (those it lacks as character references).
void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart = FALSE);
