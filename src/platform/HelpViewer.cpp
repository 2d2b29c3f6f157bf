#include "platform/HelpViewer.h"

void OpenHelpViewer(UINT) {}
