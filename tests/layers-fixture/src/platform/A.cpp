#include "platform/A.h"

#include "platform/B.h"
