// Files a test program finds beside itself or reads back from the programs
// it ran.
#pragma once
#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

namespace handheld {

// The folder of this test program, with its trailing backslash: the helper
// programs and libraries are built next to it.
std::wstring TestFolder();
// The lines of a text file without their line ends, at most maxLines of
// them; none when it cannot be opened. ReadWideLines reads UTF-8.
std::vector<std::string> ReadLines(const std::wstring& path, size_t maxLines = 100000);
std::vector<std::wstring> ReadWideLines(const std::wstring& path, size_t maxLines = 100000);
// Writes the bytes as the whole file; true when all of them were written.
bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);

}  // namespace handheld
