// RuntimeTest.cpp: the device run-time's generator is the standard's example
// generator, reproducible from a seed and spanning 0..32767.
#include <gtest/gtest.h>

#include "platform/System.h"

namespace {

TEST(Runtime, SeedOneStartsWithTheKnownDraws) {
  crt::srand(1);
  EXPECT_EQ(crt::rand(), 16838);
  EXPECT_EQ(crt::rand(), 5758);
  EXPECT_EQ(crt::rand(), 10113);
}

TEST(Runtime, DrawsCoverTheWholeRange) {
  crt::srand(12345);
  int low = 32767, high = 0;
  for (int i = 0; i < 200000; ++i) {
    int r = crt::rand();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 32767);
}

}  // namespace
