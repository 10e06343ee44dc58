#include <gtest/gtest.h>

#include <string>

#include "common/language_resources.h"
#include "platform/ce.h"
#include "test_files.h"

namespace {

// The module under test and its language library lie together in a folder
// of their own, as the deliverables and their ".mui" files do.
const wchar_t kFolder[] = L"C:\\Program Files\\LumoraLanguageTest\\";

class Language : public ::testing::Test {
 protected:
  void SetUp() override {
    modulePath = std::wstring(kFolder) + L"module.dll";
    libraryPath = modulePath + L".mui";
    ASSERT_TRUE(PlaceCopy(L"langmodule.dll", modulePath));
    ASSERT_TRUE(PlaceCopy(L"langlibrary.dll", libraryPath));
    // Named after the short name only: must not be taken.
    ASSERT_TRUE(PlaceCopy(L"langlibrary.dll", std::wstring(kFolder) + L"module.mui"));
    module = LoadLibraryW(modulePath.c_str());
    ASSERT_NE(nullptr, module);
    language.module = module;
  }
  void TearDown() override {
    language.Unload();
    FreeLibrary(module);
    RemoveWithFolders(std::wstring(kFolder) + L"module.mui");
    RemoveWithFolders(libraryPath);
    RemoveWithFolders(modulePath);
  }
  bool LibraryLoaded() const { return GetModuleHandleW(libraryPath.c_str()) != nullptr; }
  bool ModuleLoaded() const { return GetModuleHandleW(modulePath.c_str()) == module; }

  std::wstring modulePath, libraryPath;
  HMODULE module = nullptr;
  LanguageResources language;
};

TEST(LanguageRecord, BuiltWithoutModuleHoldsNoHandlesAndEmptyTexts) {
  LanguageResources record;
  EXPECT_EQ(nullptr, record.module);
  EXPECT_EQ(nullptr, record.resources);
  // Not the program's table: in a library that would be the host's.
  ASSERT_NE(nullptr, record.noText);
  EXPECT_STREQ(L"", record.noText);
  EXPECT_STREQ(L"", record.yesText);
  EXPECT_STREQ(L"", record.Text(5511));
  record.Load(1);  // no module, no library
  EXPECT_EQ(nullptr, record.resources);
}

TEST_F(Language, BuiltInTextsComeFromTheModule) {
  language.Load(0);
  EXPECT_EQ(module, language.resources);
  EXPECT_STREQ(L"Нет", language.noText);
  EXPECT_STREQ(L"Да", language.yesText);
  EXPECT_STREQ(L"Только в модуле", language.Text(5515));
  EXPECT_FALSE(LibraryLoaded());
  // Pointers into the module's own resources, not copies.
  auto inModule = [&](const wchar_t* p) {
    MEMORY_BASIC_INFORMATION info;
    return VirtualQuery(p, &info, sizeof(info)) && info.AllocationBase == module;
  };
  EXPECT_TRUE(inModule(language.noText));
  EXPECT_TRUE(inModule(language.Text(5515)));
}

TEST_F(Language, LibraryNamedAfterTheFullFileNameReplacesTheTexts) {
  language.Load(1);
  ASSERT_TRUE(LibraryLoaded());
  EXPECT_EQ(GetModuleHandleW(libraryPath.c_str()), language.resources);
  EXPECT_NE(module, language.resources);
  EXPECT_STREQ(L"No", language.noText);
  EXPECT_STREQ(L"Yes", language.yesText);
  EXPECT_STREQ(L"Library only", language.Text(5519));
  // A number the library lacks is the module's own; one neither has, empty.
  ASSERT_NE(nullptr, language.Text(5515));
  EXPECT_STREQ(L"Только в модуле", language.Text(5515));
  EXPECT_STREQ(L"", language.Text(4242));
}

TEST_F(Language, LoadingAgainFreesTheLibraryButNeverTheModule) {
  language.Load(1);
  language.Load(1);  // a settings reload
  ASSERT_TRUE(LibraryLoaded());
  EXPECT_STREQ(L"Yes", language.yesText);
  // One reference left: the first load's was given back.
  language.Unload();
  EXPECT_FALSE(LibraryLoaded());
  EXPECT_EQ(nullptr, language.resources);
  EXPECT_STREQ(L"", language.yesText);  // nothing points into the freed library
  // Switching back to the built-in texts frees the library too.
  language.Load(1);
  language.Load(0);
  EXPECT_FALSE(LibraryLoaded());
  EXPECT_EQ(module, language.resources);
  EXPECT_STREQ(L"Да", language.yesText);
  // Unloading built-in texts many times never gives the module away: our own
  // reference is the only one, so one FreeLibrary would unload it.
  for (int i = 0; i < 3; ++i) {
    language.Unload();
    language.Load(0);
  }
  EXPECT_TRUE(ModuleLoaded());
  EXPECT_STREQ(L"Нет", language.noText);
}

TEST_F(Language, MissingLibraryFallsBackToTheModule) {
  ASSERT_TRUE(DeleteFileW(libraryPath.c_str()));
  language.Load(1);
  EXPECT_EQ(module, language.resources);
  EXPECT_STREQ(L"Нет", language.noText);
  EXPECT_STREQ(L"Да", language.yesText);
  EXPECT_TRUE(ModuleLoaded());
}

TEST_F(Language, UnloadableLibraryFallsBackToTheModule) {
  HANDLE f = CreateFileW(libraryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, f);
  DWORD written;
  WriteFile(f, "not a library", 13, &written, nullptr);
  CloseHandle(f);
  language.Load(1);
  EXPECT_EQ(module, language.resources);
  EXPECT_STREQ(L"Да", language.yesText);
}

TEST_F(Language, DestructionFreesTheLibrary) {
  {
    LanguageResources record;
    record.module = module;
    record.Load(1);
    ASSERT_TRUE(LibraryLoaded());
  }
  EXPECT_FALSE(LibraryLoaded());
  EXPECT_TRUE(ModuleLoaded());
}

// The string loader's CE form: a pointer to the terminated entry, or null.
TEST_F(Language, PointerFormRefusesAnEntryWithoutItsTerminator) {
  const wchar_t* text = ce::LoadStringW(module, 5511, nullptr, 0);
  ASSERT_NE(nullptr, text);
  EXPECT_STREQ(L"Нет", text);
  EXPECT_EQ(nullptr, ce::LoadStringW(module, 5517, nullptr, 0));  // "Raw", unterminated
  EXPECT_EQ(nullptr, ce::LoadStringW(module, 4242, nullptr, 0));
  language.Load(0);
  EXPECT_STREQ(L"", language.Text(5517));
  // The copying form still copies, bounded by the buffer.
  wchar_t buffer[3];
  EXPECT_EQ(buffer, ce::LoadStringW(module, 5517, buffer, 3));
  EXPECT_STREQ(L"Ra", buffer);
}

}  // namespace
