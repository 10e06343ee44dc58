// The installed popup.exe and popup.exe.mui carry the resources the shell,
// the dialog manager and the language record look for.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "platform/ce.h"
#include "tests/support/handheld.h"
#include "tests/support/module_resources.h"

namespace {

const std::wstring kPopup = std::wstring(handheld::kInstallFolder) + L"popup.exe";
const std::wstring kPopupMui = kPopup + L".mui";

using handheld::Words;

class Module : public handheld::ResourceModule {
 public:
  using ResourceModule::ResourceModule;
  // The text as the product takes it: a pointer to a terminated entry.
  std::wstring Text(UINT id) const {
    LPCWSTR t = ce::LoadStringW(get(), id, nullptr, 0);
    return t ? t : L"<none>";
  }
};

const std::vector<WORD> kMenuBar = {40000, 2,
                                    0xFFFE, 1, 4, 0x10, 103, 0, 0xFFFF,
                                    0xFFFE, 1000, 4, 0x10, 5561, 0, 0xFFFF};

// Reads a text field of a dialog template (0xFFFF + ordinal, or a text).
std::wstring Field(const WORD*& p) {
  if (*p == 0xFFFF) {
    std::wstring s = L"#" + std::to_wstring(p[1]);
    p += 2;
    return s;
  }
  std::wstring s(reinterpret_cast<const wchar_t*>(p));
  p += s.size() + 1;
  return s;
}

TEST(PopupResources, DialogOfItsOwnClassWithOneOkButton) {
  Module m(kPopup);
  ASSERT_NE(nullptr, m.get());
  std::vector<BYTE> d = m.Resource(MAKEINTRESOURCEW(130), MAKEINTRESOURCEW(5));
  ASSERT_GE(d.size(), sizeof(DLGTEMPLATE));
  DLGTEMPLATE t;
  memcpy(&t, d.data(), sizeof(t));
  EXPECT_EQ(1, t.cdit);
  EXPECT_EQ(120, t.cx);
  EXPECT_EQ(105, t.cy);
  EXPECT_TRUE(t.style & DS_SETFONT);
  const WORD* p = reinterpret_cast<const WORD*>(d.data() + 18);
  EXPECT_EQ(L"", Field(p)) << "no menu";
  EXPECT_EQ(L"BrelPopup_cLass", Field(p));
  Field(p);  // caption
  EXPECT_EQ(8, *p++);
  EXPECT_EQ(L"MS Shell Dlg", Field(p));
  // The one item, DWORD aligned: style, extended style, x, y, cx, cy, id.
  size_t at = (reinterpret_cast<const BYTE*>(p) - d.data() + 3) & ~size_t(3);
  ASSERT_LE(at + 18, d.size());
  const WORD* item = reinterpret_cast<const WORD*>(d.data() + at);
  EXPECT_EQ(IDOK, item[8]);
  const WORD* q = item + 9;
  EXPECT_EQ(L"#128", Field(q)) << "a button";
  EXPECT_EQ(L"OK", Field(q));
}

TEST(PopupResources, MenuBarTextsIconAndHighResolutionMark) {
  Module m(kPopup);
  ASSERT_NE(nullptr, m.get());
  EXPECT_EQ(kMenuBar, Words(m.Resource(MAKEINTRESOURCEW(40000), MAKEINTRESOURCEW(10))));
  EXPECT_EQ(L"OK", m.Text(103));
  EXPECT_EQ(L"Настройка", m.Text(5561));
  std::vector<BYTE> aware = m.Resource(L"HI_RES_AWARE", L"CEUX");
  EXPECT_EQ((std::vector<WORD>{1}), Words(aware));
  // The icon group: 64, 32 and 16 pixels, 32 bits each.
  std::vector<BYTE> group = m.Resource(MAKEINTRESOURCEW(51021), MAKEINTRESOURCEW(14));
  ASSERT_GE(group.size(), 6u);
  WORD count = Words(group)[2];
  ASSERT_EQ(3, count);
  ASSERT_GE(group.size(), 6u + 14u * count);
  std::vector<int> sizes;
  for (int i = 0; i < count; ++i) {
    const BYTE* e = group.data() + 6 + 14 * i;
    sizes.push_back(e[0] ? e[0] : 256);
    WORD bits;
    memcpy(&bits, e + 6, 2);
    EXPECT_EQ(32, bits);
  }
  EXPECT_EQ((std::vector<int>{64, 32, 16}), sizes);
}

TEST(PopupResources, TheEnglishLibraryHoldsTheTextsAndTheMenuBar) {
  Module m(kPopupMui);
  ASSERT_NE(nullptr, m.get());
  EXPECT_EQ(kMenuBar, Words(m.Resource(MAKEINTRESOURCEW(40000), MAKEINTRESOURCEW(10))));
  EXPECT_EQ(L"OK", m.Text(103));
  EXPECT_EQ(L"Settings", m.Text(5561));
  // Templates always come from the program itself.
  EXPECT_TRUE(m.Resource(MAKEINTRESOURCEW(130), MAKEINTRESOURCEW(5)).empty());
}

}  // namespace
