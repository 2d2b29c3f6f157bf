#pragma once
// Edit > Convert to Entities and Convert from Entities: in the text between tags, every character
// outside ASCII and the four of HTML's syntax (<, >, &, ") become their named character references
// (numeric where HTML has no name), and back. Tags, comments and the content of SCRIPT and STYLE are
// left as they are.
#include <QString>

class CEditView;

// A "&" that already begins a character reference stays as it is, so that converting twice changes
// nothing more.
QString ToEntities(const QString& text);
// Named references of HTML 4 and numeric ones (decimal or hexadecimal); an unknown name, a number that
// is no character, and a reference whose character would make markup ("&lt;" before a tag's name,
// "&amp;" before what would be a reference) stay as written.
QString FromEntities(const QString& text);

// The two commands on the selection, or on the whole text when nothing is selected, each one undo step.
void AttachEntityCommands(CEditView& view);
