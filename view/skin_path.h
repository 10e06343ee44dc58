// Where the bar's skin images lie: the running module's folder, the skin
// folder named in the view settings, and the image's file name.
#pragma once
#include <windows.h>

#include "view/skin_image.h"
#include "view/view_settings.h"

// Loads file ("\\left.bmp" ...) of the skin into image. A path that cannot be
// built (no module folder, a folder name that lost its terminator, longer
// than MAX_PATH) counts as a missing file: the image stays as it was.
void LoadSkinImage(SkinImage* image, HMODULE module, const ViewSettings& settings,
                   const wchar_t* file);
