// Files the common tests place on the handheld's drive.
#pragma once
#include <windows.h>

#include <string>

#include "tests/support/files.h"

// Copies a built test library to path, making its folders; true on success.
bool PlaceCopy(const wchar_t* library, const std::wstring& path);
// Removes a file and then its folders up to (not including) the drive root.
void RemoveWithFolders(const std::wstring& path);
