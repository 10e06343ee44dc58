// The installed torch.exe carries the resources a handheld's shell and the
// program itself look for, with the exact words they read.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "tests/support/handheld.h"
#include "tests/support/module_resources.h"

namespace {

class TorchModule : public ::testing::Test {
 protected:
  // The bytes of a resource, empty when there is none.
  std::string Bytes(LPCWSTR type, LPCWSTR name) const {
    std::vector<BYTE> bytes = torch_.Resource(name, type);
    return std::string(bytes.begin(), bytes.end());
  }
  handheld::ResourceModule torch_{std::wstring(handheld::kInstallFolder) + L"torch.exe"};
  HMODULE module = torch_.get();
};

std::string Words(std::initializer_list<uint16_t> words) {
  return std::string(reinterpret_cast<const char*>(words.begin()), words.size() * 2);
}

std::string Wide(const wchar_t* text) {
  return std::string(reinterpret_cast<const char*>(text), (wcslen(text) + 1) * sizeof(wchar_t));
}

TEST_F(TorchModule, DialogTemplateIsAWhitePopUpOfTheTorchClassWithoutControls) {
  ASSERT_TRUE(module);
  std::string expected = Words({0x0048, 0x8000,    // style 0x80000048
                                0x0000, 0x8000,    // extended style 0x80000000
                                0,                 // no controls
                                0, 0, 156, 129,    // at 0,0, 156 x 129 units
                                0}) +              // no menu
                         Wide(L"LumoraTorch") +    // the class, as spelled
                         Words({0}) +              // empty title
                         Words({8}) + Wide(L"MS Shell Dlg");
  EXPECT_EQ(expected, Bytes(RT_DIALOG, MAKEINTRESOURCEW(105)));
}

TEST_F(TorchModule, StringOneNamesTheClassWithItsTerminator) {
  ASSERT_TRUE(module);
  // Block 1 holds strings 0 to 15: counted texts, string 1 second.
  std::string block = Bytes(RT_STRING, MAKEINTRESOURCEW(1));
  ASSERT_GE(block.size(), 4u);
  const uint16_t* words = reinterpret_cast<const uint16_t*>(block.data());
  EXPECT_EQ(0, words[0]);
  ASSERT_EQ(12, words[1]);  // "LumoraTorch" and its zero
  ASSERT_GE(block.size(), (2 + 12) * 2u);
  EXPECT_EQ(Wide(L"LumoraTorch"), block.substr(4, 24));
}

TEST_F(TorchModule, IconGroupHoldsA32And16PixelImageOf32Bits) {
  ASSERT_TRUE(module);
  std::string group = Bytes(RT_GROUP_ICON, MAKEINTRESOURCEW(101));
  ASSERT_EQ(6u + 2 * 14, group.size());
  const uint8_t* g = reinterpret_cast<const uint8_t*>(group.data());
  EXPECT_EQ(1, g[2] | g[3] << 8);  // icons
  ASSERT_EQ(2, g[4] | g[5] << 8);
  const int sizes[] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    const uint8_t* e = g + 6 + 14 * i;
    EXPECT_EQ(sizes[i], e[0]);
    EXPECT_EQ(sizes[i], e[1]);
    EXPECT_EQ(32, e[6] | e[7] << 8) << "bits of image " << i;
    // The image itself: a 32-bit bitmap of that size.
    std::string image = Bytes(RT_ICON, MAKEINTRESOURCEW(e[12] | e[13] << 8));
    ASSERT_GE(image.size(), 40u);
    const int32_t* header = reinterpret_cast<const int32_t*>(image.data());
    EXPECT_EQ(sizes[i], header[1]);
    EXPECT_EQ(2 * sizes[i], header[2]);  // colour rows and mask rows
    EXPECT_EQ(32, reinterpret_cast<const uint16_t*>(image.data())[7]);
  }
  // And the system makes icons of both sizes from it.
  for (int size : sizes) {
    HICON icon = static_cast<HICON>(
        LoadImageW(module, MAKEINTRESOURCEW(101), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    EXPECT_TRUE(icon) << size;
    if (icon) DestroyIcon(icon);
  }
}

TEST_F(TorchModule, HiResAwareIsTheSixteenBitValueOne) {
  ASSERT_TRUE(module);
  EXPECT_EQ(Words({1}), Bytes(L"CEUX", L"HI_RES_AWARE"));
}

}  // namespace
