#pragma once
// Attribute texts in the program's one form: " NAME=\"value\"", " NAME=value" or " NAME", each with its
// leading blank, nothing for an empty field. The view's BuildClearAttribute and every tag builder
// (builders/BuilderSupport.h) write their attributes with these.
#include "platform/CString.h"

#include <vector>

class CVelmarkView;

// A link target a tag was written with: as the user gave it, and whether its conversion asked for a
// relative path in a document never saved.
struct LinkTarget {
    CString strUrl;
    bool bUnsavedDocument = false;

    bool operator==(const LinkTarget&) const = default;
};

// A text with the link targets written in it, in the order they stand in the text. Joining two keeps
// the order of the operands whatever order C++ evaluates them in, so a tag may write its links in one
// expression. There is no conversion to a plain text: the targets cannot be dropped by accident.
struct LinkedText {
    CString text;
    std::vector<LinkTarget> links;

    LinkedText& operator+=(const LinkedText& other);
    LinkedText& operator+=(const CString& other);
};
LinkedText operator+(LinkedText a, const LinkedText& b);
LinkedText operator+(LinkedText a, const CString& b);
LinkedText operator+(const CString& a, LinkedText b);

// " NAME=\"value\"" for a free text, URL or name; nothing when the value is empty.
CString QuotedAttribute(const char* pszName, const CString& value);
// " NAME=value" for a keyword or number, written bare; nothing when the value is empty.
CString BareAttribute(const char* pszName, const CString& value);
// " NAME" for a ticked check box; nothing when it is clear.
CString FlagAttribute(const char* pszName, BOOL bSet);

// " NAME=\"target\"" for a link target, converted (ConvertLinkPath) for the view's document with the
// profile's link settings, and the target as given. Nothing happens beyond the text: RecordLinks records
// the targets once the whole tag is built. An empty field writes nothing and uses no target.
LinkedText LinkAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);
// The same, written (and converted) even when the field is empty: a required source or action, the
// image source of an INPUT.
LinkedText ConvertedAttribute(CVelmarkView& view, const char* pszName, const CString& strUrl);

// What a built tag's link targets do once it is built, each in its order: the target goes into the URL
// history, then, where its relative path needed a saved document, the user is told so.
void RecordLinks(const std::vector<LinkTarget>& links);

// While an edited tag is written again: the link targets it already held are written as they stand,
// neither converted a second time nor handed on as targets to record; a target the user changed is.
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
