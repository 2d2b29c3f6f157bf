#pragma once
// Help context numbers: a command's topic is HID_BASE_COMMAND plus its number, a window's or dialog's
// topic HID_BASE_RESOURCE plus its resource number; 0 is the index.
#include "platform/CString.h"

constexpr UINT HID_BASE_COMMAND = 0x10000;
constexpr UINT HID_BASE_RESOURCE = 0x20000;
constexpr UINT HELP_CONTEXT_INDEX = 0;
constexpr UINT HELP_CONTEXT_USING = 0x30000;    // how to use the help viewer
constexpr UINT HELP_CONTEXT_COMMANDS = 0x30001; // every command, menu by menu
