#pragma once
// Document structure and comments: the document type line, the HTML and BODY elements, the standard
// skeleton of a new page, comments and the ID/Class/Language attribute group.
class CVelmarkView;

void OnDocumentType(CVelmarkView& view);
void OnHtml(CVelmarkView& view);
void OnBody(CVelmarkView& view);
void OnStandardTags(CVelmarkView& view);
void OnComment(CVelmarkView& view);
void OnIdClassLang(CVelmarkView& view);

// Registers the commands above on the view.
void AttachStructureCommands(CVelmarkView& view);
