/*
 * Exercises work planes, axes, points and a coordinate system mostly as a script client would, by
 * late-bound calls, and checks geometry, states and error codes. Where a state is easier to reach
 * from inside, a test changes the model node behind an object within an Edit and reads the outcome
 * through the interface again. The first tests work in a single part; the later ones place that
 * part twice in an assembly and check the proxies. Steps within a test build on each other, so the
 * order of edits, deletions and undos matters.
 */
#include "workfeatures/work_feature_test.h"

#include "compmodel/derived_components.h"
#include "dsgmodel/work/directions.h"
#include "idl/geometry.h"
#include "idl/workfeatures/coordinate_systems.h"
#include "idl/workfeatures/plane_definitions.h"
#include "objpaths/pathed_object.h"
#include "paramcore/parameters/real.h"
#include "paramcore/stop_node.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

TEST_F(WorkFeatureTest, AClientsRoad) {
  EXPECT_EQ(planes_(L"Count").Integer(), 3);
  EXPECT_EQ(yz_(L"Name").Text(), L"YZ Plane");

  const Late top = OffsetPlane(xy_, 2.5);
  EXPECT_EQ(planes_(L"Count").Integer(), 4);
  EXPECT_EQ(top(L"DefinitionType").Integer(), kPlaneAndOffsetWorkPlane);
  EXPECT_THAT(OriginOf(top), IsPoint(0, 0, 2.5));
  EXPECT_EQ(top(L"HealthStatus").Integer(), kUpToDateHealth);

  ASSERT_OK(top.Put(L"Name", L"Top"));
  // Lookup by name ignores case: the plane named Top is found as TOP.
  EXPECT_TRUE(IsSameObject(planes_(L"Item", L"TOP").Object(), top.Object()));

  const Late definition = top(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kPlaneAndOffsetWorkPlaneDefObject);
  EXPECT_TRUE(IsSameObject(definition(L"Plane").Object(), xy_.Object()));
  EXPECT_EQ(definition(L"Offset")(L"Value").Number(), 2.5);
  // Values are in centimetres while the expression is written in millimetres, so 2.5 reads as text
  // that starts with 25.
  EXPECT_THAT(definition(L"Offset")(L"Expression").Text(), testing::StartsWith(L"25"));

  // The planes x = 0, y = 0 and z = 2.5 meet in the single point (0, 0, 2.5); leaving out the
  // first gives the axis along x below.
  const Late corner = points_(L"AddByThreePlanes", yz_, xz_, top);
  EXPECT_THAT(PositionOf(corner), IsPoint(0, 0, 2.5));
  EXPECT_EQ(corner(L"DefinitionType").Integer(), kThreePlanesWorkPoint);
  const Late axis = axes_(L"AddByTwoPlanes", xz_, top);
  EXPECT_EQ(axis(L"DefinitionType").Integer(), kTwoPlanesWorkAxis);
  const Late hinge = axis(L"Line");
  EXPECT_THAT(hinge(L"RootPoint").Object(), IsPoint(0, 0, 2.5));
  EXPECT_THAT(hinge(L"Direction").Object(), IsPoint(1, 0, 0));

  // Text is read with its unit, so 40 mm becomes 4. The corner rests on this plane and moves with
  // it, while the definition object fetched before the change stops answering.
  ASSERT_OK(top(L"SetByPlaneAndOffset", xy_, L"40 mm").Result());
  EXPECT_THAT(PositionOf(corner), IsPoint(0, 0, 4));
  EXPECT_HR(definition(L"Parent").Result(), E_FAIL);
  ASSERT_OK(top.Put(L"Visible", false));
  EXPECT_FALSE(top(L"Visible").Flag());

  const Late systems = Late(part_.Script())(L"UserCoordinateSystems");
  const Late shifted = systems(L"CreateDefinition");
  ASSERT_OK(
      shifted.Put(L"Transformation", Transient<IDispatch>(ZmGeMatrix3d::translation({1, 2, 3}))));
  const Late system = systems(L"Add", shifted);
  EXPECT_EQ(system(L"Type").Integer(), kUserCoordinateSystemObject);
  EXPECT_THAT(PositionOf(system(L"Origin")), IsPoint(1, 2, 3));
  EXPECT_EQ(system(L"XOffset")(L"Value").Number(), 1);
  EXPECT_EQ(system(L"Definition")(L"DefinitionType").Integer(), kTransformationCoordinateSystem);

  // The three points are the part's origin, the corner and the origin point that came with the
  // coordinate system.
  EXPECT_EQ(points_(L"Count").Integer(), 3);
  ASSERT_OK(part_->DeleteWorkFeature(corner.Object()));
  EXPECT_HR(corner(L"Point").Result(), E_FAIL);
  EXPECT_EQ(points_(L"Count").Integer(), 2);
  EXPECT_HR(part_->DeleteWorkFeature(origin_.Object()), E_FAIL);
  // The refused deletion of the origin left nothing to undo, so this brings back the corner. The
  // reference held since before the deletion answers again, at the height of 4 it had by then.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(PositionOf(corner), IsPoint(0, 0, 4));
}

TEST_F(WorkFeatureTest, FollowsItsParameterUnlessGrounded) {
  const Late lid = OffsetPlane(xy_, 1);
  // The offset is reached as the first real parameter among the plane's predecessors, so that it
  // can be changed without going through the plane.
  RDxReal* offset = RDxFragment::GetFirstTypePredecessor<RDxReal>(NodeBehind(lid));
  part_.Edit([&] { return offset->SetValue(2); });
  EXPECT_THAT(OriginOf(lid), IsPoint(0, 0, 2));

  ASSERT_OK(lid.Put(L"Grounded", true));
  part_.Edit([&] { return offset->SetValue(3); });
  EXPECT_THAT(OriginOf(lid), IsPoint(0, 0, 2));

  // Grounding held the plane at 2 while the parameter went on to 3. Releasing it is enough to
  // bring the plane to the missed value, with no further edit.
  ASSERT_OK(lid.Put(L"Grounded", false));
  EXPECT_THAT(OriginOf(lid), IsPoint(0, 0, 3));
  EXPECT_HR(xy_.Put(L"Grounded", true), E_FAIL);
}

TEST_F(WorkFeatureTest, ConstructionFeaturesComeLastAndAreNotDrawn) {
  // The helper is made first but as a construction axis, so it is listed behind the plain one: the
  // origin axes take 1 to 3, plain is 4 and helper is 5.
  const Late helper = axes_(L"AddByTwoPlanes", xy_, yz_, true);
  const Late plain = axes_(L"AddByTwoPlanes", xy_, xz_);
  EXPECT_TRUE(IsSameObject(axes_(L"Item", 4).Object(), plain.Object()));
  EXPECT_TRUE(IsSameObject(axes_(L"Item", 5).Object(), helper.Object()));
  EXPECT_EQ(helper(L"Name").Text(), L"");
  // The call succeeds, yet a construction axis goes on reading as not visible.
  ASSERT_OK(helper.Put(L"Visible", true));
  EXPECT_FALSE(helper(L"Visible").Flag());
  EXPECT_HR(helper(L"AutoResize").Result(), E_FAIL);

  // Clearing the construction state turns the helper into an ordinary axis, and it has a name from
  // then on.
  ASSERT_OK(helper(L"ApplyFlagOperation", false).Result());
  EXPECT_EQ(helper(L"Name").Text(), L"Work Axis1");

  // Going the other way, a plain axis that becomes construction stays in the collection, so the
  // count holds at five.
  part_.Edit([&] { NodeBehind(plain).SetWorkFlag(RDxWorkFlag::kConstruction, true); });
  EXPECT_EQ(axes_(L"Count").Integer(), 5);
}

TEST_F(WorkFeatureTest, ItemPrefersTheLabelAndTakesNoArray) {
  const Late first = FixedPoint(1, 0, 0);
  const Late second = FixedPoint(2, 0, 0);
  part_.Edit([&] {
    NodeBehind(first).SetBrowserLabel(L"Other");
    NodeBehind(second).SetBrowserLabel(L"Work Point1");
  });
  // The second point answers to two texts now: its new label wins the search for work point1, and
  // Work Point2 still finds it although that is no longer its label.
  EXPECT_TRUE(IsSameObject(points_(L"Item", L"work point1").Object(), second.Object()));
  EXPECT_TRUE(IsSameObject(points_(L"Item", L"Work Point2").Object(), second.Object()));
  // The origin and the two fixed points make 1 to 3 the valid indexes, so 4 and 0 lie just outside
  // either end.
  EXPECT_HR(points_(L"Item", 4).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(points_(L"Item", L"").Result(), E_INVALIDARG);
  EXPECT_HR(first.Put(L"Name", L"origin"), E_INVALIDARG);

  // The variant owns the array once it is attached and destroys it with itself. An array is
  // refused for its type, hence a different error from the one for a bad index or an empty name.
  CComVariant names;
  names.vt = VT_ARRAY | VT_BSTR;
  names.parray = SafeArrayCreateVector(VT_BSTR, 0, 1);
  EXPECT_HR(Try(points_.Object(), &WorkPoints::get_Item, names), DISP_E_TYPEMISMATCH);
  EXPECT_HR(Try(axes_.Object(), &WorkAxes::get_Item, names), DISP_E_TYPEMISMATCH);
  const CComBSTR other(L"OTHER");
  // A by-reference variant points at this variable and owns nothing, so both the variable and the
  // string behind it must live until the call returns.
  BSTR label = other;
  CComVariant byReference;
  byReference.vt = VT_BYREF | VT_BSTR;
  byReference.pbstrVal = &label;
  EXPECT_TRUE(
      IsSameObject(Get(points_.Object(), &WorkPoints::get_Item, byReference), first.Object()));

  const auto all = Get(part_.Factory(), &_IKxCalvoraPvtFactory::GetWorkPointsEnumerator);
  EXPECT_TRUE(IsSameObject(Get(all, &WorkPointsEnumerator::get_Item, 3), second.Object()));
}

TEST_F(WorkFeatureTest, HealthTellsOfSuppressionAndRollingBack) {
  const Late lid = OffsetPlane(xy_, 1);
  part_.Edit([&] { NodeBehind(lid).SetSuppressed(true); });
  EXPECT_EQ(lid(L"HealthStatus").Integer(), kSuppressedHealth);
  // The plane is still suppressed at this point, so the answer shows that lying beyond the stop
  // node takes precedence over suppression.
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(NodeBehind(lid)); });
  EXPECT_EQ(lid(L"HealthStatus").Integer(), kBeyondStopNodeHealth);

  ASSERT_OK(part_->DeleteWorkFeature(lid.Object()));
  // Starts from a value that the getter has to overwrite: for a deleted plane the call fails but
  // still writes kUnknownHealth.
  HealthStatusEnum status = kUpToDateHealth;
  EXPECT_HR(lid.As<WorkPlane>()->get_HealthStatus(&status), E_FAIL);
  EXPECT_EQ(status, kUnknownHealth);
}

TEST_F(WorkFeatureTest, SharingNeedsAConsumerAndUnsharingJustOne) {
  const Late lid = OffsetPlane(xy_, 1);
  EXPECT_HR(lid.Put(L"Shared", true), E_FAIL);
  // The new plane is kept by the part although its result is dropped here. It is the first
  // consumer of the lid, which is what sharing requires.
  OffsetPlane(lid, 1);
  EXPECT_TRUE(lid(L"Consumed").Flag());
  ASSERT_OK(lid.Put(L"Shared", true));

  OffsetPlane(lid, 2);
  EXPECT_HR(lid.Put(L"Shared", false), E_FAIL);
  // Undo removes the second consumer, not the sharing, because the refused change left no step of
  // its own. With one consumer left, sharing can be ended.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(lid.Put(L"Shared", false));
  EXPECT_FALSE(lid(L"Shared").Flag());
}

TEST_F(WorkFeatureTest, ListsTheNeighboursThatClientsCanSee) {
  const Late axis = axes_(L"AddByTwoPlanes", yz_, xz_);
  const Late point = points_(L"AddByCurveAndEntity", axis, xy_);

  // The axis lists its planes in the order they were passed, so XZ is second; the point built on
  // the axis is its first dependent.
  EXPECT_EQ(axis(L"Dependencies")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(axis(L"Dependencies")(L"Item", 2).Object(), xz_.Object()));
  EXPECT_TRUE(IsSameObject(axis(L"Dependents")(L"Item", 1).Object(), point.Object()));
  EXPECT_TRUE(xy_(L"DependsOnBaseOrDwgGeometry").Flag());
  EXPECT_FALSE(axis(L"DependsOnBaseOrDwgGeometry").Flag());

  ASSERT_OK(axis.Put(L"Exported", true));
  EXPECT_TRUE(axis(L"Exported").Flag());
  EXPECT_HR(xy_.Put(L"Exported", true), E_FAIL);
}

TEST_F(WorkFeatureTest, DependenciesLookPastConstructionFeaturesAndAPointsDirections) {
  const Late hiddenPlane = planes_(L"AddByPlaneAndOffset", xy_, 1, true);
  const Late hiddenAxis = axes_(L"AddByTwoPlanes", yz_, xz_, true);
  // The missing argument fills the optional place before the construction flag, so that true lands
  // on the flag.
  const Late hiddenPoint =
      points_(L"AddByCurveAndEntity", hiddenAxis, xy_, CComVariant::Missing(), true);
  const Late point = points_(L"AddByPoint", hiddenPoint);
  // Hangs a direction node straight on the point. If it were listed, the count below would be 4.
  part_.Edit([&] { NodeBehind(point).AddDependency(part_.Fragment().Create<RDxFaceEdgeDir>()); });

  // Hidden features are replaced by what they rest on: the hidden point leads to the hidden axis
  // and XY, and the hidden axis to YZ and XZ, which makes three with YZ first.
  EXPECT_EQ(point(L"Dependencies")(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(point(L"Dependencies")(L"Item", 1).Object(), yz_.Object()));
  EXPECT_TRUE(IsSameObject(OffsetPlane(hiddenPlane, 1)(L"Dependencies")(L"Item", 1).Object(),
                           xy_.Object()));
}

TEST_F(WorkFeatureTest, OnlyAnAxisClearsTheResultOfAFailedGetter) {
  const Late lid = OffsetPlane(xy_, 1);
  const Late axis = axes_(L"AddByTwoPlanes", lid, xz_);
  ASSERT_OK(part_->DeleteWorkFeature(lid.Object()));

  // True makes a cleared result visible. The failed call on the plane leaves it alone, so the same
  // variable can then show that the axis sets it to false. The axis fails as well because the
  // plane it was built on is gone.
  VARIANT_BOOL shared = VARIANT_TRUE;
  EXPECT_HR(lid.As<WorkPlane>()->get_Shared(&shared), E_FAIL);
  EXPECT_EQ(shared, VARIANT_TRUE);
  EXPECT_HR(axis.As<WorkAxis>()->get_Shared(&shared), E_FAIL);
  EXPECT_EQ(shared, VARIANT_FALSE);
}

TEST_F(WorkFeatureTest, ADerivedCopyAnswersForItsSource) {
  const Late source = OffsetPlane(xy_, 1);
  const TestDocument derived = NewPart();
  RDxPlane* plane = derived.Create<RDxPlane>();
  // Makes the derived plane by hand: the flags mark it as a derived work feature, and the copier
  // node ties it to the source plane in the other part.
  derived.Edit([&] {
    plane->SetWorkFlag(RDxWorkFlag::kWork, true);
    plane->SetGeomFlag(RDxGeometry::kDerivedFlag, true);
    derived.Fragment().Create<RDxDerivedPartCopier>()->SetSourceOf(*plane, NodeBehind(source));
  });
  const Late copy(derived.Wrap<IDispatch>(plane));

  EXPECT_TRUE(IsSameObject(copy(L"SourceObject").Object(), source.Object()));
  // The answer comes from the source, since the copy itself was given no offset or base plane.
  // Changing the copy is refused.
  EXPECT_EQ(copy(L"DefinitionType").Integer(), kPlaneAndOffsetWorkPlane);
  EXPECT_HR(copy(L"ApplyFlagOperation", true).Result(), E_UNEXPECTED);
  EXPECT_HR(copy(L"SetFixed", At(0, 0, 0), Along(1, 0, 0), Along(0, 1, 0)).Result(), E_FAIL);
}

TEST_F(WorkFeatureTest, DrawnSizeMovesWithThePlaneOrFitsTheSolids) {
  const Late lid = OffsetPlane(xy_, 1);
  CComPtr<Point> low, high;
  // The corners are given at z = 9 although the plane lies at z = 1. They keep x and y but take
  // their height from the plane, so after the move to 2 they read z = 2.
  ASSERT_OK(lid(L"SetSize", At(-1, -2, 9), At(3, 4, 9)).Result());
  ASSERT_OK(lid(L"SetByPlaneAndOffset", xy_, 2).Result());
  ASSERT_OK(lid.As<WorkPlane>()->GetSize(&low, &high));
  EXPECT_THAT(low, IsPoint(-1, -2, 2));
  EXPECT_THAT(high, IsPoint(3, 4, 2));

  AddBlock(part_, 7, 8, 9);
  // Fitted to the block, which is 9 high, the axis ends at z = 9. While the size is automatic, end
  // points cannot be set by hand.
  ASSERT_OK(zAxis_.Put(L"AutoResize", true));
  ASSERT_OK(zAxis_.As<WorkAxis>()->GetEndPoints(&low, &high));
  EXPECT_THAT(high, IsPoint(0, 0, 9));
  EXPECT_HR(zAxis_(L"SetEndPoints", At(0, 0, 0), At(0, 0, 1)).Result(), E_FAIL);
}

// The part placed twice in an assembly: directly, and turned within a sub-assembly.
class WorkFeatureProxyTest : public WorkFeatureTest {
 protected:
  Late Direct(const Late& feature) const {
    return Late(ProxyOf<IDispatch>(feature.Object(), direct_));
  }
  // Goes from the inside out: first the proxy in the sub-assembly, then the proxy of that proxy in
  // the top assembly.
  Late Nested(const Late& feature) const {
    return Late(ProxyOf<IDispatch>(ProxyOf<IDispatch>(feature.Object(), inner_), outer_));
  }

  // Gets an object from a node id, without any feature in hand. A null occurrence leaves the path
  // empty and asks the part; otherwise the top assembly is asked, so the occurrence must be one of
  // its own.
  Late ById(RDxNodeId id, ComponentOccurrence* occurrence) const {
    FBxPath path;
    if (occurrence) {
      EXPECT_OK(As<IKxComponentOccurrence>(occurrence)->GetPath(&path));
    }
    const FBxPathedObject pick(FBxIntIDObject(part_.Database(), id, kWorkPointObject), path);
    const TestDocument& asked = occurrence ? top_ : part_;
    return Late(
        GetAs<IDispatch>(asked.Factory(), &_IKxCalvoraPvtFactory::GetObjectFromPathedObject, pick));
  }

  // Members are made in this order, and it matters: the part goes into the sub-assembly before
  // that goes into the top one. Nested geometry is turned a quarter about z and raised by 20,
  // while direct geometry is moved by 10 along x.
  const TestDocument sub_ = NewAssembly();
  const TestDocument top_ = NewAssembly();
  const CComPtr<ComponentOccurrence> inner_ =
      sub_.Place(part_, ZmGeMatrix3d::rotation(kHalfPi, {0, 0, 1}));
  const CComPtr<ComponentOccurrence> outer_ = top_.Place(sub_, 0, 0, 20);
  const CComPtr<ComponentOccurrence> direct_ = top_.Place(part_, 10, 0, 0);
  const Late wall_ = OffsetPlane(yz_, 1);
};

TEST_F(WorkFeatureProxyTest, EachOccurrenceHasItsOwnProxyWhoseKeyBindsBack) {
  const Late point = FixedPoint(1, 0, 0);
  // Direct adds 10 to x. Nested turns (1, 0, 0) into (0, 1, 0) and then raises it to z = 20;
  // directions and normals turn the same way but are not shifted.
  EXPECT_THAT(PositionOf(Direct(point)), IsPoint(11, 0, 0));
  EXPECT_THAT(PositionOf(Nested(point)), IsPoint(0, 1, 20));
  EXPECT_THAT(Nested(xAxis_)(L"Line")(L"Direction").Object(), IsPoint(0, 1, 0));
  EXPECT_THAT(Nested(wall_)(L"Plane")(L"Normal").Object(), IsPoint(0, 1, 0));

  const Late hiddenPlane = planes_(L"AddByPlaneAndOffset", xy_, 1, true);
  const Late hiddenAxis = axes_(L"AddByTwoPlanes", xy_, yz_, true);
  const Late hiddenPoint = points_(L"AddFixed", At(0, 0, 1), true);
  for (const Late& feature : {wall_, xAxis_, point, hiddenPlane, hiddenAxis, hiddenPoint}) {
    const Late direct = Direct(feature);
    const Late nested = Nested(feature);
    EXPECT_FALSE(IsSameObject(direct.Object(), nested.Object()));
    // The proxy's type lies the same distance above its native type for planes, axes and points
    // alike.
    EXPECT_EQ(nested(L"Type").Integer(), feature(L"Type").Integer() + 0xA0);
    EXPECT_TRUE(IsSameObject(nested(L"NativeObject").Object(), feature.Object()));
    EXPECT_TRUE(IsSameObject(direct(L"ContainingOccurrence").Object(), direct_));
    // A key binds in the document its object belongs to: proxies in the top assembly, the feature
    // itself in the part. Both must come back as the identical object, and construction features
    // are no exception.
    EXPECT_TRUE(IsSameObject(top_.Bind(KeyOf(direct.Object())), direct.Object()));
    EXPECT_TRUE(IsSameObject(top_.Bind(KeyOf(nested.Object())), nested.Object()));
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(feature.Object())), feature.Object()));
  }
}

TEST_F(WorkFeatureProxyTest, ShowsAndSizesButDoesNotRedefine) {
  const Late proxy = Direct(wall_);
  // Visibility belongs to the occurrence: hiding the wall here leaves the nested proxy and the
  // part's own plane showing. The change is undone in the top assembly, not in the part.
  ASSERT_OK(proxy.Put(L"Visible", false));
  EXPECT_FALSE(proxy(L"Visible").Flag());
  EXPECT_TRUE(Nested(wall_)(L"Visible").Flag());
  EXPECT_TRUE(wall_(L"Visible").Flag());
  ASSERT_OK(top_->Undo());
  EXPECT_TRUE(proxy(L"Visible").Flag());

  CComPtr<Point> low, high;
  // Size, unlike visibility, reaches the part's plane. The corner (-2, 1, 23) is lowered by 20 and
  // turned back a quarter, which gives (1, 2, 3) in the part.
  ASSERT_OK(Nested(wall_)(L"SetSize", At(0, 1, 20), At(-2, 1, 23)).Result());
  ASSERT_OK(wall_.As<WorkPlane>()->GetSize(&low, &high));
  EXPECT_THAT(high, IsPoint(1, 2, 3));

  EXPECT_HR(proxy(L"SetByTwoPlanes", xy_, xz_).Result(), E_NOTIMPL);
  EXPECT_HR(proxy(L"Grounded").Result(), E_NOTIMPL);
  EXPECT_HR(OffsetPlane(proxy, 1).Result(), E_NOTIMPL);
  // The two kinds of proxy refuse this with different codes, E_FAIL for a plane and E_NOTIMPL for
  // an axis.
  EXPECT_HR(Direct(xy_).Put(L"Adaptive", true), E_FAIL);
  EXPECT_HR(Direct(xAxis_).Put(L"Adaptive", true), E_NOTIMPL);
}

TEST_F(WorkFeatureProxyTest, ANodeIdNamesTheObjectOfItsOwnOccurrenceEvenWhileTheNodeIsGone) {
  const RDxNodeId originId = NodeBehind(origin_).GetNodeId();
  EXPECT_TRUE(IsSameObject(ById(originId, nullptr).Object(), origin_.Object()));
  const Late proxy = ById(originId, direct_);
  EXPECT_THAT(PositionOf(proxy), IsPoint(10, 0, 0));
  EXPECT_TRUE(IsSameObject(proxy.Object(), Direct(origin_).Object()));

  // Keeps just the id, as the undo on the next line takes the node away. An object can still be
  // had for that id; it fails until the redo and then turns out to be the one the collection
  // lists.
  const RDxNodeId id = NodeBehind(FixedPoint(1, 2, 3)).GetNodeId();
  ASSERT_OK(part_->Undo());
  const Late early = ById(id, nullptr);
  EXPECT_HR(early(L"Point").Result(), E_FAIL);
  ASSERT_OK(part_->Redo());
  EXPECT_THAT(PositionOf(early), IsPoint(1, 2, 3));
  EXPECT_TRUE(IsSameObject(points_(L"Item", 2).Object(), early.Object()));
}

TEST_F(WorkFeatureProxyTest, AnAssemblyTakesFixedFeaturesAndOffsetsOfItsOwnPlanes) {
  const Late planes = Late(top_.Script())(L"WorkPlanes");
  const LONG count = planes(L"Count").Integer();
  // An offset plane in an assembly reports kAssemblyWorkPlane, the same type as a fixed one there,
  // and not the plane-and-offset type it has in a part.
  const Late offset = planes(L"AddByPlaneAndOffset", planes(L"Item", L"XY Plane"), 3, false);
  ASSERT_OK(offset.Result());
  EXPECT_THAT(OriginOf(offset), IsPoint(0, 0, 3));
  EXPECT_EQ(offset(L"DefinitionType").Integer(), kAssemblyWorkPlane);
  EXPECT_EQ(planes(L"Count").Integer(), count + 1);
  ASSERT_OK(top_->Undo());
  EXPECT_EQ(planes(L"Count").Integer(), count);
  // A sketch of the assembly stands in for its plane, as a part's sketch does.
  const Late sketch = Late(top_.Script())(L"Sketches")(L"Add", planes(L"Item", L"XY Plane"));
  const Late fromSketch = planes(L"AddByPlaneAndOffset", sketch, 2, false);
  ASSERT_OK(fromSketch.Result());
  EXPECT_THAT(OriginOf(fromSketch), IsPoint(0, 0, 2));
  // Two steps are taken back, first the offset plane and then the sketch, so that the count can be
  // compared with the starting one.
  ASSERT_OK(top_->Undo());
  ASSERT_OK(top_->Undo());
  EXPECT_EQ(planes(L"Count").Integer(), count);
  // Its other placements take what only a part has; a plane that an occurrence shows is no input.
  EXPECT_HR(planes(L"AddByTwoPlanes", planes(L"Item", 1), planes(L"Item", 2)).Result(), E_FAIL);
  // The kind of mismatch decides the code: a proxy is E_NOTIMPL, while a plane from another
  // document is E_INVALIDARG, whichever of the two documents is asked.
  EXPECT_HR(planes(L"AddByPlaneAndOffset", Direct(xy_), 1).Result(), E_NOTIMPL);
  EXPECT_HR(planes(L"AddByPlaneAndOffset", xy_, 1).Result(), E_INVALIDARG);
  EXPECT_HR(planes_(L"AddByPlaneAndOffset", planes(L"Item", 1), 1).Result(), E_INVALIDARG);
  // None of the refused calls may leave a plane behind.
  EXPECT_EQ(planes(L"Count").Integer(), count);

  const Late plane = planes(L"AddFixed", At(0, 0, 1), Along(1, 0, 0), Along(0, 1, 0));
  EXPECT_EQ(plane(L"DefinitionType").Integer(), kAssemblyWorkPlane);
  ASSERT_OK(plane.Put(L"Grounded", true));
  ASSERT_OK(plane.Put(L"Visible", false));
  EXPECT_TRUE(plane(L"Grounded").Flag());
  EXPECT_FALSE(plane(L"Visible").Flag());
}

}  // namespace
