#pragma once
// The list commands: unordered, ordered, directory and menu lists, the list item, the definition list
// with its terms and items. The HTML 3 attributes go in only when the dialog was left in that layout.
class CVelmarkView;

void OnUnorderedList(CVelmarkView& view);
void OnOrderedList(CVelmarkView& view);
void OnDirectory(CVelmarkView& view);
void OnMenuList(CVelmarkView& view);
void OnListItem(CVelmarkView& view);
void OnDefinitionList(CVelmarkView& view);
void OnDefinitionTerm(CVelmarkView& view);
void OnDefinitionItem(CVelmarkView& view);

// Registers the commands above on the view.
void AttachListCommands(CVelmarkView& view);
