#pragma once
// The program's text type: a byte string. Tag texts, dialog values and positions all count bytes.
#include <string>

using CString = std::string;
using UINT = unsigned int;
using BOOL = bool;

constexpr BOOL TRUE = true;
constexpr BOOL FALSE = false;
