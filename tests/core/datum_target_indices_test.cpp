/*
 * Fills lists of target indices from safe arrays and checks which entries are kept, replaced, cut
 * off or refused.
 */
#include "annotations/gdt/datums/target_indices.h"

#include <gmock/gmock.h>

#include "core/arguments/safe_array.h"
#include "support/results.h"

namespace {

struct DatumIndicesCase {
  std::vector<LONG> given;
  LONG count;
  std::vector<long> filled;
};

TEST(DatumTargetIndicesTest, ZerosAndMissingEntriesTakeTheSmallestFreeIndices) {
  // Given indices are reserved before gaps are filled: {0, 1, 0} becomes {2, 1, 3}, because the 1
  // further on is already taken. {5} with a count of 3 becomes {5, 1, 2}, and a count of 2 drops
  // the last two of four entries.
  const DatumIndicesCase cases[] = {
      {{1, 2, 3}, 3, {1, 2, 3}},   {{0, 0, 0}, 3, {1, 2, 3}}, {{2, 0, 0}, 3, {2, 1, 3}},
      {{0, 1, 0}, 3, {2, 1, 3}},   {{5}, 3, {5, 1, 2}},       {{7, 8, 9, 10}, 2, {7, 8}},
      {{0, 65535}, 2, {1, 65535}},
  };
  for (const DatumIndicesCase& each : cases) {
    CKxLongSafeArray values(each.given);
    std::vector<long> indices;
    ASSERT_OK(Kx3daUtil::FillTargetIndices(indices, values.GetArray(), each.count));
    EXPECT_EQ(indices, each.filled);
  }
}

// An index that does not fit in 16 bits is refused, not cut down to its low bits.
TEST(DatumTargetIndicesTest, AnIndexOutsideItsRangeOrAnArrayOfAnotherTypeIsRefused) {
  // Starts with an entry, so that finding the list empty shows that the refused call cleared it.
  std::vector<long> indices{4};
  for (const LONG refused : {65536, 65537, -1}) {
    CKxLongSafeArray values(std::vector<LONG>{1, refused});
    EXPECT_HR(Kx3daUtil::FillTargetIndices(indices, values.GetArray(), 2), E_INVALIDARG);
    EXPECT_TRUE(indices.empty());
  }
  CKxDoubleSafeArray doubles(std::vector<double>{1.0});
  EXPECT_HR(Kx3daUtil::FillTargetIndices(indices, doubles.GetArray(), 1), E_FAIL);
  EXPECT_HR(Kx3daUtil::FillTargetIndices(indices, nullptr, 1), E_INVALIDARG);
}

}  // namespace
