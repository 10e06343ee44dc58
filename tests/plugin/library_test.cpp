// The library as the Today screen sees it: exports by ordinal only, the
// resources it requires, the item window it builds.
#include <gtest/gtest.h>

#include "item_host.h"
#include "tests/support/handheld.h"

using namespace itemtest;

namespace {

// Names in the loaded image's export directory, and the ordinal range.
struct Exports {
  // A module without an export directory leaves all three at zero, and a loop over its ordinals
  // then has no steps.
  DWORD names = 0, base = 0, count = 0;
};

// Reads the headers of the image as it is mapped in memory. The module handle serves as the base
// address, and e_lfanew and the directory's VirtualAddress are offsets from it, so nothing has to
// be translated to file positions.
Exports ExportsOf(HMODULE module) {
  Exports e;
  const BYTE* base = reinterpret_cast<const BYTE*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (!dir.VirtualAddress) return e;
  auto exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  e.names = exp->NumberOfNames;
  e.base = exp->Base;
  e.count = exp->NumberOfFunctions;
  return e;
}

// With a buffer length of 0, LoadStringW stores a pointer to the text inside the module's
// resources and answers its length. The text is copied by that length, not up to a zero, so a zero
// that belongs to the resource stays in the result. A missing text gives an empty string.
std::wstring Text(HMODULE module, UINT id) {
  const wchar_t* p = nullptr;
  int n = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&p), 0);
  return n > 0 && p ? std::wstring(p, static_cast<size_t>(n)) : L"";
}

}  // namespace

class PluginLibrary : public ::testing::Test {
 protected:
  // A member, so each test gets its own, made before the test body and released after it.
  handheld::Fresh fresh;
};

TEST_F(PluginLibrary, ExportsOrdinals240And241AndNoNames) {
  HMODULE dll = LoadLibraryW(kInstalledPlugin);
  ASSERT_NE(nullptr, dll);
  Exports e = ExportsOf(dll);
  EXPECT_EQ(0u, e.names);
  EXPECT_NE(nullptr, GetProcAddress(dll, MAKEINTRESOURCEA(240)));
  EXPECT_NE(nullptr, GetProcAddress(dll, MAKEINTRESOURCEA(241)));
  // The count covers each slot from the base on, gaps included. With base 240 and count 2 the loop
  // meets just the two expected ordinals; a wider table must answer null for the rest.
  for (DWORD ordinal = e.base; ordinal < e.base + e.count; ++ordinal) {
    if (ordinal == 240 || ordinal == 241) continue;
    EXPECT_EQ(nullptr, GetProcAddress(dll, MAKEINTRESOURCEA(ordinal))) << ordinal;
  }
  EXPECT_EQ(nullptr, GetProcAddress(dll, "InitializeCustomItem"));
  FreeLibrary(dll);
}

TEST_F(PluginLibrary, CarriesTheResourcesTheShellAndTheMenuUse) {
  HMODULE dll = LoadLibraryW(kInstalledPlugin);
  ASSERT_NE(nullptr, dll);
  // The options dialog, by name, 55 × 43 dialog units, no controls.
  HRSRC dialog = FindResourceW(dll, L"IDD_TODAY_CUSTOM", MAKEINTRESOURCEW(5));
  ASSERT_NE(nullptr, dialog);
  auto tmpl = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(dll, dialog)));
  ASSERT_NE(nullptr, tmpl);
  EXPECT_EQ(0, tmpl->cdit);
  EXPECT_EQ(55, tmpl->cx);
  EXPECT_EQ(43, tmpl->cy);
  // The shell must not scale the item.
  HRSRC aware = FindResourceW(dll, L"HI_RES_AWARE", L"CEUX");
  ASSERT_NE(nullptr, aware);
  // The size is asserted first because the next check reads the resource as one 16-bit word.
  ASSERT_EQ(2u, SizeofResource(dll, aware));
  EXPECT_EQ(1, *static_cast<const WORD*>(LockResource(LoadResource(dll, aware))));
  // The icon in its three sizes.
  for (int size : {64, 32, 16}) {
    HICON icon = static_cast<HICON>(LoadImageW(dll, MAKEINTRESOURCEW(51021), IMAGE_ICON, size,
                                               size, LR_DEFAULTCOLOR));
    ASSERT_NE(nullptr, icon) << size;
    ICONINFO info = {};
    GetIconInfo(icon, &info);
    BITMAP bm = {};
    GetObjectW(info.hbmColor, sizeof(bm), &bm);
    EXPECT_EQ(size, bm.bmWidth);
    // GetIconInfo hands out copies of both bitmaps, which the caller must delete besides
    // destroying the icon.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
  }
  // Texts are used in place, so each ends with its own zero.
  struct {
    UINT id;
    const wchar_t* text;
  } const texts[] = {{5561, L"Настройки"}, {603, L"Настройки подсветки"},
                     {605, L"Настройки Today"}, {5511, L"Нет"}, {5513, L"Да"}};
  // The appended zero counts in the comparison: "Да" must come back as three characters, so a
  // resource stored without its zero fails here.
  for (const auto& t : texts) EXPECT_EQ(std::wstring(t.text) + L'\0', Text(dll, t.id)) << t.id;
  FreeLibrary(dll);
}

TEST_F(PluginLibrary, BuildsAVisibleChildItemWindowOfItsClass) {
  ItemHost host;
  ASSERT_TRUE(host.Ready());
  wchar_t name[64] = {};
  GetClassNameW(host.item(), name, 64);
  EXPECT_STREQ(L"Lumora 1.4.3", name);
  GetWindowTextW(host.item(), name, 64);
  EXPECT_STREQ(L"Lumora 1.4.3", name);
  LONG style = GetWindowLongW(host.item(), GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_VISIBLE);
  WNDCLASSW wc = {};
  // The class is looked up under the library's own module handle, the instance it has to be
  // registered with.
  ASSERT_TRUE(GetClassInfoW(host.library(), L"Lumora 1.4.3", &wc));
  EXPECT_EQ(static_cast<UINT>(CS_HREDRAW | CS_VREDRAW), wc.style);
  EXPECT_EQ(GetStockObject(WHITE_BRUSH), wc.hbrBackground);
  RECT r;
  GetClientRect(host.item(), &r);
  EXPECT_EQ(240, r.right);
  EXPECT_EQ(0, r.bottom);  // the shell sizes it from the item height
}

TEST_F(PluginLibrary, UnloadingReleasesTheEventAndALaterLoadBuildsAgain) {
  {
    ItemHost host;
    ASSERT_TRUE(host.Ready());
    HANDLE e = OpenEventW(SYNCHRONIZE, FALSE, L"LumoraNSEv");
    EXPECT_NE(nullptr, e);
    // A named event lives as long as one handle to it is open. Left open, this one would make the
    // check after the block find the event even with the library gone.
    if (e) CloseHandle(e);
  }
  HANDLE e = OpenEventW(SYNCHRONIZE, FALSE, L"LumoraNSEv");
  EXPECT_EQ(nullptr, e) << "the library's handle was the last one";
  if (e) CloseHandle(e);
  ItemHost again;  // the class was given back, so it registers anew
  ASSERT_TRUE(again.Ready());
  EXPECT_EQ(1, again.Query());
}
