#include "platform/B.h"

#include "platform/A.h"
