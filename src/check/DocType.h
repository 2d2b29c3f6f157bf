#pragma once
// The standard a page declares on its document type line: the four lines the program's own document type
// dialog writes, and HTML 5's "<!DOCTYPE html>". Only the start of the text is read.
#include <string_view>

enum class Standard { None, Html20, Html30, Netscape, Microsoft, Html5, Other };

// The standard of the first <!DOCTYPE ...> of the text (comments and blanks before it skipped); None
// when the text has none before its first element, Other for a document type of another standard.
// nOffset gets where the line starts.
Standard DeclaredStandard(std::string_view text, int* pOffset = nullptr);

// "HTML 2.0", "HTML 3.0", "Netscape", "Microsoft", "HTML 5".
const char* StandardName(Standard standard);
