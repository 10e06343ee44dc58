// The font of the bar's units text, which the popup's title shares.
#pragma once
#include <windows.h>

#include "view/view_settings.h"

// The system font's description with the face, height, weight, italic flag
// and smoothing of the view settings; the caller deletes it.
HFONT CreateBarFont(const ViewSettings& settings);
