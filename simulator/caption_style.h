// Captions as a Windows Mobile handheld draws them: without a program icon.
#pragma once
#include <windows.h>

namespace today {

// Wine puts the desktop's default program icon (a wine glass) into the
// caption of every window with a system menu that has no icon of its own
// (the system's dialogs: value editors, the file dialog), unless the window
// has the modal dialog frame; a device never shows one. Called for each
// message a thread of the handheld's desktop retrieves (the Today screen's
// message hook), so such a dialog gets that frame as it first paints; the
// frame itself looks the same.
void KeepProgramIconOffCaption(const MSG& message);

}  // namespace today
