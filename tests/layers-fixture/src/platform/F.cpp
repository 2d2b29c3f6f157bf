#include "platform/F.h"

#include <platform/E.h>
