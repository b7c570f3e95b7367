// The lists of a 3D sketch's entities, kept between reads, against a walk of the sketch made afresh
// after every kind of edit, undo and redo among them.

#include <random>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/ellipse3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/geometry.h"
#include "idl/sketch3d/codes.h"
#include "objstore/database.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

CComVariant KeptAt(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

CComVariant KeptUp() {
  return CComVariant(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p));
}

bool IsKeptLine(const RDxGeometry3& geometry) {
  const auto* line = KxMetaCast<RDxLine3>(&geometry);
  return line && !KxIsA<RDxHandle3>(line) && line->GetStartPoint() && line->GetEndPoint();
}

bool IsKeptArc(const RDxGeometry3& geometry) {
  const auto* arc = KxMetaCast<RDxSketchArc3>(&geometry);
  return arc && arc->IsOpen();
}

bool IsKeptCircle(const RDxGeometry3& geometry) {
  const auto* circle = KxMetaCast<RDxSketchCircle3>(&geometry);
  return circle && !circle->IsOpen();
}

// A full ellipse, or an open piece of one.
template <bool kOpen>
bool IsKeptEllipse(const RDxGeometry3& geometry) {
  const auto* ellipse = KxMetaCast<RDxSketchEllipse3>(&geometry);
  return ellipse && ellipse->IsOpen() == kOpen;
}

bool IsKeptPoint(const RDxGeometry3& geometry) {
  const auto* point = KxMetaCast<RDxPoint3>(&geometry);
  return point && !point->IsSplineHandleTip();
}

// A 3D sketch, and a second one beside it, edited at random.
class KeptLists3DTest : public PartTest {
 protected:
  // Undo stops at the two sketches.
  void SetUp() override {
    const auto* node = NodeOf<RDxSketch3d>(sketch_.Object());
    ASSERT_TRUE(node);
    RSe::DatabaseOf(node)->ClearHistory();
  }

  struct Kind {
    const wchar_t* collection;
    bool (*lists)(const RDxGeometry3&);
  };

  static constexpr Kind kKinds[] = {{L"SketchLines3D", IsKeptLine},
                                    {L"SketchArcs3D", IsKeptArc},
                                    {L"SketchCircles3D", IsKeptCircle},
                                    {L"SketchEllipses3D", IsKeptEllipse<false>},
                                    {L"SketchEllipticalArcs3D", IsKeptEllipse<true>},
                                    {L"SketchPoints3D", IsKeptPoint}};

  // Each list of the sketch holds, in order, what a walk of the sketch finds now, and each line
  // reads the length of its end points to the bit.
  static void ExpectListsAsWalked(const Late& sketch, int step) {
    const auto* node = NodeOf<RDxSketch3d>(sketch.Object());
    ASSERT_TRUE(node);
    for (const Kind& kind : kKinds) {
      std::vector<RDxGeometry3*> walked;
      for (RDxGeometry3* geometry : node->GetGeometries()) {
        if (!geometry->IsWorkGeometry() && kind.lists(*geometry)) {
          walked.push_back(geometry);
        }
      }
      const Late listed = sketch(kind.collection);
      ASSERT_EQ(listed(L"Count").Integer(), static_cast<LONG>(walked.size()))
          << "step " << step << ", " << kind.collection;
      for (std::size_t index = 0; index < walked.size(); ++index) {
        const Late item = listed(L"Item", static_cast<LONG>(index + 1));
        ASSERT_EQ(NodeOf<RDxGeometry3>(item.Object()), walked[index])
            << "step " << step << ", " << kind.collection << " " << index + 1;
        if (kind.lists == IsKeptLine) {
          const auto* line = static_cast<const RDxLine3*>(walked[index]);
          EXPECT_EQ(item(L"Length").Number(),
                    line->GetStartPoint()->GetPoint().distanceTo(line->GetEndPoint()->GetPoint()))
              << "step " << step << ", line " << index + 1;
        }
      }
    }
  }

  // A line, an arc, a point or a count of them taken at random from what the sketch lists now.
  Late Any(const Late& sketch, const wchar_t* collection) {
    const Late listed = sketch(collection);
    const LONG count = listed(L"Count").Integer();
    return count == 0 ? listed : listed(L"Item", Pick(1, count));
  }

  LONG Pick(LONG low, LONG high) { return std::uniform_int_distribution<LONG>(low, high)(random_); }
  double Coordinate() { return Pick(0, 12); }

  // One edit of the sketch, which may be refused; a refusal changes nothing.
  void Edit(const Late& sketch) {
    const Late lines = sketch(L"SketchLines3D");
    switch (Pick(0, 11)) {
      case 0:
      case 1:
        lines(L"AddByTwoPoints", KeptAt(Coordinate(), Coordinate(), Coordinate()),
              KeptAt(Coordinate(), Coordinate(), Coordinate()));
        break;
      case 2:
      case 3: {
        const Late from = Any(sketch, L"SketchLines3D");
        if (from(L"Type").Integer() != kSketchLines3DObject) {
          lines(L"AddByTwoPoints", from(L"EndSketchPoint"),
                KeptAt(Coordinate(), Coordinate(), Coordinate() + 20));
        }
        break;
      }
      case 4: {
        // A bend where two lines meet at the end of one.
        const Late corner = Any(sketch, L"SketchLines3D")(L"EndSketchPoint");
        const Late curves = corner(L"AttachedCurves");
        if (curves.Result() == S_OK && curves(L"Count").Integer() >= 2) {
          sketch(L"SketchArcs3D")(L"AddBetweenEntities", curves(L"Item", 1), curves(L"Item", 2),
                                  0.5);
        }
        break;
      }
      case 5:
        sketch(L"SketchArcs3D")(L"AddByThreePoints", KeptAt(Coordinate(), 0, 0),
                                KeptAt(Coordinate() + 1, 1, 0), KeptAt(Coordinate() + 2, 0, 0));
        break;
      case 6:
        sketch(L"SketchCircles3D")(L"AddByCenterRadius",
                                   KeptAt(Coordinate(), Coordinate(), Coordinate()), KeptUp(),
                                   static_cast<double>(Pick(1, 3)));
        break;
      case 7: {
        const wchar_t* kinds[] = {L"SketchLines3D", L"SketchArcs3D", L"SketchCircles3D",
                                  L"SketchPoints3D"};
        Any(sketch, kinds[Pick(0, 3)])(L"Delete");
        break;
      }
      case 8:
        // Joins two points, so that the lines of one now end at the other.
        Any(sketch, L"SketchPoints3D")(L"ConnectTo", Any(sketch, L"SketchPoints3D"));
        break;
      case 9: {
        const Late constraints = sketch(L"GeometricConstraints3D");
        if (Pick(0, 1) == 0) {
          constraints(L"AddGround", Any(sketch, L"SketchLines3D"));
        } else {
          constraints(L"AddParallel", Any(sketch, L"SketchLines3D"), Any(sketch, L"SketchLines3D"));
        }
        break;
      }
      case 10: {
        const Late line = Any(sketch, L"SketchLines3D");
        if (line(L"Type").Integer() != kSketchLines3DObject) {
          line.Put(L"Construction", CComVariant(!line(L"Construction").Flag()));
        }
        break;
      }
      default:
        Any(sketch, L"SketchLines3D")(L"Geometry");
        break;
    }
  }

  std::mt19937 random_;
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late beside_ = Late(part_.Script())(L"Sketches3D")(L"Add");
};

TEST_F(KeptLists3DTest, ListsReadAsAFreshWalkAfterEditsUndoAndRedo) {
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U, 6U}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    random_.seed(seed);
    for (int step = 0; step < 160; ++step) {
      const LONG move = Pick(0, 9);
      if (move < 6) {
        Edit(move == 0 ? beside_ : sketch_);
      } else if (move < 8) {
        for (LONG undo = Pick(1, 4); undo > 0; --undo) {
          part_->Undo();
        }
      } else {
        for (LONG redo = Pick(1, 4); redo > 0; --redo) {
          part_->Redo();
        }
      }
      // Reads are skipped at random, so that a list follows several steps at once.
      if (Pick(0, 2) == 0) {
        ExpectListsAsWalked(sketch_, step);
        ExpectListsAsWalked(beside_, step);
        if (HasFailure()) {
          return;
        }
      }
    }
    ExpectListsAsWalked(sketch_, -1);
    ExpectListsAsWalked(beside_, -1);
  }
}

}  // namespace
