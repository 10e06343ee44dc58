// Started on a desktop of a chosen size; answers what a deliverable's
// start-up made of it: the screen width times ten, plus 1 for LargeScreen.
#include "view/view_settings.h"

static ViewSettings Settings;  // built before main, as in every deliverable

int main() { return GetSystemMetrics(SM_CXSCREEN) * 10 + (LargeScreen ? 1 : 0); }
