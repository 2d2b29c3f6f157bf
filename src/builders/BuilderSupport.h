#pragma once
// What every tag builder shares: attribute texts in the program's one form, and the hand-over of the
// built texts to the view.
#include "platform/CString.h"

class CVelmarkView;

// " NAME=\"value\"" for a free text, URL or name; nothing when the value is empty.
CString QuotedAttribute(const char* pszName, const CString& value);
// " NAME=value" for a keyword or number, written bare; nothing when the value is empty.
CString BareAttribute(const char* pszName, const CString& value);

// InsertTags with texts built from dialog fields. The dialogs give UTF-8; a document held in
// Windows-1252 gets the same characters in its own bytes (those it lacks as character references).
void InsertBuiltTags(CVelmarkView& view, const CString& open, const CString& close, BOOL atStart = FALSE);
