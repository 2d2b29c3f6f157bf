#pragma once
// The program's own vocabulary of the four standards, from its element catalogue.
#include "check/Vocabulary.h"

const CVocabulary& ProgramVocabulary();
