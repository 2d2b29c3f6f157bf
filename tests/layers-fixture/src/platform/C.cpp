#include "platform/A.h"

#include "platform/D.h"
