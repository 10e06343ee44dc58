// The installed Cfg.exe and Cfg.exe.mui carry the resources the shell, the
// dialog manager, a second start and the language record look for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"
#include "tests/support/module_resources.h"

namespace {

using handheld::ResourceModule;
using handheld::Words;

const std::wstring kCfg = std::wstring(handheld::kInstallFolder) + L"Cfg.exe";
const std::wstring kCfgMui = kCfg + L".mui";

const WORD kRcData = 10, kDialog = 5, kGroupIcon = 14;

const std::vector<WORD> kMenuBar = {51020, 2,
                                    0xFFFE, 60000, 4, 0x10, 5501, 0, 0xFFFF,
                                    0xFFFE, 2,     4, 0x10, 5503, 0, 0xFFFF};

void Append(std::vector<WORD>* words, const wchar_t* text) {
  for (const wchar_t* c = text; *c; ++c) words->push_back(static_cast<WORD>(*c));
  words->push_back(0);
}

// A template's head up to its font: style, extended style, item count,
// place and size, no menu, then the class, an empty title and font 8
// "MS Shell Dlg".
std::vector<WORD> Head(DWORD style, WORD items, WORD cx, WORD cy, const wchar_t* cls) {
  std::vector<WORD> w = {LOWORD(style), HIWORD(style), 0, 0, items, 0, 0, cx, cy, 0};
  if (*cls) {
    Append(&w, cls);
  } else {
    w.push_back(0);
  }
  w.push_back(0);
  w.push_back(8);
  Append(&w, L"MS Shell Dlg");
  return w;
}

std::vector<WORD> Prefix(const std::vector<WORD>& words, size_t n) {
  return std::vector<WORD>(words.begin(), words.begin() + (n < words.size() ? n : words.size()));
}

TEST(CfgResources, SheetTemplateOfTheClassASecondStartFinds) {
  ResourceModule cfg(kCfg);
  ASSERT_TRUE(cfg.get());
  std::vector<WORD> t = Words(cfg.Resource(MAKEINTRESOURCEW(100), MAKEINTRESOURCEW(kDialog)));
  ASSERT_GE(t.size(), 2u);
  DWORD style = t[0] | static_cast<DWORD>(t[1]) << 16;
  EXPECT_EQ(WS_POPUP, style & (WS_POPUP | WS_CHILD));
  EXPECT_TRUE(style & DS_SETFONT);
  // The class as spelt, not upper-cased as a resource compiler stores it.
  std::vector<WORD> expected = Head(style, 0, 62, 47, L"Lumora");
  EXPECT_EQ(expected, Prefix(t, expected.size()));
}

TEST(CfgResources, MenuBarIconAndHighResolutionMark) {
  ResourceModule cfg(kCfg);
  ASSERT_TRUE(cfg.get());
  EXPECT_EQ(kMenuBar, Words(cfg.Resource(MAKEINTRESOURCEW(51020), MAKEINTRESOURCEW(kRcData))));
  EXPECT_EQ((std::vector<WORD>{1}), Words(cfg.Resource(L"HI_RES_AWARE", L"CEUX")));
  // Icon group 51021: 64, 32 and 16 pixels, 32 bits each.
  std::vector<BYTE> group = cfg.Resource(MAKEINTRESOURCEW(51021), MAKEINTRESOURCEW(kGroupIcon));
  ASSERT_GE(group.size(), 6u);
  WORD count = Words(group)[2];
  ASSERT_EQ(3, count);
  ASSERT_GE(group.size(), 6u + 14u * count);
  const int sizes[] = {64, 32, 16};
  for (int i = 0; i < count; ++i) {
    const BYTE* e = group.data() + 6 + 14 * i;
    EXPECT_EQ(sizes[i], e[0] ? e[0] : 256) << i;
    EXPECT_EQ(32, e[6] | e[7] << 8) << "bits of image " << i;
    HICON icon = static_cast<HICON>(
        LoadImageW(cfg.get(), MAKEINTRESOURCEW(51021), IMAGE_ICON, sizes[i], sizes[i], LR_DEFAULTCOLOR));
    EXPECT_TRUE(icon) << sizes[i];
    if (icon) DestroyIcon(icon);
  }
}

// Centred pop-ups with caption and system menu, not full-screen dialogs,
// each with its own controls.
TEST(CfgResources, ValueEditorTemplatesAreCentredPopUpsOfTheirSizeAndControls) {
  const DWORD kEditorStyle = 0x80C80848;
  const struct {
    WORD id, items, cx, cy;
  } editors[] = {{5103, 11, 118, 94}, {5104, 8, 117, 85}, {5105, 14, 117, 85}};
  ResourceModule cfg(kCfg);
  ASSERT_TRUE(cfg.get());
  for (const auto& e : editors) {
    SCOPED_TRACE(e.id);
    std::vector<WORD> t = Words(cfg.Resource(MAKEINTRESOURCEW(e.id), MAKEINTRESOURCEW(kDialog)));
    std::vector<WORD> expected = Head(kEditorStyle, e.items, e.cx, e.cy, L"");
    EXPECT_EQ(expected, Prefix(t, expected.size()));
  }
}

// Every text of the program in the language library, used in place like
// the program's own: each entry holds its terminator. The menu bar comes
// from the library too; templates never do.
TEST(CfgResources, TheEnglishLibraryHasEveryTextAndTheMenuBarButNoTemplates) {
  ResourceModule cfg(kCfg), mui(kCfgMui);
  ASSERT_TRUE(cfg.get());
  ASSERT_TRUE(mui.get());
  auto own = cfg.Strings(), english = mui.Strings();
  ASSERT_FALSE(own.empty());
  for (const auto& text : own) {
    SCOPED_TRACE(text.first);
    EXPECT_EQ(L'\0', text.second.back()) << "the program's text has no terminator";
    auto found = english.find(text.first);
    ASSERT_NE(found, english.end()) << "missing from the library";
    EXPECT_GT(found->second.size(), 1u) << "empty in the library";
    EXPECT_EQ(L'\0', found->second.back()) << "the library's text has no terminator";
  }
  EXPECT_EQ(kMenuBar, Words(mui.Resource(MAKEINTRESOURCEW(51020), MAKEINTRESOURCEW(kRcData))));
  for (WORD id : {100, 5101, 5102, 5103, 5104, 5105})
    EXPECT_TRUE(mui.Resource(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kDialog)).empty()) << id;
}

}  // namespace
