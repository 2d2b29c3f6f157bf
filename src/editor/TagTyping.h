#pragma once
// Help while HTML is typed in a view: the list of element names after '<', of the start tag's
// attributes after a blank inside it, of the end tags that may close what is open after "</" (QScintilla's
// autocompletion list, which narrows as typing goes on, Enter or Tab taking the name and Escape closing
// it); the end tag put in at once after "</" (typing it out anyway passes over it), and after the '>' of a
// start tag the end tag behind the caret. Each is a Preferences choice ("Settings": "Completion",
// "CloseEndTag" on, "InsertEndTag" off), read when its key is typed. Names are in upper case unless the
// document's tags are in lower case.
#include <functional>
#include <string>
#include <vector>

class CEditView;
class QKeyEvent;

class CTagTyping {
public:
    explicit CTagTyping(CEditView& view);

    // The key goes in through typeKey, once; what it starts follows.
    void Type(const QKeyEvent& event, const std::function<void()>& typeKey);

private:
    void AfterLessThan();
    void AfterSlash(const std::function<void()>& typeKey);
    void AfterGreaterThan(const std::function<void()>& typeKey);
    void AfterBlank();
    // Right after an end tag was put in for "</", the keys that spell it pass over it, so that typing
    // the end tag out leaves it once; a key of another name takes the rest of it away. False for a key
    // to be typed as it is.
    bool TypeOverCompletion(char key, const std::function<void()>& typeKey);
    // The list at the caret, the names sorted unless bInOrder; nSelected is chosen first.
    void ShowList(const std::vector<std::string>& names, bool bInOrder, size_t nSelected = 0);
    // The byte before the caret, 0 at the start or with a selection.
    char CharBeforeCaret() const;
    int Caret() const;

    CEditView& m_view;
    // The end tag last put in for "</": where it starts, its text, how much of it was typed over since.
    struct Completed {
        int nStart = 0;
        std::string text;
        size_t nTyped = 0;
    };
    Completed m_completed;
};
