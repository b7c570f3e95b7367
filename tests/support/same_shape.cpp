/*
 * Compares two shapes by all that a client can ask of them: the elements in their order, the
 * lookups by name and by feature, and the moments and area. Numbers are compared exactly, with no
 * tolerance.
 */
#include "support/same_shape.h"

#include <gtest/gtest.h>

void ExpectSameShape(const MIxShape& made, const MIxShape& expected) {
  // Stops here on unequal sizes, since the loop reads both shapes at the same index; the caller's
  // test goes on all the same.
  ASSERT_EQ(made.Size(), expected.Size());
  EXPECT_TRUE(made.IsSameAs(expected));
  for (MIxShape::Index index = 0; index < expected.Size(); ++index) {
    const MIxElement& element = expected[index];
    SCOPED_TRACE(index);
    EXPECT_EQ(made[index].kind, element.kind);
    EXPECT_EQ(made[index].name, element.name);
    EXPECT_EQ(made[index].parts, element.parts);
    EXPECT_EQ(made[index].area, element.area);
    EXPECT_EQ(made.Match(element.kind, element.name), expected.Match(element.kind, element.name));
    EXPECT_EQ(made.MadeBy(element.kind, element.name.feature),
              expected.MadeBy(element.kind, element.name.feature));
  }
  EXPECT_EQ(made.VolumeMoments().has_value(), expected.VolumeMoments().has_value());
  // Where one side alone has moments, the line above has already failed, and there is nothing to
  // compare.
  if (made.VolumeMoments() && expected.VolumeMoments()) {
    const MIxMoments& mine = *made.VolumeMoments();
    const MIxMoments& theirs = *expected.VolumeMoments();
    EXPECT_EQ(mine.total, theirs.total);
    for (int axis = 0; axis < 3; ++axis) {
      SCOPED_TRACE(axis);
      EXPECT_EQ(mine.first[axis], theirs.first[axis]);
      for (int other = 0; other < 3; ++other) {
        EXPECT_EQ(mine.second[static_cast<std::size_t>(axis)][other],
                  theirs.second[static_cast<std::size_t>(axis)][other]);
      }
    }
  }
  EXPECT_EQ(made.Area(), expected.Area());
}
