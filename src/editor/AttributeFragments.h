#pragma once
// Attribute texts in the program's one form: " NAME=\"value\"", " NAME=value" or " NAME", each with its
// leading blank, nothing for an empty field. The view's BuildClearAttribute and every tag builder
// (builders/BuilderSupport.h) write their attributes with these.
#include "platform/CString.h"

#include <vector>

class CVelmarkView;

// " NAME=\"value\"" for a free text, URL or name; nothing when the value is empty.
CString QuotedAttribute(const char* pszName, const CString& value);
// " NAME=value" for a keyword or number, written bare; nothing when the value is empty.
CString BareAttribute(const char* pszName, const CString& value);
// " NAME" for a ticked check box; nothing when it is clear.
CString FlagAttribute(const char* pszName, BOOL bSet);

// " NAME=\"target\"" for a link target: the target is recorded in the URL history as the user gave it,
// then converted (ConvertLinkPath) for the view's document with the profile's link settings; when a
// relative path was asked for in a document never saved, the user is told so. Each call records and
// converts at the moment it runs, so that the history takes the targets in the order the attributes
// are written: a tag with two link targets writes them in two statements (the operands of one "+" run
// in no fixed order). An empty field writes nothing and records nothing.
CString LinkAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);
// The same, written (and converted) even when the field is empty: a required source or action, the
// image source of an INPUT.
CString ConvertedAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);

// While an edited tag is written again: the link targets it already held are written as they stand,
// neither converted a second time nor recorded in the URL history; a target the user changed is.
class CKeptLinks {
public:
    explicit CKeptLinks(std::vector<CString> targets);
    ~CKeptLinks();
    CKeptLinks(const CKeptLinks&) = delete;
    CKeptLinks& operator=(const CKeptLinks&) = delete;

    static bool Kept(const CString& strUrl);

private:
    std::vector<CString> m_targets;
    const CKeptLinks* m_pOuter;
};
