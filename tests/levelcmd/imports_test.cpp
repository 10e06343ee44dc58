// The libraries each installed deliverable loads before its entry point. On
// the device the registry lives in the core library; a program that also
// imports advapi32 (or levelcmd importing the window libraries) pays for
// loading them at every start under Wine, which the start-up bench shows
// only as a slower ratio.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/handheld.h"

namespace {

std::vector<char> ReadFile(const std::wstring& path) {
  std::ifstream in(path.c_str(), std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file offset of an address in the image, or 0 when no section holds it.
size_t FileOffset(const std::vector<char>& file, const IMAGE_NT_HEADERS64* nt, DWORD rva) {
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    const char* end = reinterpret_cast<const char*>(section + 1);
    if (end > file.data() + file.size()) return 0;
    if (rva >= section->VirtualAddress && rva < section->VirtualAddress + section->SizeOfRawData)
      return rva - section->VirtualAddress + section->PointerToRawData;
  }
  return 0;
}

// Lower-cased names of the imported libraries; empty when the file is not a
// 64-bit image the test can read.
std::set<std::string> ImportedLibraries(const std::wstring& path) {
  std::set<std::string> names;
  std::vector<char> file = ReadFile(path);
  if (file.size() < sizeof(IMAGE_DOS_HEADER)) return names;
  LONG at = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data())->e_lfanew;
  if (at <= 0 || static_cast<size_t>(at) + sizeof(IMAGE_NT_HEADERS64) > file.size()) return names;
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(file.data() + at);
  if (nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return names;
  DWORD rva = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  size_t offset = FileOffset(file, nt, rva);
  for (int i = 0; offset && i < 64; ++i, offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    if (offset + sizeof(IMAGE_IMPORT_DESCRIPTOR) > file.size()) break;
    auto entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(file.data() + offset);
    if (!entry->Name) break;
    size_t name = FileOffset(file, nt, entry->Name);
    std::string text;
    for (; name && name < file.size() && file[name] && text.size() < 64; ++name)
      text += static_cast<char>(tolower(static_cast<unsigned char>(file[name])));
    names.insert(text);
  }
  return names;
}

TEST(DeliverableImports, EachLoadsOnlyTheLibrariesItsJobNeeds) {
  const std::set<std::string> core = {"kernel32.dll", "msvcrt.dll"};
  const std::set<std::string> windows = {"kernel32.dll", "msvcrt.dll", "user32.dll", "gdi32.dll"};
  std::set<std::string> dialogs = windows;
  dialogs.insert("comctl32.dll");
  std::set<std::string> cfg = dialogs;
  cfg.insert("comdlg32.dll");  // the file-open dialog of a path row
  const struct {
    const wchar_t* file;
    std::set<std::string> allowed;
  } cases[] = {{L"levelcmd.exe", core},
               {L"Lumora.dll", windows},
               {L"popup.exe", dialogs},
               {L"torch.exe", dialogs},
               {L"Cfg.exe", cfg}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file, c.file + wcslen(c.file)));
    std::set<std::string> names = ImportedLibraries(std::wstring(handheld::kInstallFolder) + c.file);
    ASSERT_TRUE(names.count("kernel32.dll")) << "not read as an image";
    for (const std::string& name : names) EXPECT_TRUE(c.allowed.count(name)) << name;
  }
}

}  // namespace
