#pragma once
// Document structure and comments: the document type line, the HTML and BODY elements, the standard
// skeleton of a new page, comments and the ID/Class/Language attribute group.
class CVelmarkView;

void AttachStructureCommands(CVelmarkView& view);
