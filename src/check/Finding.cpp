/*
 * Maps a severity to its word; anything but Error reads "warning".
 */
#include "check/Finding.h"

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}
