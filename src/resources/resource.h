#pragma once
// Numbers of the commands that the code names; menus, accelerators and the toolbar name them in data.

constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_REPEAT_TAGS = 32914;
constexpr unsigned ID_INSERT_STANDARD_TAGS = 32909;
