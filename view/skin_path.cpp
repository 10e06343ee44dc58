#include "view/skin_path.h"

#include <wchar.h>

#include "common/module_folder.h"

namespace {

// Appends text to the path in buffer; false (buffer unchanged) when the
// whole would not fit in chars units with its terminator. text is read at
// most textChars units: a field that lost its terminator stops there.
bool Append(wchar_t* buffer, size_t chars, const wchar_t* text, size_t textChars) {
  size_t used = wcsnlen(buffer, chars);
  size_t add = wcsnlen(text, textChars);
  if (used + add >= chars) return false;
  wmemcpy(buffer + used, text, add);
  buffer[used + add] = 0;
  return true;
}

// The skin folder with file appended: module folder, skinFolder, file.
bool SkinPath(HMODULE module, const ViewSettings& settings, const wchar_t* file,
              wchar_t* path) {
  path[0] = 0;
  // A folder name that lost its terminator names nothing.
  if (wcsnlen(settings.skinFolder, ViewSettings::kSkinFolderWidth) ==
      ViewSettings::kSkinFolderWidth)
    return false;
  if (!GetModuleFolder(module, path, MAX_PATH)) return false;
  return Append(path, MAX_PATH, settings.skinFolder, ViewSettings::kSkinFolderWidth) &&
         Append(path, MAX_PATH, file, MAX_PATH);
}

}  // namespace

void LoadSkinImage(SkinImage* image, HMODULE module, const ViewSettings& settings,
                   const wchar_t* file) {
  wchar_t path[MAX_PATH];
  // A path that cannot be built is a missing file: the image stays as it was.
  if (SkinPath(module, settings, file, path)) image->LoadFile(path);
}

