// Silhouette curves of 3D sketches: the outline of a body, or of some of its faces, seen along a
// direction; its two kinds, their inputs and flags, and how the curves follow.

#include <cmath>

#include "dsgmodel/body.h"
#include "geomlib/angle.h"
#include "idl/collections.h"
#include "idl/sketch3d/codes.h"
#include "idl/sketch3d/curves.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"

namespace {

// Drives silhouette curves through late-bound automation calls on a part and checks the resulting
// 3D sketch geometry mostly by its total length. The fixture gives a test a fresh 3D sketch and
// its silhouette collection; the body comes from a helper or from the test itself. A silhouette is
// then added from an input and a work plane that serves as the viewing direction, and its linked
// sketch entities are measured. Later steps redefine, undo or delete that same silhouette, so they
// depend on the state left by the steps before them. Refused calls are checked by their result
// code and, in places, by a count that must not move.
class SilhouetteCurves3DTest : public PartTest {
 protected:
  // The index is one-based. As directions, planes 1, 2 and 3 look along X, Y and Z.
  Late WorkPlane(LONG index) const { return Late(part_.Script())(L"WorkPlanes")(L"Item", index); }

  // A block from the origin to (8, 2, 3), and its faces: bottom, top, front, right, back, left.
  CComPtr<IDispatch> Block() {
    // The modeller's own body is kept beside the returned automation object, because BlockFace
    // enumerates its faces. Call this before BlockFace; until then block_ is null.
    block_ = AddBlock(part_, 8, 2, 3);
    return ObjectOf<IDispatch>(part_, block_->GetEntity());
  }
  // The index is zero-based in the order given above, so 1 is the top and 3 the right face, while
  // the automation collections count from one. An index past the last face throws from at().
  CComPtr<IDispatch> BlockFace(std::size_t index) const {
    return ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_).at(index));
  }

  // Adds up the lengths of the curve's entities. For a block this is the perimeter of the outlined
  // face: 20 for 8 by 2, 10 for 2 by 3 and 22 for 8 by 3, which tells the three axis views apart
  // with one number.
  static double TotalLength(const Late& curve) {
    double length = 0;
    const LONG count = curve(L"SketchEntities")(L"Count").Integer();
    for (LONG index = 1; index <= count; ++index) {
      length += curve(L"SketchEntities")(L"Item", index)(L"Length").Number();
    }
    return length;
  }

  // Takes plain dispatch pointers, so a test can also put something that isn't a face into the
  // collection.
  static Late FaceCollectionOf(std::initializer_list<CComPtr<IDispatch>> faces) {
    const Late collection = Late(RunningHost())(L"NewFaceCollection");
    for (const CComPtr<IDispatch>& face : faces) {
      // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
      // void.
      EXPECT_OK(collection(L"Add", CComVariant(face.p)).Result());
    }
    return collection;
  }

  // Members are initialised in the order they are declared, so the sketch must stay above curves_,
  // which is read from it. Both run during construction, before SetUp, and need part_ to be ready
  // by then.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late curves_ = sketch_(L"SilhouetteCurves");
  // Not freed here. It refers to the body made by the latest Block() call, not to bodies added by
  // AddBlock directly.
  const RDxBody* block_ = nullptr;
};

// Follows one silhouette of the plain kind through its life: creation, lookup, redefinition, view
// through an assembly, breaking the link, deletion and undo.
TEST_F(SilhouetteCurves3DTest, ABlockSeenAlongAnAxisIsOutlinedByTheRimOfItsNearFace) {
  EXPECT_EQ(curves_(L"Type").Integer(), kSilhouetteCurvesObject);
  EXPECT_EQ(curves_(L"Count").Integer(), 0);
  const CComPtr<IDispatch> body = Block();

  // Seen along Z, the top is turned towards the view and the sides stand edge on.
  const Late curve = curves_(L"Add", body, WorkPlane(3), false);
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Type").Integer(), kSilhouetteCurveObject);
  EXPECT_EQ(curves_(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(curve(L"Parent").Object(), sketch_.Object()));
  EXPECT_TRUE(IsSameObject(curve(L"Direction").Object(), WorkPlane(3).Object()));
  // The rim of the 8 by 2 top is four lines, 2 * (8 + 2) = 20 long.
  ASSERT_EQ(curve(L"SketchEntities")(L"Count").Integer(), 4);
  EXPECT_DOUBLE_EQ(TotalLength(curve), 20.0);
  const Late edge = curve(L"SketchEntities")(L"Item", 1);
  EXPECT_EQ(edge(L"Type").Integer(), kSketchLine3DObject);
  // The outline lies on the body at the height of the top face and isn't flattened onto the work
  // plane.
  EXPECT_DOUBLE_EQ(edge(L"StartSketchPoint")(L"Geometry")(L"Z").Number(), 3.0);
  EXPECT_TRUE(edge(L"Linked").Flag());
  // Neighbouring lines share their corner point: it reports both curves, where separate points at
  // the same place would report one each.
  EXPECT_EQ(edge(L"EndSketchPoint")(L"AttachedCurves")(L"Count").Integer(), 2);
  EXPECT_EQ(curve(L"Input")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(curve(L"Input")(L"Item", 1).Object(), body));

  // Found by position and by name; the other kind's properties are refused.
  const std::wstring name = curve(L"Name").Text();
  EXPECT_FALSE(name.empty());
  EXPECT_TRUE(IsSameObject(curves_(L"Item", 1).Object(), curve.Object()));
  EXPECT_TRUE(IsSameObject(curves_(L"Item", name.c_str()).Object(), curve.Object()));
  // Lookup by name ignores case, so the new name is found in capitals.
  ASSERT_OK(curve.Put(L"Name", L"Outline"));
  EXPECT_TRUE(IsSameObject(curves_(L"Item", L"OUTLINE").Object(), curve.Object()));
  // With one silhouette, 0 and 2 are the nearest positions outside the valid range. An unknown
  // name gets the same code as a bad position.
  EXPECT_HR(curves_(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(curves_(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_HR(curves_(L"Item", L"Rim").Result(), E_INVALIDARG);
  for (const wchar_t* other :
       {L"Body", L"Faces", L"ExcludeStraightFaces", L"ExcludeInternalFaces"}) {
    EXPECT_HR(curve(other).Result(), E_FAIL) << other;
  }

  // The flag is kept and chooses nothing.
  EXPECT_FALSE(curve(L"KeepCoincident").Flag());
  ASSERT_OK(curve.Put(L"KeepCoincident", true));
  EXPECT_TRUE(curve(L"KeepCoincident").Flag());
  EXPECT_DOUBLE_EQ(TotalLength(curve), 20.0);

  // Seen along X, the right face is near: its rim is 2 by 3.
  ASSERT_OK(curve.Put(L"Direction", WorkPlane(1)));
  EXPECT_TRUE(IsSameObject(curve(L"Direction").Object(), WorkPlane(1).Object()));
  EXPECT_TRUE(curve(L"KeepCoincident").Flag());
  EXPECT_DOUBLE_EQ(TotalLength(curve), 10.0);
  EXPECT_DOUBLE_EQ(
      curve(L"SketchEntities")(L"Item", 1)(L"StartSketchPoint")(L"Geometry")(L"X").Number(), 8.0);
  // One undo takes back the whole direction change, geometry included.
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(TotalLength(curve), 20.0);
  // A redefinition makes the geometry anew.
  const Late rim = curve(L"SketchEntities")(L"Item", 1);

  // Seen through an occurrence.
  const TestDocument assembly = NewAssembly();
  // The shift of 10 along X makes assembly coordinates differ from part coordinates, so the checks
  // below can tell which space a value is in.
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(curve.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kSilhouetteCurveProxyObject);
  // The proxy interface is what separates the two: the occurrence's view answers to it and the
  // native object doesn't.
  EXPECT_TRUE(CComQIPtr<SilhouetteCurveProxy>(proxy.Object()));
  EXPECT_FALSE(CComQIPtr<SilhouetteCurveProxy>(curve.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), curve.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"ContainingOccurrence").Object(), occurrence));
  // Its inputs stand in the part's own space.
  EXPECT_TRUE(IsSameObject(proxy(L"Direction").Object(), WorkPlane(3).Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"Input")(L"Item", 1).Object(), body));
  // Unlike the inputs, the geometry is given in assembly space: the native X plus 10.
  EXPECT_DOUBLE_EQ(
      proxy(L"SketchEntities")(L"Item", 1)(L"StartSketchPoint")(L"Geometry")(L"X").Number(),
      rim(L"StartSketchPoint")(L"Geometry")(L"X").Number() + 10);
  // Going through the sketch's proxy leads to the same object as wrapping the silhouette directly.
  EXPECT_TRUE(IsSameObject(
      Late(ProxyOf<IDispatch>(sketch_.Object(), occurrence))(L"SilhouetteCurves")(L"Item", 1)
          .Object(),
      proxy.Object()));
  EXPECT_TRUE(
      IsSameObject(proxy(L"Parent").Object(), ProxyOf<IDispatch>(sketch_.Object(), occurrence)));

  // Untied, the lines stay; deleted, the silhouette takes them along, and undo brings it back.
  ASSERT_OK(curve(L"BreakLink").Result());
  EXPECT_FALSE(rim(L"Linked").Flag());
  EXPECT_EQ(sketch_(L"SketchLines3D")(L"Count").Integer(), 4);
  // The link must be restored before the deletion below, which is expected to take the lines
  // along.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(rim(L"Linked").Flag());
  ASSERT_OK(curve(L"Delete").Result());
  EXPECT_EQ(curves_(L"Count").Integer(), 0);
  EXPECT_EQ(sketch_(L"SketchLines3D")(L"Count").Integer(), 0);
  // Handles to the deleted silhouette and its line stay callable but fail, except that Type still
  // answers.
  EXPECT_HR(curve(L"Name").Result(), E_FAIL);
  EXPECT_HR(rim(L"Length").Result(), E_FAIL);
  EXPECT_EQ(curve(L"Type").Integer(), kSilhouetteCurveObject);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(curves_(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(TotalLength(curve), 20.0);
  // The handle fetched before the deletion works again after undo, so callers needn't fetch the
  // line anew.
  EXPECT_OK(rim(L"Length").Result());
}

TEST_F(SilhouetteCurves3DTest, TheInputIsABodyOrFacesInAnyOfTheirCollections) {
  const CComPtr<IDispatch> body = Block();
  // The work plane behind the body is there to be passed over: the case below expects one input,
  // not two.
  const Late objects = Late(RunningHost())(L"NewCollection");
  ASSERT_OK(objects(L"Add", CComVariant(body.p)).Result());
  ASSERT_OK(objects(L"Add", CComVariant(WorkPlane(1).Object().p)).Result());
  const Late faces = Late(body)(L"Faces");
  // The length is 20 throughout, since the top's rim is the outline in each case; inputs is the
  // count expected back from Input. A body's Faces counts as 6 inputs, whereas a collection led by
  // the body counts as 1.
  struct Case {
    const char* what;
    CComVariant input;
    double length;
    LONG inputs;
  } cases[] = {
      {"a face", CComVariant(BlockFace(1).p), 20.0, 1},
      {"a body's Faces", CComVariant(faces.Object().p), 20.0, 6},
      {"a FaceCollection", CComVariant(FaceCollectionOf({BlockFace(1), BlockFace(3)}).Object().p),
       20.0, 2},
      {"an object collection that starts with a body", CComVariant(objects.Object().p), 20.0, 1},
  };
  for (const Case& test : cases) {
    // Each case adds one more silhouette to the same sketch, which is why four are counted after
    // the loop.
    const Late curve = curves_(L"Add", test.input, WorkPlane(3), true);
    ASSERT_OK(curve.Result()) << test.what;
    EXPECT_DOUBLE_EQ(TotalLength(curve), test.length) << test.what;
    EXPECT_EQ(curve(L"Input")(L"Count").Integer(), test.inputs) << test.what;
    EXPECT_TRUE(curve(L"KeepCoincident").Flag()) << test.what;
  }
  const LONG made = curves_(L"Count").Integer();
  EXPECT_EQ(made, 4);

  // The input changes to the bottom face alone: seen along Z it is turned away.
  const Late curve = curves_(L"Item", 1);
  EXPECT_HR(curve.Put(L"Input", WorkPlane(1)), E_INVALIDARG);
  ASSERT_OK(curve.Put(L"Input", BlockFace(3)));
  EXPECT_TRUE(IsSameObject(curve(L"Input")(L"Item", 1).Object(), BlockFace(3)));
  // Brings back the top face as the input of the first silhouette.
  ASSERT_OK(part_->Undo());

  // Made with AddBlock and not Block(), so that block_ and BlockFace still refer to the first
  // body. Faces of two bodies can't be combined into one silhouette.
  const RDxBody* other = AddBlock(part_, 1, 1, 1);
  const CComPtr<IDispatch> foreign = ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(other).at(1));
  EXPECT_HR(
      curves_(L"Add", FaceCollectionOf({BlockFace(1), foreign}), WorkPlane(3), false).Result(),
      E_FAIL);
  // Arguments of the wrong sort, such as an empty collection or a work plane as input, give
  // E_INVALIDARG; well-formed faces that yield no silhouette give E_FAIL.
  EXPECT_HR(curves_(L"Add", Late(RunningHost())(L"NewCollection"), WorkPlane(3), false).Result(),
            E_INVALIDARG);
  EXPECT_HR(curves_(L"Add", WorkPlane(1), WorkPlane(3), false).Result(), E_INVALIDARG);
  EXPECT_HR(curves_(L"Add", body, sketch_(L"SketchLines3D"), false).Result(), E_INVALIDARG);
  // A view along which nothing of the faces turns away has no outline.
  EXPECT_HR(curves_(L"Add", BlockFace(0), WorkPlane(3), false).Result(), E_FAIL);
  // None of the five refused calls leaves a silhouette behind.
  EXPECT_EQ(curves_(L"Count").Integer(), made);

  // The typed interfaces let the test pass null for the input and for the output pointers.
  CComQIPtr<SilhouetteCurves> typed(curves_.Object());
  ASSERT_TRUE(typed);
  CComPtr<SilhouetteCurve> none;
  EXPECT_HR(typed->Add(nullptr, WorkPlane(3).Object(), VARIANT_FALSE, &none), E_INVALIDARG);
  EXPECT_HR(typed->Add(body, WorkPlane(3).Object(), VARIANT_FALSE, nullptr), E_INVALIDARG);
  CComQIPtr<SilhouetteCurve> first(curve.Object());
  EXPECT_HR(first->Redefine(body, WorkPlane(3).Object(), VARIANT_FALSE, nullptr), E_INVALIDARG);
  CComPtr<IDispatch> reserved(body);
  // Redefine replaces input, direction and flag together: the length becomes 10 and the flag set
  // in the loop is cleared.
  ASSERT_OK(first->Redefine(body, WorkPlane(1).Object(), VARIANT_FALSE, &reserved));
  EXPECT_FALSE(reserved);
  EXPECT_DOUBLE_EQ(TotalLength(curve), 10.0);
  EXPECT_FALSE(curve(L"KeepCoincident").Flag());
}

TEST_F(SilhouetteCurves3DTest, TheKindWithOptionsKeepsItsFlagsOnlyWhenGivenAsBooleans) {
  const CComPtr<IDispatch> body = Block();
  // The empty variant stands for no faces, and the two ones are integers. They are accepted
  // without an error but leave both flags false.
  const Late loose = curves_(L"AddWithOptions", body, WorkPlane(3), CComVariant(), 1, 1);
  ASSERT_OK(loose.Result());
  EXPECT_FALSE(loose(L"ExcludeStraightFaces").Flag());
  EXPECT_FALSE(loose(L"ExcludeInternalFaces").Flag());
  EXPECT_HR(loose(L"Faces").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(loose(L"Body").Object(), body));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  EXPECT_TRUE(
      IsSameObject(Late(ProxyOf<IDispatch>(loose.Object(), occurrence))(L"Body").Object(), body));
  EXPECT_HR(loose(L"KeepCoincident").Result(), E_FAIL);
  EXPECT_HR(loose(L"Input").Result(), E_FAIL);
  EXPECT_DOUBLE_EQ(TotalLength(loose), 20.0);

  const Late faces = FaceCollectionOf({BlockFace(3), BlockFace(4)});
  // Real booleans are kept, and the faces come back in the order they were added.
  const Late strict =
      curves_(L"AddWithOptions", body, WorkPlane(2), CComVariant(faces.Object().p), true, true);
  ASSERT_OK(strict.Result());
  EXPECT_TRUE(strict(L"ExcludeStraightFaces").Flag());
  EXPECT_TRUE(strict(L"ExcludeInternalFaces").Flag());
  ASSERT_EQ(strict(L"Faces")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(strict(L"Faces")(L"Item", 1).Object(), BlockFace(3)));
  // Seen along Y the front face is turned away and the back one towards: its rim, 8 by 3.
  EXPECT_DOUBLE_EQ(TotalLength(strict), 22.0);

  const LONG revision = strict(L"SketchEntities")(L"Count").Integer();
  ASSERT_OK(strict.Put(L"ExcludeInternalFaces", true));
  ASSERT_OK(strict.Put(L"ExcludeStraightFaces", false));
  EXPECT_FALSE(strict(L"ExcludeStraightFaces").Flag());
  EXPECT_EQ(strict(L"SketchEntities")(L"Count").Integer(), revision);
  // Undoes the last flag change alone; the silhouette and its faces remain.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(strict(L"ExcludeStraightFaces").Flag());

  ASSERT_OK(strict.Put(L"Faces", FaceCollectionOf({BlockFace(1)})));
  EXPECT_EQ(strict(L"Faces")(L"Count").Integer(), 1);
  // A wrong object inside a collection, or as the body, gives E_FAIL. In the call below, a work
  // plane passed where the collection belongs gives E_INVALIDARG.
  EXPECT_HR(strict.Put(L"Faces", FaceCollectionOf({WorkPlane(1).Object()})), E_FAIL);
  EXPECT_HR(strict.Put(L"Body", WorkPlane(1)), E_FAIL);
  EXPECT_HR(
      curves_(L"AddWithOptions", body, WorkPlane(3), CComVariant(WorkPlane(1).Object().p)).Result(),
      E_INVALIDARG);
  EXPECT_HR(curves_(L"AddWithOptions", body, WorkPlane(3),
                    CComVariant(FaceCollectionOf({WorkPlane(1).Object()}).Object().p))
                .Result(),
            E_FAIL);

  // A new direction takes the plain kind's redefinition, which keeps the kind, faces and flags.
  ASSERT_OK(loose.Put(L"Direction", WorkPlane(1)));
  // KeepCoincident is still refused, which shows that the silhouette hasn't turned into the plain
  // kind.
  EXPECT_HR(loose(L"KeepCoincident").Result(), E_FAIL);
  EXPECT_FALSE(loose(L"ExcludeStraightFaces").Flag());
  EXPECT_DOUBLE_EQ(TotalLength(loose), 10.0);
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(loose(L"ExcludeStraightFaces").Flag());
  ASSERT_OK(strict.Put(L"Direction", WorkPlane(1)));
  EXPECT_TRUE(strict(L"ExcludeStraightFaces").Flag());
  EXPECT_TRUE(strict(L"ExcludeInternalFaces").Flag());
  // One face, from the replacement above; the refused puts after it changed nothing.
  EXPECT_EQ(strict(L"Faces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(strict(L"Body").Object(), body));
  ASSERT_OK(part_->Undo());

  CComQIPtr<SilhouetteCurve> typed(loose.Object());
  CComPtr<IDispatch> reserved;
  // Here the first flag is a true boolean, so it takes effect on the silhouette that ignored the
  // integer. Empty variants leave the faces and the second flag unset.
  ASSERT_OK(typed->RedefineWithOptions(body, WorkPlane(1).Object(), CComVariant(),
                                       CComVariant(true), CComVariant(), &reserved));
  EXPECT_TRUE(loose(L"ExcludeStraightFaces").Flag());
  EXPECT_DOUBLE_EQ(TotalLength(loose), 10.0);
}

TEST_F(SilhouetteCurves3DTest, ACylinderIsOutlinedByTwoLinesAcrossAndByItsRimAlongItsAxis) {
  // Radius 1 and height 2, standing on (4, 0, 0) with its axis along Z.
  const RDxBody* body = AddSolid(
      part_, MIxMakeCylinder(ZmGePlane(ZmGePoint3d(4, 0, 0), ZmGeVector3d(0, 0, 1)), 1, 2));
  const CComPtr<IDispatch> cylinder = ObjectOf<IDispatch>(part_, body->GetEntity());

  const Late across = curves_(L"Add", cylinder, WorkPlane(1), false);
  ASSERT_OK(across.Result());
  ASSERT_EQ(across(L"SketchEntities")(L"Count").Integer(), 2);
  // The order of the two lines isn't fixed by the test. Each must stand at Y of 1 or -1, and a sum
  // of 0 proves that they are on opposite sides.
  double sides = 0;
  for (LONG index = 1; index <= 2; ++index) {
    const Late line = across(L"SketchEntities")(L"Item", index);
    EXPECT_DOUBLE_EQ(line(L"Length").Number(), 2.0);
    EXPECT_DOUBLE_EQ(line(L"StartSketchPoint")(L"Geometry")(L"X").Number(), 4.0);
    sides += line(L"StartSketchPoint")(L"Geometry")(L"Y").Number();
    EXPECT_DOUBLE_EQ(std::abs(line(L"StartSketchPoint")(L"Geometry")(L"Y").Number()), 1.0);
  }
  EXPECT_NEAR(sides, 0.0, 1e-12);

  const Late along = curves_(L"Add", cylinder, WorkPlane(3), false);
  ASSERT_OK(along.Result());
  // Only the upper rim counts: one circle around (4, 0, 2), of length 2 * pi for radius 1. The
  // base at Z = 0 adds nothing.
  ASSERT_EQ(along(L"SketchEntities")(L"Count").Integer(), 1);
  const Late rim = along(L"SketchEntities")(L"Item", 1);
  EXPECT_EQ(rim(L"Type").Integer(), kSketchCircle3DObject);
  EXPECT_DOUBLE_EQ(rim(L"Radius").Number(), 1.0);
  EXPECT_THAT(rim(L"Center"), IsPoint(4, 0, 2));
  EXPECT_DOUBLE_EQ(rim(L"Length").Number(), kTwoPi);

  // Faces of other kinds have no outline here.
  const RDxBody* ball = AddSolid(part_, MIxMakeSphere(ZmGePoint3d(0, 0, 9), 1));
  EXPECT_HR(
      curves_(L"Add", ObjectOf<IDispatch>(part_, ball->GetEntity()), WorkPlane(3), false).Result(),
      E_FAIL);
  // The two cylinder silhouettes remain; the refused ball added none.
  EXPECT_EQ(curves_(L"Count").Integer(), 2);
}

}  // namespace
