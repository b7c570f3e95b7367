#include "modelquery/shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "support/same_shape.h"

namespace {

using Index = MIxShape::Index;

constexpr std::size_t kQuads = 10;
constexpr std::uint32_t kOwnFeature = 1;
constexpr double kFaceArea = 10;
constexpr double kRimArea = 1;

// What comes in before the vertex of one quad: a vertex alone, or a rim (a vertex, the circle on
// it and the loop of that circle), whose loop is one more of the quad's face.
struct Extra {
  std::size_t quad;
  bool rim;
  std::uint32_t feature;
};

// A shape of quads, each a vertex, an edge on it, the loop of that edge and the face of that
// loop, with the extras made in the order in which they stand.
MIxShape Made(const std::vector<Extra>& extras) {
  MIxShape shape;
  // Each feature numbers its own, so that an element has one name in every shape.
  std::map<std::uint32_t, std::uint32_t> made;
  for (std::size_t quad = 0; quad < kQuads; ++quad) {
    std::vector<Index> loops;
    for (const Extra& extra : extras) {
      if (extra.quad != quad) {
        continue;
      }
      const NMxName name{extra.feature, NMxRole::kStart, ++made[extra.feature]};
      const Index vertex =
          shape.Add({MIxKind::kVertex, name, {}, ZmGePoint3d(name.source, extra.feature, 0)});
      if (extra.rim) {
        const Index edge = shape.Add({MIxKind::kEdge, name, {vertex, vertex}});
        loops.push_back(shape.Add({MIxKind::kLoop, name, {edge}}));
      }
    }
    const NMxName name{kOwnFeature, NMxRole::kSide, ++made[kOwnFeature]};
    const Index vertex = shape.Add({MIxKind::kVertex, name, {}, ZmGePoint3d(name.source, 0, 0)});
    const Index edge = shape.Add({MIxKind::kEdge, name, {vertex, vertex}});
    loops.insert(loops.begin(), shape.Add({MIxKind::kLoop, name, {edge}}));
    const double area = kFaceArea - kRimArea * static_cast<double>(loops.size() - 1);
    shape.Add({MIxKind::kFace, name, loops, {}, area});
  }
  return shape;
}

// The elements of `grown` that `feature` made put into `shape`, which has all others of it, each
// before the element that stands after it there, and the loops of the rims given to their faces.
void Grow(MIxShape& shape, const MIxShape& grown, std::uint32_t feature) {
  std::vector<std::pair<Index, MIxElement>> placed;
  std::vector<std::pair<Index, Index>> loops;  // Face and loop, where they come to stand.
  for (Index index = MIxShape::kBodyIndex + 1; index < grown.Size(); ++index) {
    const MIxElement& element = grown[index];
    if (element.name.feature == feature) {
      placed.emplace_back(index - placed.size(), element);
    } else if (element.kind == MIxKind::kFace) {
      const std::size_t had = shape[index - placed.size()].parts.size();
      for (std::size_t loop = had; loop < element.parts.size(); ++loop) {
        loops.emplace_back(index, element.parts[loop]);
      }
    }
  }
  shape.Insert(std::move(placed));
  for (const auto& [face, loop] : loops) {
    shape.AddLoop(face, loop, kRimArea);
  }
}

// Elements put in at one place, at several and at more than a few, into a shape searched by name
// before or not, then more of them into the shape that they made, and an element added after
// all: each is as the shape made in that order.
TEST(ShapeTest, ElementsPutInStandAsIfMadeInTheirPlaces) {
  struct Case {
    std::vector<Extra> first;
    std::vector<Extra> then;
  };
  const std::vector<Case> cases = {
      // One place, then one at the very first quad.
      {{{4, false, 2}}, {{0, false, 3}}},
      // Eight places, two rims and two vertices, then a rim among them.
      {{{1, true, 2}, {3, false, 2}, {3, false, 2}, {8, true, 2}}, {{5, true, 3}}},
      // Nine places, three rims, the last at the last quad, then eleven more among them.
      {{{0, true, 2}, {6, true, 2}, {9, true, 2}},
       {{2, true, 3}, {6, true, 3}, {7, false, 3}, {7, true, 3}, {9, false, 3}}},
  };
  for (const bool searched : {false, true}) {
    for (std::size_t number = 0; number < cases.size(); ++number) {
      SCOPED_TRACE(testing::Message() << "case " << number << (searched ? ", searched" : ""));
      const Case& test = cases[number];
      std::vector<Extra> both = test.first;
      both.insert(both.end(), test.then.begin(), test.then.end());
      MIxShape shape = Made({});
      if (searched) {
        EXPECT_EQ(shape.MadeBy(MIxKind::kFace, kOwnFeature).size(), kQuads);
      }
      const MIxShape once = Made(test.first);
      Grow(shape, once, 2);
      ExpectSameShape(shape, once);
      const MIxShape copy = shape;
      MIxShape twice = Made(both);
      Grow(shape, twice, 3);
      ExpectSameShape(shape, twice);
      ExpectSameShape(copy, once);
      const MIxElement last{MIxKind::kVertex, {4, NMxRole::kEnd, 1}, {}, ZmGePoint3d(0, 0, 9)};
      EXPECT_EQ(shape.Add(last), twice.Add(last));
      ExpectSameShape(shape, twice);
      EXPECT_EQ(shape.Digest(), twice.Digest());
    }
  }
}

// Elements put in again and again, far more times than the shape keeps their renumberings for,
// while only the faces are read: what is read at any time is as the shape made in that order.
TEST(ShapeTest, ElementsPutInManyTimesOverAreAsIfMadeInTheirPlaces) {
  MIxShape shape = Made({});
  std::vector<Extra> extras;
  for (std::uint32_t step = 0; step < 150; ++step) {
    const std::size_t quad = step * 7 % kQuads;
    extras.push_back({quad, step % 3 == 0, step + 2});
    const MIxShape made = Made(extras);
    Grow(shape, made, step + 2);
    if (step % 37 == 0 || step == 149) {
      SCOPED_TRACE(step);
      ExpectSameShape(shape, made);
    }
  }
}

}  // namespace
