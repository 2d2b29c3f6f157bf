#pragma once
// The program's text type: a byte string. Tag texts, dialog values and positions all count bytes.
#include "resources/ids/Types.h"

#include <string>

using CString = std::string;
using BOOL = bool;

constexpr BOOL TRUE = true;
constexpr BOOL FALSE = false;
