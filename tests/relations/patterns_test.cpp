// Circular and rectangular patterns of sketch geometry, as a script uses them.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "apikit/object_collection.h"
#include "dsgmodel/sketch/conic2.h"
#include "dsgmodel/sketch/pattern2.h"
#include "idl/features/pattern_boundary.h"
#include "idl/sketch/patterns.h"
#include "objstore/database.h"
#include "sketch/sketch_test.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

CComVariant Missing() {
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  return missing;
}

// Line L along the X axis, circle C beyond its end and point P above its start.
class PatternsTest : public SketchTest {
 protected:
  static CComPtr<ObjectCollection> CollectionOf(std::initializer_list<Late> items) {
    KxObjectList objects;
    for (const Late& item : items) {
      objects.emplace_back(item.Object());
    }
    return As<ObjectCollection>(KxNew<CKxObjectCollection>(std::move(objects)));
  }

  Late CircularOfCircle(const CComVariant& count) const {
    return circular_(L"CreateDefinition", CollectionOf({circle_}), point_, Missing(), count);
  }

  LONG Circles() const { return circles_(L"Count").Integer(); }

  // Whether a circle of the sketch has its centre there.
  bool HasCircleAt(double x, double y) const {
    for (LONG index = 1; index <= Circles(); ++index) {
      const Late center = circles_(L"Item", index)(L"CenterSketchPoint")(L"Geometry");
      if (std::abs(center(L"X").Number() - x) < kTestTolerance &&
          std::abs(center(L"Y").Number() - y) < kTestTolerance) {
        return true;
      }
    }
    return false;
  }

  // Whether C, turned about P, has a copy there.
  bool HasCopyTurnedBy(double angle) const {
    const double x = 6;
    const double y = -5;
    return HasCircleAt(x * std::cos(angle) - y * std::sin(angle),
                       5 + x * std::sin(angle) + y * std::cos(angle));
  }

  // The numbers of an array that reaches a script.
  static std::vector<LONG> Positions(const Late& array) {
    const CComVariant value = array.Value();
    std::vector<LONG> positions;
    if ((value.vt & VT_ARRAY) == 0 || !value.parray) {
      return positions;
    }
    LONG lower = 0;
    LONG upper = -1;
    SafeArrayGetLBound(value.parray, 1, &lower);
    SafeArrayGetUBound(value.parray, 1, &upper);
    for (LONG index = lower; index <= upper; ++index) {
      CComVariant element;
      SafeArrayGetElement(value.parray, &index, &element);
      element.ChangeType(VT_I4);
      positions.push_back(element.lVal);
    }
    return positions;
  }

  // Whether a value reaches the script as that VT_I4.
  static bool IsInteger(const Late& value, LONG number) {
    const CComVariant held = value.Value();
    return held.vt == VT_I4 && held.lVal == number;
  }

  std::wstring LastEdit() const { return node_->Database()->UndoName(); }

  const Late circular_ = Late(sketch_)(L"SketchCircularPatterns");
  const Late rectangular_ = Late(sketch_)(L"SketchRectangularPatterns");
  const Late circles_ = Late(sketch_)(L"SketchCircles");
  const Late parameters_ = Late(part_.Script())(L"Parameters");
  const Late line_{AddLine(0, 0, 4, 0)};
  const Late circle_ = circles_(L"AddByCenterRadius", At(6, 0), 1.0);
  const Late point_{AddPoint(0, 5)};
};

TEST_F(PatternsTest, CircularPatternCopiesSuppressesRegrowsAndGoes) {
  const Late pattern = circular_(L"Add", CircularOfCircle(4));
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), 0x5031200);
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 4);
  EXPECT_EQ(Circles(), 4);
  EXPECT_TRUE(HasCircleAt(5, 11));
  EXPECT_TRUE(HasCircleAt(-6, 10));
  EXPECT_TRUE(HasCircleAt(-5, -1));
  EXPECT_EQ(circular_(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(circular_(L"Item", 1).Object(), pattern.Object()));

  const Late third = pattern(L"PatternElements")(L"Item", 3);
  ASSERT_OK(third.Put(L"Suppressed", true));
  EXPECT_TRUE(third(L"Suppressed").Flag());
  EXPECT_EQ(third(L"Index").Integer(), 3);
  const Late definition = pattern(L"Definition");
  EXPECT_EQ(Positions(definition(L"SuppressedElements")), std::vector<LONG>{2});

  ASSERT_OK(definition.Put(L"Count", 6));
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 6);
  EXPECT_EQ(Circles(), 6);
  EXPECT_TRUE(third(L"Suppressed").Flag());
  EXPECT_TRUE(IsSameObject(pattern(L"PatternElements")(L"Item", 3).Object(), third.Object()));

  ASSERT_OK(pattern(L"Delete").Result());
  EXPECT_EQ(circular_(L"Count").Integer(), 0);
  EXPECT_HR(pattern(L"Type").Result(), E_FAIL);
  EXPECT_HR(pattern(L"Definition").Result(), E_FAIL);
  EXPECT_HR(pattern(L"RangeBox").Result(), E_FAIL);
  EXPECT_EQ(Circles(), 1);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Circles(), 6);
  EXPECT_EQ(circular_(L"Item", 1)(L"PatternElements")(L"Count").Integer(), 6);
  EXPECT_HR(pattern(L"Type").Result(), E_FAIL);
}

TEST_F(PatternsTest, CountFollowsItsParameter) {
  const Late holes = parameters_(L"UserParameters")(L"AddByExpression", L"Holes", L"3", L"ul");
  ASSERT_OK(holes.Result());
  const Late pattern = circular_(L"Add", CircularOfCircle(CComVariant(L"Holes")));
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(Circles(), 3);
  EXPECT_TRUE(HasCopyTurnedBy(2 * std::numbers::pi / 3));

  ASSERT_OK(holes.Put(L"Expression", L"5"));
  EXPECT_EQ(Circles(), 5);
  EXPECT_EQ(pattern(L"PatternElements")(L"Count").Integer(), 5);
  const Late count = pattern(L"Definition")(L"Count");
  EXPECT_NEAR(count(L"Value").Number(), 5, kTestTolerance);

  EXPECT_TRUE(FAILED(holes.Put(L"Expression", L"5000")));
  EXPECT_EQ(Circles(), 5);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Circles(), 3);
}

TEST_F(PatternsTest, AbsurdCountsAreRefusedWithNothingCreated) {
  const struct {
    CComVariant count;
    HRESULT result;
  } cases[] = {
      {CComVariant(0), E_INVALIDARG},      {CComVariant(-3), E_INVALIDARG},
      {CComVariant(1e12), E_INVALIDARG},   {CComVariant(5000), E_INVALIDARG},
      {CComVariant(L"2 +"), E_INVALIDARG}, {CComVariant(As<IDispatch>(sketch_)), E_INVALIDARG},
  };
  const std::wstring lastEdit = LastEdit();
  for (const auto& [count, result] : cases) {
    SCOPED_TRACE(testing::PrintToString(count.vt));
    EXPECT_HR(circular_(L"Add", CircularOfCircle(count)).Result(), result);
    EXPECT_EQ(circular_(L"Count").Integer(), 0);
    EXPECT_EQ(Circles(), 1);
    EXPECT_EQ(LastEdit(), lastEdit);
  }
}

// A count that makes no pattern, or more elements than a sketch pattern holds, and a pattern of
// nothing, say which and why.
TEST_F(PatternsTest, RefusedCountsSayWhy) {
  const RefusalCase cases[] = {
      {"a count of 0", [&] { return circular_(L"Add", CircularOfCircle(0)); }, E_INVALIDARG,
       L"SketchCircularPatterns.Add failed: Count is out of its range (1 or more)"},
      {"a count of 1001", [&] { return circular_(L"Add", CircularOfCircle(1001)); }, E_INVALIDARG,
       L"SketchCircularPatterns.Add failed: its counts make more than 1000 elements, the most "
       L"that a sketch pattern holds"},
      {"an angle in millimetres",
       [&] {
         return circular_(L"Add", circular_(L"CreateDefinition", CollectionOf({circle_}), point_,
                                            Missing(), 3, L"10 mm"));
       },
       E_INVALIDARG, L"SketchCircularPatterns.Add failed: Angle is a length where an angle is due"},
      {"a pattern of nothing",
       [&] { return circular_(L"Add", circular_(L"CreateDefinition", CollectionOf({}), point_)); },
       E_FAIL, L"SketchCircularPatterns.Add failed: the definition's ParentGeometry is empty"},
      {"a direction that is deleted",
       [&] {
         const Late pattern = rectangular_(
             L"Add", rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_));
         const Late gone{AddLine(0, 0, 0, 4)};
         EXPECT_OK(gone(L"Delete").Result());
         return pattern(L"Definition").Assign(L"DirectionOneEntity", gone);
       },
       E_INVALIDARG,
       L"SketchRectangularPatternDefinition.DirectionOneEntity failed: DirectionOneEntity is "
       L"deleted"},
      {"the definition of a deleted pattern",
       [&] {
         const Late pattern = rectangular_(
             L"Add", rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_));
         const Late definition = pattern(L"Definition");
         EXPECT_OK(pattern(L"Delete").Result());
         return definition.Assign(L"CountOne", 3);
       },
       E_FAIL, L"SketchRectangularPatternDefinition.CountOne failed: it is deleted"},
  };
  ExpectRefusals(cases);
}

TEST_F(PatternsTest, TransientDefinitionsStartFromTheirDefaults) {
  const Late circular = circular_(L"CreateDefinition", CollectionOf({circle_}), point_);
  EXPECT_EQ(circular(L"Type").Integer(), 0x5031300);
  EXPECT_TRUE(IsInteger(circular(L"Count"), 5));
  EXPECT_TRUE(IsInteger(circular(L"Angle"), 360));
  EXPECT_TRUE(circular(L"NaturalDirection").Flag());
  EXPECT_FALSE(circular(L"MidPlane").Flag());
  EXPECT_TRUE(circular(L"FirstOption").Flag());
  EXPECT_FALSE(circular(L"SecondOption").Flag());
  SAFEARRAY* none = nullptr;
  ASSERT_OK(circular.As<SketchCircularPatternDefinition>()->get_SuppressedElements(&none));
  EXPECT_FALSE(none);
  EXPECT_FALSE(circular(L"UseBoundary").Flag());
  ASSERT_OK(circular(L"BoundarySetting").Result());
  EXPECT_TRUE(circular(L"UseBoundary").Flag());

  const Late rectangular = rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_);
  EXPECT_TRUE(IsInteger(rectangular(L"CountOne"), 2));
  EXPECT_TRUE(IsInteger(rectangular(L"SpacingOne"), 2));
  EXPECT_EQ(rectangular(L"CountTwo").Value().vt, VT_EMPTY);
  EXPECT_EQ(rectangular(L"SpacingTwo").Value().vt, VT_EMPTY);
  EXPECT_HR(rectangular(L"DirectionTwoEntity").Result(), S_OK);
  EXPECT_FALSE(rectangular(L"DirectionTwoEntity").Object());
  const Late copy = rectangular(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"CountTwo").Value().vt, VT_EMPTY);
  EXPECT_TRUE(IsSameObject(copy(L"DirectionOneEntity").Object(), line_.Object()));

  // A flag must be a truth value; a number fails its getter, and so the pattern.
  const Late numbered = circular_(L"CreateDefinition", CollectionOf({circle_}), point_, 1);
  EXPECT_HR(numbered(L"NaturalDirection").Result(), E_INVALIDARG);
  EXPECT_HR(circular_(L"Add", numbered).Result(), E_INVALIDARG);
  EXPECT_HR(numbered(L"Copy").Result(), E_INVALIDARG);
  EXPECT_EQ(Circles(), 1);
}

TEST_F(PatternsTest, RectangularPatternNumbersItsElementsAlongTheFirstDirection) {
  const Late definition =
      rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_, 3, Missing(), Missing(),
                   L"3 cm", Missing(), 2, Missing(), Missing(), L"4 cm");
  const Late pattern = rectangular_(L"Add", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), 0x5030D00);
  const Late elements = pattern(L"PatternElements");
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  EXPECT_EQ(Circles(), 6);
  for (const auto& [x, y] : {std::pair{9.0, 0.0}, {12.0, 0.0}, {6.0, 4.0}, {12.0, 4.0}}) {
    EXPECT_TRUE(HasCircleAt(x, y)) << x << ", " << y;
  }
  EXPECT_HR(elements(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(elements(L"Item", 7).Result(), E_INVALIDARG);
  ASSERT_OK(elements(L"Item", 4).Put(L"Suppressed", true));
  EXPECT_EQ(Positions(pattern(L"Definition")(L"SuppressedElements")), std::vector<LONG>{3});

  // The box holds the copies alone, and not the sketch's origin.
  const Late box = pattern(L"RangeBox");
  EXPECT_NEAR(box(L"MinPoint")(L"X").Number(), 5, 1e-6);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 13, 1e-6);
  EXPECT_NEAR(box(L"MinPoint")(L"Y").Number(), -1, 1e-6);
  EXPECT_NEAR(box(L"MaxPoint")(L"Y").Number(), 5, 1e-6);

  const Late live = pattern(L"Definition");
  EXPECT_NEAR(live(L"CountTwo")(L"Value").Number(), 2, kTestTolerance);
  EXPECT_NEAR(live(L"SpacingOne")(L"Value").Number(), 3, kTestTolerance);
  EXPECT_TRUE(IsSameObject(live(L"DirectionOneEntity").Object(), line_.Object()));
  EXPECT_HR(Try(live.As<SketchRectangularPatternDefinition>(),
                &SketchRectangularPatternDefinition::get_DirectionTwoEntity),
            S_FALSE);
  ASSERT_OK(live.Put(L"CountOne", 2));
  EXPECT_EQ(Circles(), 4);
  EXPECT_EQ(live(L"Copy")(L"CountOne").Integer(), 2);
}

// Elsewhere a number is in centimetres; a pattern's spacing is read in the document's unit, which
// for a new part is the millimetre.
TEST_F(PatternsTest, ABareSpacingIsInTheDocumentsUnit) {
  const Late definition =
      rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_, 2, Missing(), Missing(), 3);
  const Late pattern = rectangular_(L"Add", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_NEAR(pattern(L"Definition")(L"SpacingOne")(L"Value").Number(), 0.3, kTestTolerance);
}

// An edit of the pattern moves its copies in place, each curve with its points, so that what
// stands on a copy keeps it; undo brings back where they were.
TEST_F(PatternsTest, CopiesOfEveryKindOfCurveMoveInPlace) {
  const Late arc = Late(sketch_)(L"SketchArcs")(L"AddByThreePoints", At(0, 3), At(1, 4), At(2, 3));
  const Late slanted{AddLine(0, 6, 2, 7)};
  RDxEllipticArc2* ellipse = nullptr;
  part_.Edit([&] {
    ellipse =
        node_->Add<RDxEllipticArc2>(node_->AddCurvePoint({8, 4}), RDxEllipseAxes{{1, 1}, 2, 1});
  });
  const Late pattern = rectangular_(
      L"Add",
      rectangular_(L"CreateDefinition",
                   CollectionOf({circle_, arc, slanted, Late(part_.Wrap<IDispatch>(ellipse))}),
                   line_, 2, true, false, L"3 cm"));
  ASSERT_OK(pattern.Result());
  auto* node = NodeOf<RDx2dRectPattern>(pattern.Object());
  ASSERT_TRUE(node);
  const RDxGeometries2 parents = node->GetParentGeometry();
  const RDxGeometries2 copies = node->GetElement(0, 1)->GetAllGeometry();
  ASSERT_EQ(copies.size(), parents.size());
  const auto expectMovedBy = [&](double shift) {
    EXPECT_EQ(node->GetElement(0, 1)->GetAllGeometry(), copies);
    for (std::size_t index = 0; index < parents.size(); ++index) {
      const auto original = static_cast<RDxCurve2*>(parents[index])->AllocZmGeCurve2d();
      const auto copy = static_cast<RDxCurve2*>(copies[index])->AllocZmGeCurve2d();
      for (const double along : {0.0, 0.3, 1.0}) {
        const auto at = [&](const ZmGeCurve2d& curve) {
          return curve.pointAt(curve.startParam() +
                               along * (curve.endParam() - curve.startParam()));
        };
        EXPECT_NEAR(at(*copy).x, at(*original).x + shift, 1e-9) << index;
        EXPECT_NEAR(at(*copy).y, at(*original).y, 1e-9) << index;
      }
    }
  };
  expectMovedBy(3);

  ASSERT_OK(pattern(L"Definition").Put(L"SpacingOne", L"5 cm"));
  expectMovedBy(5);
  ASSERT_OK(part_->Undo());
  expectMovedBy(3);
}

TEST_F(PatternsTest, EachPatternIsListedOnce) {
  const Late first = circular_(L"Add", CircularOfCircle(2));
  const Late second = circular_(L"Add", CircularOfCircle(3));
  ASSERT_OK(second.Result());
  // One more relation of the first pattern, after those of the second.
  auto* pattern = NodeOf<RDx2dCircularPattern>(first.Object());
  ASSERT_TRUE(pattern);
  part_.Edit(
      [&] { part_.Fragment().Create<RDxPatternDim2>(*pattern, pattern->GetParentGeometry()); });
  EXPECT_EQ(circular_(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(circular_(L"Item", 1).Object(), first.Object()));
  EXPECT_TRUE(IsSameObject(circular_(L"Item", 2).Object(), second.Object()));
  EXPECT_EQ(rectangular_(L"Count").Integer(), 0);
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(second.Object())), second.Object()));
}

TEST_F(PatternsTest, FailedEditsLeaveThePatternAsItWas) {
  const Late pattern = circular_(L"Add", CircularOfCircle(4));
  const Late live = pattern(L"Definition");

  // A copy that stops at a flag that is no truth value.
  const Late broken = circular_(L"CreateDefinition", CollectionOf({circle_}), point_, 1, 6);
  EXPECT_HR(pattern.Put(L"Definition", broken), E_INVALIDARG);
  EXPECT_EQ(Circles(), 4);
  EXPECT_NEAR(live(L"Count")(L"Value").Number(), 4, kTestTolerance);
  EXPECT_TRUE(live(L"NaturalDirection").Flag());

  EXPECT_HR(live.Put(L"Count", L"0"), E_INVALIDARG);
  EXPECT_EQ(Circles(), 4);

  RSe::RefuseEdits(true);
  EXPECT_HR(pattern(L"Delete").Result(), E_FAIL);
  RSe::RefuseEdits(false);
  EXPECT_EQ(pattern(L"Type").Integer(), 0x5031200);
  EXPECT_TRUE(IsSameObject(circular_(L"Item", 1).Object(), pattern.Object()));

  const Late good = circular_(L"CreateDefinition", CollectionOf({circle_}), point_, false, 3);
  ASSERT_OK(pattern.Put(L"Definition", good));
  EXPECT_EQ(Circles(), 3);
  EXPECT_FALSE(live(L"NaturalDirection").Flag());
}

TEST_F(PatternsTest, LiveWritesEditThePatternAndLaterReadsComeFromIt) {
  const Late pattern = circular_(L"Add", CircularOfCircle(2));
  const Late live = pattern(L"Definition");
  const Late origin{AddPoint(0, 0)};
  ASSERT_OK(live.Put(L"AxisEntity", origin));
  EXPECT_TRUE(IsSameObject(live(L"AxisEntity").Object(), origin.Object()));
  EXPECT_TRUE(HasCircleAt(-6, 0));

  const Late other = circles_(L"AddByCenterRadius", At(0, -3), 0.5);
  ASSERT_OK(live.Put(L"ParentGeometry", CollectionOf({circle_, other})));
  EXPECT_EQ(Circles(), 4);
  EXPECT_EQ(live(L"ParentGeometry")(L"Count").Integer(), 2);
  EXPECT_TRUE(HasCircleAt(0, 3));

  const Late foreign = Late(part_.Wrap<IDispatch>(KxSeedPlanarSketch(part_)))(L"SketchPoints")(
      L"Add", At(1, 1), false);
  EXPECT_HR(live.Put(L"AxisEntity", foreign), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(live(L"AxisEntity").Object(), origin.Object()));
  EXPECT_EQ(Circles(), 4);
}

// A refused offset leaves the held one as it was; an accepted text also sets its length.
TEST_F(PatternsTest, ATransientBoundaryOffsetKeepsItsValueWhenRefused) {
  const Late setting =
      circular_(L"CreateDefinition", CollectionOf({circle_}), point_)(L"BoundarySetting");
  const CComPtr<PatternBoundarySetting> typed = setting.As<PatternBoundarySetting>();
  const auto offsetNumber = [&] {
    CComPtr<IDispatch> boundary;
    double offset = -1;
    EXPECT_OK(typed->GetBoundaryData(&boundary, nullptr, nullptr, &offset, nullptr));
    return offset;
  };
  ASSERT_OK(setting.Put(L"BoundaryOffset", L"2 cm"));
  EXPECT_EQ(setting(L"BoundaryOffset").Text(), L"2 cm");
  EXPECT_NEAR(offsetNumber(), 2, 1e-12);

  const struct {
    const char* name;
    HRESULT (*write)(const Late& setting);
    HRESULT refusal;
  } refusals[] = {
      {"a text of no length",
       [](const Late& held) { return held.Put(L"BoundaryOffset", L"3 deg"); }, E_INVALIDARG},
      {"a text that is no expression",
       [](const Late& held) { return held.Put(L"BoundaryOffset", L"2 +* cm"); }, E_INVALIDARG},
      {"the same through the data",
       [](const Late& held) {
         return held(L"SetBoundaryData", CComVariant(static_cast<IDispatch*>(nullptr)),
                     CComVariant(), CComVariant(), L"3 deg")
             .Result();
       },
       E_FAIL},
  };
  for (const auto& refused : refusals) {
    EXPECT_HR(refused.write(setting), refused.refusal) << refused.name;
    EXPECT_EQ(setting(L"BoundaryOffset").Text(), L"2 cm") << refused.name;
    EXPECT_NEAR(offsetNumber(), 2, 1e-12) << refused.name;
  }
  ASSERT_OK(setting.Put(L"BoundaryOffset", 1.5));
  EXPECT_NEAR(setting(L"BoundaryOffset").Number(), 1.5, 1e-12);
}

TEST_F(PatternsTest, BoundarySettingsKeepWhatIsWrittenToThem) {
  const Late transient = circular_(L"CreateDefinition", CollectionOf({circle_}), point_);
  const Late setting = transient(L"BoundarySetting");
  EXPECT_EQ(setting(L"Type").Integer(), 0x5030B00);
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), 0x1F701);
  EXPECT_EQ(setting(L"BoundaryOffset").Text(), L"0.0 in");
  EXPECT_FALSE(setting(L"FlipBoundaryOffset").Flag());
  EXPECT_FALSE(setting(L"Boundary").Object());
  EXPECT_HR(setting.Put(L"BoundaryInclusionType", 7), E_INVALIDARG);
  EXPECT_HR(setting(L"SetBoundaryData", CComVariant(static_cast<IDispatch*>(nullptr)), 0x1F702,
                    point_, L"2 cm", 1)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), 0x1F702);
  EXPECT_EQ(setting(L"BoundaryOffset").Text(), L"2 cm");
  EXPECT_TRUE(IsSameObject(setting(L"BoundaryPoint").Object(), point_.Object()));

  const Late pattern = circular_(L"Add", CircularOfCircle(3));
  const Late live = pattern(L"Definition")(L"BoundarySetting");
  EXPECT_FALSE(live(L"Boundary").Object());
  EXPECT_HR(live(L"BoundaryInclusionType").Result(), E_FAIL);
  ASSERT_OK(live.Put(L"BoundaryInclusionType", 0x1F703));
  ASSERT_OK(live.Put(L"BoundaryPoint", point_));
  EXPECT_EQ(live(L"BoundaryInclusionType").Integer(), 0x1F703);
  EXPECT_TRUE(IsSameObject(live(L"BoundaryPoint").Object(), point_.Object()));
  EXPECT_HR(live.Put(L"BoundaryOffset", 1), E_NOTIMPL);
  EXPECT_TRUE(IsInteger(live(L"BoundaryOffset"), 0));
  EXPECT_EQ(live(L"Copy")(L"BoundaryInclusionType").Integer(), 0x1F703);
  EXPECT_HR(live.Put(L"Boundary", circle_), E_FAIL);

  // A boundary that a new pattern is given is recorded in it.
  const Late profile = Late(sketch_)(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(profile.Result());
  const Late bounded = CircularOfCircle(2);
  ASSERT_OK(bounded(L"BoundarySetting").Put(L"Boundary", profile));
  ASSERT_OK(bounded(L"BoundarySetting").Put(L"BoundaryInclusionType", 0x1F702));
  const Late modelled = circular_(L"Add", bounded)(L"Definition");
  ASSERT_OK(modelled.Result());
  EXPECT_TRUE(modelled(L"UseBoundary").Flag());
  EXPECT_EQ(modelled(L"BoundarySetting")(L"BoundaryInclusionType").Integer(), 0x1F702);
  EXPECT_TRUE(IsSameObject(modelled(L"BoundarySetting")(L"Boundary").Object(), profile.Object()));
}

// A block, a picture and a text are patterned with what they stand on, and regrow with the count.
TEST_F(PatternsTest, BlocksPicturesAndTextsArePatternedWhole) {
  const std::filesystem::path file = std::filesystem::absolute("pattern_picture.png");
  std::ofstream(file, std::ios::binary) << "not decoded";
  const Late definitions = Late(part_.Script())(L"SketchBlockDefinitions");
  const Late pin = definitions(L"Add", L"Pin", At(0, 0));
  ASSERT_OK(pin(L"SketchLines")(L"AddByTwoPoints", At(0, 0), At(1, 2)).Result());
  const Late blocks = Late(sketch_)(L"SketchBlocks");
  const Late images = Late(sketch_)(L"SketchImages");
  const Late texts = Late(sketch_)(L"TextBoxes");
  const Late block = blocks(L"Add", pin.Object(), At(0, 10));
  const Late image = images(L"Add", CComBSTR(file.wstring().c_str()), At(0, 20), true);
  const Late text = texts(L"AddByRectangle", At(0, 30), At(4, 31), L"A");
  std::filesystem::remove(file);

  // What is of no kind that a pattern takes is passed over; with nothing else, nothing is made.
  const Late spare = parameters_(L"UserParameters")(L"AddByExpression", L"Spare", L"1", L"ul");
  const Late nothing = rectangular_(L"CreateDefinition", CollectionOf({spare}), line_, 3);
  EXPECT_HR(rectangular_(L"Add", nothing).Result(), E_FAIL);
  EXPECT_EQ(rectangular_(L"Count").Integer(), 0);

  const Late definition =
      rectangular_(L"CreateDefinition", CollectionOf({block, spare, image, text}), line_, 3,
                   Missing(), Missing(), L"3 cm");
  const Late pattern = rectangular_(L"Add", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(CountOf(blocks.Object()), 3);
  EXPECT_EQ(CountOf(images.Object()), 3);
  EXPECT_EQ(CountOf(texts.Object()), 3);
  EXPECT_THAT(blocks(L"Item", 3)(L"Position").As<Point2d>(), IsPoint(6, 10));
  EXPECT_NEAR(images(L"Item", 3)(L"Position")(L"X").Number(), 6, kTestTolerance);
  EXPECT_EQ(texts(L"Item", 3)(L"Text").Text(), L"A");
  EXPECT_NEAR(texts(L"Item", 3)(L"Origin")(L"X").Number(), text(L"Origin")(L"X").Number() + 6,
              kTestTolerance);

  // The box holds what the blocks draw, and the last picture's frame, ten wide.
  const Late box = pattern(L"RangeBox");
  EXPECT_NEAR(box(L"MinPoint")(L"Y").Number(), 10, 1e-6);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 16, 1e-6);

  // What the live definition gives as parent geometry edits the pattern as it was made.
  const Late live = pattern(L"Definition");
  ASSERT_OK(live.Put(L"CountOne", 2));
  EXPECT_EQ(CountOf(blocks.Object()), 2);
  EXPECT_EQ(CountOf(images.Object()), 2);
  EXPECT_EQ(CountOf(texts.Object()), 2);
  ASSERT_OK(live.Put(L"ParentGeometry", live(L"ParentGeometry").Object()));
  EXPECT_EQ(CountOf(images.Object()), 2);

  ASSERT_OK(pattern(L"Delete").Result());
  EXPECT_EQ(CountOf(blocks.Object()), 1);
  EXPECT_EQ(CountOf(images.Object()), 1);
  EXPECT_EQ(CountOf(texts.Object()), 1);
}

}  // namespace

namespace {

// A pattern asked to keep to a boundary that it is not given is made by no road: nothing of it is
// dropped unsaid.
TEST_F(PatternsTest, ABoundaryAskedForAndNotGivenIsRefused) {
  const Late circular = CircularOfCircle(3);
  ASSERT_OK(circular.Put(L"UseBoundary", true));
  const Late rectangular = rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_, 2);
  ASSERT_OK(rectangular(L"BoundarySetting").Result());
  EXPECT_TRUE(rectangular(L"UseBoundary").Flag());
  ExpectRefusals({
      {"a circular pattern", [&] { return circular_(L"Add", circular); }, E_INVALIDARG,
       L"SketchCircularPatterns.Add failed: UseBoundary is True, while the definition's "
       L"BoundarySetting has no boundary"},
      {"a rectangular pattern whose setting was asked for",
       [&] { return rectangular_(L"Add", rectangular); }, E_INVALIDARG,
       L"SketchRectangularPatterns.Add failed: UseBoundary is True, while the definition's "
       L"BoundarySetting has no boundary"},
  });
  EXPECT_EQ(Circles(), 1);
  EXPECT_EQ(circular_(L"Count").Integer() + rectangular_(L"Count").Integer(), 0);
  ASSERT_OK(circular.Put(L"UseBoundary", false));
  ASSERT_OK(circular_(L"Add", circular).Result());
  EXPECT_EQ(Circles(), 3);
}

// A number of 64 digits and more is kept whole by every road: the pattern's parameters hold it.
TEST_F(PatternsTest, HugeNumbersAreKeptWhole) {
  const Late models = parameters_(L"ModelParameters");
  const auto held = [&](double value) {
    for (LONG index = 1; index <= models(L"Count").Integer(); ++index) {
      const double read = models(L"Item", index)(L"Value").Number();
      if (std::abs(read - value) <= 1e-15 * std::abs(value)) {
        return true;
      }
    }
    return false;
  };
  for (const double huge : {1e63, 1e70, 1e300}) {
    SCOPED_TRACE(huge);
    // The spacings are in the document's millimetres, the angle in its degrees.
    const Late pattern = rectangular_(
        L"Add", rectangular_(L"CreateDefinition", CollectionOf({circle_}), line_, 2, Missing(),
                             Missing(), huge, Missing(), 2, Missing(), Missing(), huge * 3));
    ASSERT_OK(pattern.Result());
    EXPECT_TRUE(held(huge / 10));
    EXPECT_TRUE(held(huge * 3 / 10));
    const Late live = pattern(L"Definition");
    ASSERT_OK(live.Put(L"SpacingOne", huge * 2));
    EXPECT_TRUE(held(huge * 2 / 10));
    ASSERT_OK(live.Put(L"SpacingTwo", huge * 4));
    EXPECT_TRUE(held(huge * 4 / 10));
    ASSERT_OK(pattern(L"Delete").Result());

    const Late circular = circular_(L"Add", circular_(L"CreateDefinition", CollectionOf({circle_}),
                                                      point_, Missing(), 3, huge));
    ASSERT_OK(circular.Result());
    EXPECT_TRUE(held(huge * std::numbers::pi / 180));
    ASSERT_OK(circular(L"Definition").Put(L"Angle", huge * 2));
    EXPECT_TRUE(held(huge * 2 * std::numbers::pi / 180));
    ASSERT_OK(circular(L"Delete").Result());
  }
}

}  // namespace
