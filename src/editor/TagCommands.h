#pragma once
// Edit > Remove Tag, Select Element, Close Current Tag and Go to Matching Tag: the tag reader over the
// view's text. Each says what it read through the operator (a `tag` event in a scripted run) and, when
// it finds nothing to act on, tells the user why.
class CEditView;

void AttachTagCommands(CEditView& view);
