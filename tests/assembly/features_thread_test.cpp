#include <cmath>
#include <numbers>
#include <vector>

#include "idl/features/assembly/features.h"
#include "idl/features/placed/thread.h"
#include "idl/mass.h"
#include "modelquery/primitives.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

using std::numbers::pi;

// A part that holds one cylinder of radius 0.5 from z = 0 to z = 2, placed as A at the origin and
// as B at (3, 0, 0): the assembly marks threads on the side of one of them.
class AssemblyThreadFeaturesTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Threads() const { return Assembly()(L"Features")(L"ThreadFeatures"); }
  double Volume() const { return Assembly()(L"MassProperties")(L"Volume").Number(); }
  Late Info() const {
    return Threads()(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  }
  // A face or edge of the part as the occurrence shows it.
  template <class Handle>
  Late Through(const Late& occurrence, const Handle& entity) const {
    return occurrence(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(part_, entity).p));
  }
  MIxFACE Face(bool round) const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder_)) {
      if ((face.RoundSurface() != nullptr) == round) {
        return face;
      }
    }
    return {};
  }
  // The circle at z = 0.
  MIxEDGE BottomEdge() const {
    for (const MIxEDGE& edge : Face(true).Related<MIxEDGE>()) {
      if (edge.Center() && std::abs(edge.Center()->z) < 1e-9) {
        return edge;
      }
    }
    return {};
  }

  const TestDocument part_ = NewPart();
  RDxBody* const cylinder_ = AddSolid(part_, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 3, 0, 0)};
};

TEST_F(AssemblyThreadFeaturesTest, ListsNoneAndMakesThreadInformationFromTheTable) {
  ASSERT_OK(Threads().Result());
  EXPECT_EQ(Threads()(L"Type").Integer(), kThreadFeaturesObject);
  EXPECT_EQ(Threads()(L"Count").Integer(), 0);
  EXPECT_HR(Threads()(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_TRUE(
      IsSameObject(Threads().Object(), Assembly()(L"Features")(L"ThreadFeatures").Object()));

  // The pipe table holds internal threads only.
  EXPECT_HR(Threads()(L"CreateThreadInfoFromTable", false, false, L"Rc", L"Rc 1/8", L"").Result(),
            E_INVALIDARG);
  ASSERT_OK(Info().Result());
  EXPECT_EQ(Info()(L"Type").Integer(), kStandardThreadInfoObject);
  EXPECT_EQ(Info()(L"NominalSize").Text(), L"10");
}

TEST_F(AssemblyThreadFeaturesTest, MarksAFaceOfOneOccurrenceAndLeavesTheVolume) {
  const double volume = 2 * pi * 0.25 * 2;
  ASSERT_NEAR(Volume(), volume, 1e-9);
  const Late side = Through(b_, Face(true));
  const Late thread = Threads()(L"Add", side, static_cast<IDispatch*>(nullptr), Info(), false, true,
                                CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(thread.Result());
  EXPECT_EQ(thread(L"Type").Integer(), kThreadFeatureObject);
  EXPECT_EQ(Threads()(L"Count").Integer(), 1);
  EXPECT_EQ(Assembly()(L"Features")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Threads()(L"Item", 1).Object(), thread.Object()));
  EXPECT_TRUE(thread(L"FullLength").Flag());
  EXPECT_EQ(thread(L"ThreadInfoType").Integer(), kStandardThread);
  EXPECT_OK(thread(L"ThreadLength").Result());
  EXPECT_FALSE(thread(L"ThreadLength").Object());
  // Its face is B's, seen through B; its one participant is B.
  const Late faces = thread(L"ThreadFaces");
  ASSERT_EQ(faces(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(faces(L"Item", 1).Object(), side.Object()));
  // Its faces are those that it marks.
  ASSERT_EQ(thread(L"Faces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(thread(L"Faces")(L"Item", 1).Object(), side.Object()));
  ASSERT_EQ(thread(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(thread(L"Participants")(L"Item", 1).Object(), b_.Object()));
  // B's side as B places it.
  const Late box = thread(L"RangeBox");
  ASSERT_OK(box.Result());
  EXPECT_NEAR(box(L"MinPoint")(L"X").Number(), 2.5, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 3.5, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 2, 1e-9);
  // A mark: no body changes.
  EXPECT_NEAR(Volume(), volume, 1e-9);
  EXPECT_HR(thread.Put(L"FullLength", false), E_FAIL);
  // A length from B's bottom circle, kept as B shows it.
  ASSERT_OK(thread(L"SetThreadLength", L"5 mm", Through(b_, BottomEdge())).Result());
  EXPECT_FALSE(thread(L"FullLength").Flag());
  EXPECT_NEAR(thread(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(thread(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 0.5, 1e-9);
  EXPECT_HR(thread(L"SetThreadLength", L"5 mm", Through(b_, BottomEdge())).Result(), E_FAIL);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_TRUE(thread(L"FullLength").Flag());
  // New information from the table, kept for the whole length.
  const Late twelve = Threads()(L"CreateThreadInfoFromTable", true, false, L"M", L"M8x1.25", L"6H");
  ASSERT_OK(thread.Put(L"ThreadInfo", twelve));
  EXPECT_EQ(thread(L"ThreadInfo")(L"NominalSize").Text(), L"8");
  EXPECT_TRUE(thread(L"FullLength").Flag());
  EXPECT_HR(thread.Put(L"ThreadInfo", static_cast<IDispatch*>(nullptr)), E_INVALIDARG);
  ASSERT_OK(thread.Put(L"Name", L"Tapped"));
  EXPECT_TRUE(IsSameObject(Threads()(L"Item", L"tapped").Object(), thread.Object()));

  // A partial thread from the bottom circle of A's side.
  const Late partial = Threads()(L"Add", Through(a_, Face(true)), Through(a_, BottomEdge()), Info(),
                                 false, false, 0.5, CComVariant::Missing());
  ASSERT_OK(partial.Result());
  EXPECT_FALSE(partial(L"FullLength").Flag());
  EXPECT_NEAR(partial(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_TRUE(IsSameObject(partial(L"Participants")(L"Item", 1).Object(), a_.Object()));
  // Its start edge is A's, seen through A.
  const Late starts = partial(L"ThreadEdges");
  ASSERT_EQ(starts(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(starts(L"Item", 1).Object(), Through(a_, BottomEdge()).Object()));
  EXPECT_EQ(thread(L"ThreadEdges")(L"Count").Integer(), 0);
  EXPECT_EQ(Threads()(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), volume, 1e-9);

  // Each create is one transaction.
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Threads()(L"Count").Integer(), 1);
  ASSERT_OK(thread(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Threads()(L"Count").Integer(), 0);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(thread(L"Name").Text(), L"Tapped");
}

TEST_F(AssemblyThreadFeaturesTest, RefusesFacesAndEdgesThatItCannotMark) {
  const auto add = [&](const Late& face, IDispatch* edge, bool fullLength) {
    return Threads()(L"Add", face, edge, Info(), false, fullLength, 0.5, CComVariant::Missing())
        .Result();
  };
  // A flat face; the part's own face, which no occurrence shows.
  EXPECT_HR(add(Through(b_, Face(false)), nullptr, true), E_INVALIDARG);
  EXPECT_HR(add(Late(ObjectOf<IDispatch>(part_, Face(true)).p), nullptr, true), E_INVALIDARG);
  // A partial thread without a start edge, or from the edge of another occurrence.
  EXPECT_HR(add(Through(b_, Face(true)), nullptr, false), E_INVALIDARG);
  const Late edgeOfA = Through(a_, BottomEdge());
  EXPECT_HR(add(Through(b_, Face(true)), edgeOfA.Object(), false), E_INVALIDARG);
  EXPECT_EQ(Threads()(L"Count").Integer(), 0);
}

TEST_F(AssemblyThreadFeaturesTest, ThroughAnOccurrenceItsFaceIsSeenThroughBoth) {
  const Late thread =
      Threads()(L"Add", Through(b_, Face(true)), static_cast<IDispatch*>(nullptr), Info(), false,
                true, CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(thread.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", thread);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kThreadFeatureProxyObject);
  EXPECT_TRUE(proxy(L"FullLength").Flag());
  EXPECT_EQ(proxy(L"Faces")(L"Count").Integer(), 1);
  EXPECT_NEAR(proxy(L"RangeBox")(L"MinPoint")(L"X").Number(), 12.5, 1e-9);
  const Late faces = proxy(L"ThreadFaces");
  ASSERT_EQ(faces(L"Count").Integer(), 1);
  const Late face = faces(L"Item", 1);
  ASSERT_OK(face.Result());
  // B's side, seen through the placed assembly.
  EXPECT_TRUE(IsSameObject(face.Object(),
                           placed(L"CreateGeometryProxy", Through(b_, Face(true))).Object()));
  EXPECT_FALSE(IsSameObject(face.Object(), Through(b_, Face(true)).Object()));
}

}  // namespace
