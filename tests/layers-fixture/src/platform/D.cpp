#include "platform/D.h"

#include "platform/A.h"
