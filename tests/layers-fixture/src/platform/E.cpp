#include "platform/E.h"

#include <platform/F.h>
