#pragma once
// The framework's command numbers (576xx, 59xxx: the standard File, Edit, Window and Help commands, the
// bars and the status bar's indicators) are named with the program's own in the menu data
// (menus.json, its menus and its "commands" and "indicators" tables), from which ids/Commands.h is
// made; this header stays for the code that names them through it.
#include "resources/ids/Commands.h"
