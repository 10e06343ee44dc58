#include <gtest/gtest.h>

#include "cfg/first_page.h"

// A stored page names one of the five pages; anything else, which only
// another program could have stored, opens the first.
TEST(FirstPage, KeepsAStoredPageOfTheFiveAndOpensTheFirstForAnyOther) {
  const struct {
    uint32_t stored;
    int shown;
  } cases[] = {{0, 0}, {1, 1}, {4, 4}, {5, 0}, {7, 0}, {0x7FFFFFFF, 0}, {0x80000000, 0}, {0xFFFFFFFF, 0}};
  for (const auto& c : cases) EXPECT_EQ(FirstPage(c.stored), c.shown) << c.stored;
}
