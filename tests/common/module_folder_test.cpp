#include <gtest/gtest.h>

#include <string>

#include "common/module_folder.h"
#include "test_files.h"

namespace {

struct FolderCase {
  const wchar_t* path;    // where the module is loaded from
  int result;
  const wchar_t* buffer;  // what GetModuleFolder leaves
};

// The scan looks at positions 11 and later only (0-based).
const FolderCase kCases[] = {
    // A file in a folder under the program-files folder.
    {L"C:\\Program Files\\LumoraFolderTest\\m.dll", 1, L"C:\\Program Files\\LumoraFolderTest\\"},
    // Last backslash at 11: the first position looked at.
    {L"C:\\abcdefgh\\m.dll", 1, L"C:\\abcdefgh\\"},
    // At 10, and at 8 (a first-level folder of seven letters on the device):
    // not looked at, the full path stays.
    {L"C:\\abcdefg\\m.dll", 0, L"C:\\abcdefg\\m.dll"},
    {L"C:\\abcde\\module_with_long_name.dll", 0, L"C:\\abcde\\module_with_long_name.dll"},
    // The last of several backslashes counts.
    {L"C:\\abcdefgh\\ijk\\m.dll", 1, L"C:\\abcdefgh\\ijk\\"},
};

TEST(ModuleFolder, ScansBackFromTheEndDownToPositionEleven) {
  for (const FolderCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << std::wstring(c.path).size() << " chars");
    ASSERT_TRUE(PlaceCopy(L"langmodule.dll", c.path));
    HMODULE module = LoadLibraryW(c.path);
    ASSERT_NE(nullptr, module);
    wchar_t buffer[MAX_PATH];
    wmemset(buffer, L'#', MAX_PATH);
    EXPECT_EQ(c.result, GetModuleFolder(module, buffer, MAX_PATH));
    EXPECT_STREQ(c.buffer, buffer);
    FreeLibrary(module);
    RemoveWithFolders(c.path);
  }
}

TEST(ModuleFolder, ResultIsAPrefixForFileNames) {
  wchar_t buffer[MAX_PATH];
  ASSERT_EQ(1, GetModuleFolder(nullptr, buffer, MAX_PATH));
  EXPECT_EQ(handheld::TestFolder(), buffer);
  std::wstring file = std::wstring(buffer) + L"langmodule.dll";
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(file.c_str()));
}

// A path cut short by the buffer would make its last backslash look like the
// module's folder: that is no folder at all.
TEST(ModuleFolder, PathThatDoesNotFitTheBufferGivesNoFolder) {
  const wchar_t path[] = L"C:\\Program Files\\LumoraFolderTest\\deeper\\m.dll";
  ASSERT_TRUE(PlaceCopy(L"langmodule.dll", path));
  HMODULE module = LoadLibraryW(path);
  ASSERT_NE(nullptr, module);
  const DWORD full = static_cast<DWORD>(wcslen(path));
  wchar_t buffer[MAX_PATH];
  // Cut inside "deeper": the folder found would be the parent.
  for (DWORD chars : {full - 8, full, full + 1}) {
    SCOPED_TRACE(chars);
    wmemset(buffer, L'#', MAX_PATH);
    int result = GetModuleFolder(module, buffer, chars);
    if (chars > full) {
      EXPECT_EQ(1, result);
      EXPECT_STREQ(L"C:\\Program Files\\LumoraFolderTest\\deeper\\", buffer);
    } else {
      EXPECT_EQ(0, result);
      EXPECT_LT(wcsnlen(buffer, chars), chars);  // terminated within the buffer
      EXPECT_EQ(L'#', buffer[chars]);            // and nothing written past it
    }
  }
  FreeLibrary(module);
  RemoveWithFolders(path);
}

TEST(ModuleFolder, UnknownModuleGivesNothing) {
  wchar_t buffer[MAX_PATH] = L"kept";
  EXPECT_EQ(0, GetModuleFolder(reinterpret_cast<HMODULE>(0x10), buffer, MAX_PATH));
  EXPECT_EQ(0, GetModuleFolder(nullptr, buffer, 0));
}

}  // namespace
