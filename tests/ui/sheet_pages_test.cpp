// The sheet's page entries: grown by exactly one entry per page, kept
// whole when they cannot grow, and looked up only inside the pages.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <vector>

#include "ui/property_sheet.h"

namespace {

// Runs AppendPage, PageAt and FreePages with an allocator that logs each size asked for and can be
// told to refuse. The log and the refusal switch are globals shared by the fixture's tests, so
// SetUp resets them before each one, and TearDown frees what the test's entries still hold. The
// last test goes through PropertySheet::AddPage instead, which takes no allocator.
std::vector<size_t> g_asked;
bool g_refuse = false;

// Logs the size before refusing, so refused requests count too. A refusal leaves the old block
// untouched, as a failed realloc does.
void* Recording(void* block, size_t bytes) {
  g_asked.push_back(bytes);
  return g_refuse ? nullptr : realloc(block, bytes);
}

class PageEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_asked.clear();
    g_refuse = false;
  }
  void TearDown() override { FreePages(&pages); }
  PageEntries pages = {0, nullptr};
  // No object lives at this address; it may be stored and compared but never called through.
  DialogBase* const kPage = reinterpret_cast<DialogBase*>(static_cast<uintptr_t>(0x1000));
};

TEST_F(PageEntriesTest, EachPageGrowsTheArrayByExactlyOneEntry) {
  for (unsigned i = 0; i < 5; ++i) {
    PageEntry entry = {kPage, 300 + i, 5102};
    ASSERT_TRUE(AppendPage(&pages, entry, Recording));
  }
  ASSERT_EQ(pages.count, 5u);
  ASSERT_EQ(g_asked.size(), 5u);
  // The first call asks for one entry's bytes and the fifth for five, so no spare room is ever
  // requested.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(g_asked[i], (i + 1) * sizeof(PageEntry));
  for (unsigned i = 0; i < 5; ++i) {
    EXPECT_EQ(pages.entries[i].captionId, 300 + i);
    EXPECT_EQ(pages.entries[i].templateId, 5102u);
    EXPECT_EQ(pages.entries[i].page, kPage);
  }
}

TEST_F(PageEntriesTest, AnArrayThatCannotGrowKeepsItsPagesAndDoesNotCountTheNewOne) {
  PageEntry first = {kPage, 5505, 5102}, second = {kPage, 529, 5102};
  ASSERT_TRUE(AppendPage(&pages, first, Recording));
  ASSERT_TRUE(AppendPage(&pages, second, Recording));
  // Kept to show that the refused growth neither moved nor replaced the array.
  PageEntry* before = pages.entries;
  g_refuse = true;
  PageEntry refused = {kPage, 583, 5102};
  EXPECT_FALSE(AppendPage(&pages, refused, Recording));
  EXPECT_EQ(pages.count, 2u);
  EXPECT_EQ(pages.entries, before);
  EXPECT_EQ(pages.entries[1].captionId, 529u);
  // Memory back: the next page comes after the ones kept.
  g_refuse = false;
  EXPECT_TRUE(AppendPage(&pages, refused, Recording));
  ASSERT_EQ(pages.count, 3u);
  EXPECT_EQ(pages.entries[2].captionId, 583u);
}

TEST_F(PageEntriesTest, ACountThatNoSizeCanHoldIsRefusedBeforeAnyAllocation) {
  PageEntry entry = {kPage, 1, 2};
  // One more page would wrap this count to 0. The empty log below shows that the refusal comes
  // before the allocator is called.
  PageEntries full = {UINT32_MAX, nullptr};
  EXPECT_FALSE(AppendPage(&full, entry, Recording));
  EXPECT_EQ(full.count, UINT32_MAX);
  EXPECT_TRUE(g_asked.empty());
  EXPECT_FALSE(AppendPage(nullptr, entry, Recording));
  EXPECT_FALSE(AppendPage(&pages, entry, nullptr));
  EXPECT_EQ(pages.count, 0u);
}

TEST_F(PageEntriesTest, LookUpOnlyInsideThePages) {
  PageEntry entry = {kPage, 7, 8};
  ASSERT_TRUE(AppendPage(&pages, entry, Recording));
  ASSERT_TRUE(AppendPage(&pages, entry, Recording));
  EXPECT_EQ(PageAt(pages, 0), &pages.entries[0]);
  EXPECT_EQ(PageAt(pages, 1), &pages.entries[1]);
  // With two pages, 2 is the first index outside. 4294967296 would become 0 if cut to 32 bits and
  // wrongly find the first page.
  for (long long outside : {-1LL, 2LL, 7LL, -2147483648LL, 4294967296LL})
    EXPECT_EQ(PageAt(pages, outside), nullptr) << outside;
  // Both fields are reset, so TearDown can free the same entries again.
  FreePages(&pages);
  EXPECT_EQ(pages.count, 0u);
  EXPECT_EQ(pages.entries, nullptr);
  EXPECT_EQ(PageAt(pages, 0), nullptr);
}

TEST(PropertySheetPages, AddPageKeepsCallOrderAndTheSheetStartsEmpty) {
  LanguageResources language;
  PropertySheet sheet(&language);
  EXPECT_EQ(sheet.title, nullptr);
  EXPECT_EQ(sheet.currentPage, 0);
  EXPECT_EQ(sheet.pages.count, 0u);
  EXPECT_EQ(sheet.tabControl, nullptr);
  EXPECT_EQ(sheet.shownPage, nullptr);
  DialogBase* const page = reinterpret_cast<DialogBase*>(static_cast<uintptr_t>(0x2000));
  const UINT captions[] = {5505, 529, 583, 531, 5507};
  // Only caption 5507 gets template 5101, which shows that each template stays with its own
  // caption.
  for (UINT caption : captions) EXPECT_TRUE(sheet.AddPage(page, caption == 5507 ? 5101 : 5102, caption, -1));
  ASSERT_EQ(sheet.pages.count, 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sheet.pages.entries[i].captionId, captions[i]);
  EXPECT_EQ(sheet.pages.entries[4].templateId, 5101u);
}

}  // namespace
