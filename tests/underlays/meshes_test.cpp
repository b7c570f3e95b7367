/*
 * Tests the mesh objects of a part through their script interface: folders, features, bodies and
 * picks on facets. A shared fixture seeds one mesh, and the tests reach it by name or position
 * through late-bound calls while they change the model underneath through raw pointers. Picks go
 * from facets, a point and a tolerance through the part's factory to a face, edge or vertex, whose
 * geometry is checked against planes, curves and surfaces. Several tests undo edits to show that
 * objects obtained earlier follow the model, and later ones repeat the readings through an
 * occurrence in an assembly.
 */
#include <numbers>

#include "apikit/object_support.h"
#include "apikit/reference_key.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/nurb_curve.h"
#include "geomlibx/elliptical_surfaces.h"
#include "geomlibx/nurb_surface.h"
#include "geomlibx/surfaces.h"
#include "idl/topology.h"
#include "idl/underlays/meshes.h"
#include "meshsvc/seed.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"
#include "support/points.h"

namespace {

// A part with the folder "Scan meshes" of one mesh "Floor": a body of two triangles that cover
// the square from (0, 0, 0) to (4, 4, 0), with host states 1 and 2.
class MeshesTest : public PartTest {
 protected:
  // The order is fixed: the feature is seeded into the folder and the body into the feature, so
  // each step needs the pointer from the one before.
  MeshesTest() {
    folder_ = KxSeedMeshFolder(part_, L"Scan meshes");
    floor_ = KxSeedMeshFeature(part_, *folder_, L"Floor", L"floor.obj");
    body_ = KxSeedMeshBody(part_, *floor_, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                           {{0, 1, 2}, {0, 2, 3}}, 1, 2);
  }

  // These three walk down from the part's script object on each call, by position and not by name.
  // Renaming the folder or feature therefore does not disturb them, but deleting either does, so
  // tests that delete keep an object they fetched beforehand.
  Late Sets() const { return Late(part_.Script())(L"MeshFeatureSets"); }
  Late Set() const { return Sets()(L"Item", LONG{1}); }
  Late Floor() const { return Set()(L"Item", LONG{1}); }

  // What the factory makes of a pick on the floor's body.
  Late Picked(LONG type, std::vector<std::uint32_t> facets, ZmGePoint3d point,
              double tolerance = 0.01) const {
    const FBxPathedObject pathed(
        RDxMeshFBxObject(body_, {std::move(facets), point, tolerance}, type));
    CComPtr<IDispatch> object;
    const HRESULT made =
        part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object));
    // This cannot be a fatal assertion, since those return without a value and this function has
    // to return one. After a failure the caller gets a Late over a null pointer.
    EXPECT_OK(made);
    return Late(object.p);
  }

  // Plain pointers into the part's model. They are still read after a deletion, when IsDeleted
  // tells the state, and the objects come back into use after Undo.
  RDxMeshFolder* folder_ = nullptr;
  RDxMeshFeature* floor_ = nullptr;
  RDxMeshBody* body_ = nullptr;
};

TEST_F(MeshesTest, SetsListTheFoldersByPositionAndName) {
  EXPECT_EQ(Sets()(L"Type").Integer(), kMeshFeatureSetsObject);
  EXPECT_EQ(Sets()(L"Count").Integer(), 1);
  // Names match without regard to case: the folder is called "Scan meshes". The lookup has to give
  // the very object that position 1 gives, not an equal copy.
  const Late set = Sets()(L"Item", L"scan meshes");
  ASSERT_OK(set.Result());
  EXPECT_EQ(set(L"Type").Integer(), kMeshFeatureSetObject);
  EXPECT_EQ(set.Object(), Set().Object());
  EXPECT_EQ(set(L"Name").Text(), L"Scan meshes");
  // Positions count from 1, so with one folder both 0 and 2 are out of range. A string that names
  // nothing, the empty one included, fails with the same code.
  for (const CComVariant& index :
       {CComVariant(0), CComVariant(2), CComVariant(L""), CComVariant(L"Other")}) {
    EXPECT_HR(Sets()(L"Item", index).Result(), E_INVALIDARG);
  }
  EXPECT_HR(Sets()(L"Reserved", 1).Result(), E_NOTIMPL);

  // A name passed by reference is still a name.
  const CComBSTR setName(L"SCAN MESHES");
  const CComBSTR featureName(L"floor");
  // The variant holds only the address of this variable, and the variable only borrows the string.
  // The CComBSTR objects own the text and must outlive the calls.
  BSTR name = setName;
  VARIANT byReference{};
  byReference.vt = VT_BYREF | VT_BSTR;
  byReference.pbstrVal = &name;
  CComPtr<MeshFeatureSet> byName;
  ASSERT_OK(Sets().As<MeshFeatureSets>()->get_Item(byReference, &byName));
  EXPECT_EQ(Late(byName.p).Object(), Set().Object());
  // Changing the variable is enough to change the index, because the variant points at it. The
  // same variant now asks the folder for a feature.
  name = featureName;
  CComPtr<MeshFeature> feature;
  ASSERT_OK(byName->get_Item(byReference, &feature));
  EXPECT_EQ(Late(feature.p).Object(), Floor().Object());
}

TEST_F(MeshesTest, ABrowserLabelWinsOverAnEarlierFoldersName) {
  // After the edits the first folder is named "Scan meshes" but labelled "First", while the second
  // is named "Second" and labelled "Scan meshes". Looking up "Scan meshes" in either case must
  // give the second, and its Name still reads "Second", since a label does not replace the name.
  RDxMeshFolder* second = KxSeedMeshFolder(part_, L"Second");
  part_.Edit([&] { second->SetBrowserLabel(L"Scan meshes"); });
  part_.Edit([&] { folder_->SetBrowserLabel(L"First"); });
  EXPECT_EQ(Sets()(L"Item", L"SCAN MESHES")(L"Name").Text(), L"Second");
  EXPECT_EQ(Sets()(L"Item", L"scan meshes")(L"Name").Text(), L"Second");
}

// Only a string is a name; an array of strings is not taken for one.
TEST_F(MeshesTest, AnArrayIndexIsNoName) {
  CComSafeArray<BSTR> names(1);
  names[0] = SysAllocString(L"Scan meshes");
  CComVariant index;
  index.vt = VT_ARRAY | VT_BSTR;
  // Detach passes the array, with the string in it, to the variant, whose destructor frees both.
  // Without it the array would be destroyed twice.
  index.parray = names.Detach();
  CComPtr<MeshFeatureSets> sets = Sets().As<MeshFeatureSets>();
  ASSERT_TRUE(sets);
  CComPtr<MeshFeatureSet> set;
  // An index of the wrong type has its own error, apart from the E_INVALIDARG of a string that
  // matches nothing.
  EXPECT_HR(sets->get_Item(index, &set), DISP_E_TYPEMISMATCH);
  CComPtr<MeshFeature> feature;
  EXPECT_HR(Set().As<MeshFeatureSet>()->get_Item(index, &feature), DISP_E_TYPEMISMATCH);
}

TEST_F(MeshesTest, EmptyPartAndEmptyFolder) {
  const TestDocument other = NewPart();
  const Late sets = Late(other.Script())(L"MeshFeatureSets");
  EXPECT_EQ(sets(L"Count").Integer(), 0);
  // In an empty collection even position 1 fails with E_FAIL, whereas a position out of range in a
  // filled one gives E_INVALIDARG.
  EXPECT_HR(sets(L"Item", LONG{1}).Result(), E_FAIL);

  KxSeedMeshFolder(other, L"Empty");
  // The collection was fetched while the part had no folder and finds the new one, so it reads the
  // model at the time of the call.
  const Late empty = sets(L"Item", LONG{1});
  EXPECT_EQ(empty(L"Count").Integer(), 0);
  EXPECT_HR(empty(L"Item", LONG{1}).Result(), E_FAIL);
  // With no features to ask, the folder counts as wholly displayed and wholly suppressed at once.
  // Its box shrinks to the origin instead of failing.
  EXPECT_EQ(empty(L"GetDisplayFlagState").Integer(), kAllMeshesDisplayed);
  EXPECT_EQ(empty(L"GetSuppressionState").Integer(), kAllMeshesSuppressed);
  EXPECT_THAT(empty(L"RangeBox")(L"MinPoint").Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(empty(L"RangeBox")(L"MaxPoint").Object(), IsPoint(0, 0, 0));
}

TEST_F(MeshesTest, SuppressionAndDisplayOfTheSetAndItsFeatures) {
  // The second feature makes the mixed states possible: with one feature the set could only read
  // as all or none.
  RDxMeshFeature* wall = KxSeedMeshFeature(part_, *folder_, L"Wall");
  EXPECT_EQ(Set()(L"Count").Integer(), 2);
  EXPECT_EQ(Set()(L"GetSuppressionState").Integer(), kNoMeshSuppressed);
  ASSERT_OK(Floor().Put(L"Suppressed", true));
  EXPECT_TRUE(Floor()(L"Suppressed").Flag());
  EXPECT_EQ(Floor()(L"HealthStatus").Integer(), kSuppressedHealth);
  EXPECT_EQ(Set()(L"GetSuppressionState").Integer(), kSomeMeshesSuppressed);
  // Suppressing a feature that is suppressed already succeeds and changes nothing.
  EXPECT_OK(Floor().Put(L"Suppressed", true));
  ASSERT_OK(Set()(L"SetSuppression", LONG{kAllMeshesSuppressed}).Result());
  EXPECT_FALSE(wall->IsUnsuppressed());
  EXPECT_EQ(Set()(L"GetSuppressionState").Integer(), kAllMeshesSuppressed);
  // The mixed state can be read but not set, because it does not say which features it would apply
  // to. The display flag below follows the same rule.
  EXPECT_HR(Set()(L"SetSuppression", LONG{kSomeMeshesSuppressed}).Result(), E_FAIL);
  // One undo takes back the suppression of the whole set and leaves the earlier one of the floor,
  // so the state goes from all to some. The refused call just above must not have left a step of
  // its own, or the state would still read all.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Set()(L"GetSuppressionState").Integer(), kSomeMeshesSuppressed);

  EXPECT_EQ(Set()(L"GetDisplayFlagState").Integer(), kAllMeshesDisplayed);
  ASSERT_OK(Floor().Put(L"DisplayFlag", false));
  EXPECT_FALSE(Floor()(L"DisplayFlag").Flag());
  EXPECT_EQ(Set()(L"GetDisplayFlagState").Integer(), kSomeMeshesDisplayed);
  ASSERT_OK(Set()(L"SetDisplayFlag", LONG{kNoMeshDisplayed}).Result());
  EXPECT_EQ(Set()(L"GetDisplayFlagState").Integer(), kNoMeshDisplayed);
  EXPECT_HR(Set()(L"SetDisplayFlag", LONG{kSomeMeshesDisplayed}).Result(), E_FAIL);
  EXPECT_EQ(Set()(L"GetDisplayFlagState").Integer(), kNoMeshDisplayed);
}

// A folder that is gone fails its listing, which the states report.
TEST_F(MeshesTest, AGoneFolderFailsItsStates) {
  // Held from before the deletion, because Set() could not find the folder afterwards.
  const Late set = Set();
  // With both flags false this deletes the folder together with the body below it.
  ASSERT_OK(set(L"ApplyTwoFlagOperation", false, false).Result());
  EXPECT_TRUE(folder_->IsDeleted());
  EXPECT_TRUE(body_->IsDeleted());
  EXPECT_EQ(Sets()(L"Count").Integer(), 0);
  EXPECT_HR(set(L"GetDisplayFlagState").Result(), E_FAIL);
  EXPECT_HR(set(L"GetSuppressionState").Result(), E_FAIL);
  EXPECT_HR(set(L"Name").Result(), E_FAIL);
  // Called on the interface directly to see both results: the call fails and still writes
  // kUnknownHealth over the starting 0.
  LONG health = 0;
  EXPECT_HR(set.As<MeshFeatureSet>()->get_HealthStatus(&health), E_FAIL);
  EXPECT_EQ(health, kUnknownHealth);
  ASSERT_OK(part_->Undo());
  // The object fetched before the deletion works again after the undo, without a new lookup.
  EXPECT_EQ(set(L"GetSuppressionState").Integer(), kNoMeshSuppressed);
  EXPECT_EQ(set(L"Item", LONG{1})(L"Name").Text(), L"Floor");
}

TEST_F(MeshesTest, NamesBoxesAndHealth) {
  ASSERT_OK(Set().Put(L"Name", L"Scans"));
  EXPECT_EQ(Sets()(L"Item", L"scans")(L"Name").Text(), L"Scans");
  EXPECT_HR(Set().Put(L"Name", L""), E_INVALIDARG);
  ASSERT_OK(Floor().Put(L"Name", L"Ground"));
  EXPECT_EQ(Set()(L"Item", L"ground")(L"Name").Text(), L"Ground");
  EXPECT_THAT(Floor()(L"RangeBox")(L"MinPoint").Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(Floor()(L"RangeBox")(L"MaxPoint").Object(), IsPoint(4, 4, 0));

  RDxMeshFeature* wall = KxSeedMeshFeature(part_, *folder_, L"Wall");
  KxSeedMeshBody(part_, *wall, {{-1, 2, 0}, {-1, 2, 3}, {-1, 5, 0}}, {{0, 1, 2}});
  // The set's box joins those of its features. The floor spans 0 to 4 in X and Y at Z = 0; the
  // wall lies at X = -1 with Y from 2 to 5 and Z from 0 to 3. Together they run from (-1, 0, 0) to
  // (4, 5, 3).
  EXPECT_THAT(Set()(L"RangeBox")(L"MinPoint").Object(), IsPoint(-1, 0, 0));
  EXPECT_THAT(Set()(L"RangeBox")(L"MaxPoint").Object(), IsPoint(4, 5, 3));

  EXPECT_EQ(Floor()(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(Set()(L"HealthStatus").Integer(), kUpToDateHealth);
  part_.Edit([&] { floor_->SetBehind(true); });
  EXPECT_EQ(Floor()(L"HealthStatus").Integer(), kOutOfDateHealth);
  // Applied to a feature, the operation removes that feature alone: the folder stays, with the
  // wall as its one member.
  ASSERT_OK(Floor()(L"ApplyTwoFlagOperation", false, false).Result());
  EXPECT_EQ(Set()(L"Count").Integer(), 1);
}

TEST_F(MeshesTest, ContainerFlagAndParent) {
  ASSERT_OK(Set()(L"SetContainerFlag", true).Result());
  EXPECT_TRUE(folder_->GetContainerFlag());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(folder_->GetContainerFlag());
  // Both sides are compared as pointers: the set must hang under the same object as a work plane
  // of the part.
  EXPECT_EQ(Set()(L"Parent").Object(),
            Late(part_.Script())(L"WorkPlanes")(L"Item", LONG{1})(L"Parent").Object());
  EXPECT_EQ(Floor()(L"Parent").Object(), Set().Object());
}

TEST_F(MeshesTest, ConversionSourceAndAppearance) {
  EXPECT_EQ(Floor()(L"GetConversionState").Integer(), kMeshNotConverted);
  EXPECT_HR(Floor()(L"Convert", LONG{kMeshNotConverted}).Result(), E_FAIL);
  EXPECT_HR(Floor()(L"Convert", LONG{kMeshConvertedAsPart}).Result(), E_NOTIMPL);
  EXPECT_EQ(Floor()(L"GetSourceDescriptor")(L"FullFileName").Text(), L"floor.obj");
  // Conversion is set on the model itself, since the interface refuses to convert. Once converted,
  // the feature no longer gives its source descriptor, though it gave "floor.obj" just before.
  part_.Edit([&] { floor_->SetConversion(false, true); });
  EXPECT_EQ(Floor()(L"GetConversionState").Integer(), kMeshConvertedAsFeature);
  EXPECT_HR(Floor()(L"GetSourceDescriptor").Result(), E_FAIL);
  EXPECT_HR(Floor()(L"GetSourceObject").Result(), E_FAIL);
  part_.Edit([&] { floor_->SetConversion(true, false); });
  EXPECT_EQ(Floor()(L"GetConversionState").Integer(), kMeshConvertedAsPart);

  CComPtr<MeshFeature> feature = Floor().As<MeshFeature>();
  ASSERT_TRUE(feature);
  // Null fails differently in the two setters: E_POINTER here, E_FAIL in the next. An object that
  // exists but is no appearance, such as the mesh set, gives E_INVALIDARG.
  EXPECT_HR(feature->SetAppearanceFromInternalObject(nullptr), E_POINTER);
  EXPECT_HR(feature->SetAppearanceFromObject(nullptr), E_FAIL);
  EXPECT_HR(feature->SetAppearanceFromObject(Set().Object()), E_INVALIDARG);

  // An appearance of another document is refused; one of this document is kept, and undone.
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"GetAppearance", L"Red");
  ASSERT_OK(foreign.Result());
  EXPECT_HR(feature->SetAppearanceFromObject(foreign.Object()), E_INVALIDARG);
  EXPECT_EQ(floor_->GetAppearance(), L"");
  const Late red = Late(part_.Script())(L"GetAppearance", L"Red");
  ASSERT_OK(Floor()(L"SetAppearanceFromObject", red).Result());
  EXPECT_EQ(floor_->GetAppearance(), L"Red");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(floor_->GetAppearance(), L"");
  // The object that SetAppearanceFromObject has just accepted is refused here, so the two setters
  // do not take the same kind of argument.
  EXPECT_HR(feature->SetAppearanceFromInternalObject(red.Object()), E_FAIL);
  // An object of the model that is no appearance gives the mesh none.
  const Late plane = Late(part_.Script())(L"WorkPlanes")(L"Item", LONG{1});
  EXPECT_HR(feature->SetAppearanceFromInternalObject(plane.Object()), E_INVALIDARG);
  EXPECT_EQ(floor_->GetAppearance(), L"");
}

TEST_F(MeshesTest, EntitiesAndTheirData) {
  const Late entities = Floor()(L"Entities");
  // Asking twice must give the same object, so that scripts can compare objects by identity. The
  // entity below is held to the same rule.
  EXPECT_EQ(entities.Object(), Floor()(L"Entities").Object());
  EXPECT_EQ(entities(L"Type").Integer(), kMeshFeatureEntitiesEnumeratorObject);
  EXPECT_EQ(entities(L"Count").Integer(), 1);
  for (const LONG index : {0, 2})
    EXPECT_HR(entities(L"Item", index).Result(), E_INVALIDARG);
  const Late entity = entities(L"Item", LONG{1});
  EXPECT_EQ(entity(L"Type").Integer(), kMeshFeatureEntityObject);
  EXPECT_EQ(entity.Object(), entities(L"Item", LONG{1}).Object());
  EXPECT_EQ(entity(L"Parent").Object(), Floor().Object());
  // The host's states 1 and 2 from the fixture read as kMeshStateA3 and kMeshStateB2, so the
  // numbers in the names are not the host's. Further down, 0 reads as kMeshStateA1 and 3 as
  // kMeshStateB4.
  EXPECT_EQ(entity(L"MeshStateA").Integer(), kMeshStateA3);
  EXPECT_EQ(entity(L"MeshStateB").Integer(), kMeshStateB2);
  EXPECT_EQ(entity(L"VertexCount").Integer(), 4);
  EXPECT_EQ(entity(L"FacetCount").Integer(), 2);

  CComPtr<MeshFeatureEntity> direct = entity.As<MeshFeatureEntity>();
  ASSERT_TRUE(direct);
  CComSafeArray<LONG> indices;
  ASSERT_OK(direct->GetFacetVertexIndices(&indices));
  ASSERT_EQ(indices.GetCount(), 6u);
  // The indices lie flat, three to a facet and counted from 0: {0, 1, 2, 0, 2, 3}. Entry 4 is the
  // second corner of the second facet, vertex 2.
  EXPECT_EQ(indices[4], 2);
  CComSafeArray<double> normals;
  ASSERT_OK(direct->GetFacetNormals(&normals));
  // Two facets with three components each make 6 numbers, and entries 2 and 5 are the Z parts. The
  // vertex normals below come to 4 * 3 = 12, with the last Z at entry 11.
  ASSERT_EQ(normals.GetCount(), 6u);
  EXPECT_DOUBLE_EQ(normals[2], 1.0);
  EXPECT_DOUBLE_EQ(normals[5], 1.0);
  CComSafeArray<double> vertexNormals;
  ASSERT_OK(direct->GetVertexNormals(&vertexNormals));
  ASSERT_EQ(vertexNormals.GetCount(), 12u);
  EXPECT_DOUBLE_EQ(vertexNormals[11], 1.0);

  const Late data = entity(L"CreateMeshDataObject");
  EXPECT_EQ(data(L"VertexCount").Integer(), 4);
  EXPECT_EQ(data(L"FacetCount").Integer(), 2);
  ASSERT_OK(Floor()(L"ApplyTwoFlagOperation", false, false).Result());
  // The data object is no snapshot: it fails as soon as the feature is gone and answers again
  // after the undo.
  EXPECT_HR(data(L"VertexCount").Result(), E_FAIL);
  EXPECT_HR(entity(L"MeshStateA").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(data(L"FacetCount").Integer(), 2);
  part_.Edit([&] { body_->SetStates(0, 3); });
  EXPECT_EQ(entity(L"MeshStateA").Integer(), kMeshStateA1);
  EXPECT_EQ(entity(L"MeshStateB").Integer(), kMeshStateB4);
  // State 4 has no counterpart in the interface, so the read fails instead of passing the number
  // through.
  part_.Edit([&] { body_->SetStates(4, 3); });
  EXPECT_HR(entity(L"MeshStateA").Result(), E_FAIL);

  const TestDocument other = NewPart();
  RDxMeshFolder* folder = KxSeedMeshFolder(other, L"Bare");
  KxSeedMeshFeature(other, *folder, L"Nothing");
  const Late bare = Late(other.Script())(L"MeshFeatureSets")(L"Item", LONG{1})(L"Item", LONG{1});
  // A feature without a body still has its list of entities, an empty one, where position 1 gives
  // E_FAIL and not E_INVALIDARG as above.
  EXPECT_EQ(bare(L"Entities")(L"Count").Integer(), 0);
  EXPECT_HR(bare(L"Entities")(L"Item", LONG{1}).Result(), E_FAIL);
}

TEST_F(MeshesTest, PicksOnCoplanarFacets) {
  const Late face = Picked(kMeshFaceObject, {0, 1}, {1, 1, 0});
  EXPECT_EQ(face(L"Type").Integer(), kMeshFaceObject);
  EXPECT_EQ(face(L"SurfaceType").Integer(), kPlaneSurface);
  EXPECT_THAT(face(L"Geometry")(L"Normal").Object(), IsPoint(0, 0, 1));
  // The same pick gives the same object again. The order of the facets and the tolerance are part
  // of what makes it the same, so {1, 0} or 0.02 gives another object, even where the geometry
  // would agree.
  EXPECT_EQ(face.Object(), Picked(kMeshFaceObject, {0, 1}, {1, 1, 0}).Object());
  EXPECT_NE(face.Object(), Picked(kMeshFaceObject, {1, 0}, {1, 1, 0}).Object());
  EXPECT_NE(face.Object(), Picked(kMeshFaceObject, {0, 1}, {1, 1, 0}, 0.02).Object());
  EXPECT_EQ(face(L"Parent")(L"Type").Integer(), kMeshFeatureEntityObject);
  EXPECT_EQ(face(L"MeshFeature").Object(), Floor().Object());
  EXPECT_HR(face(L"TransientFace").Result(), E_NOTIMPL);
  EXPECT_FALSE(face.As<IKxGeometryProxy>());
  // A pick's key binds back to the pick, and a set's, a feature's and an entity's to them.
  for (const Late& object : {face, Set(), Floor(), Floor()(L"Entities")(L"Item", LONG{1})}) {
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(object.Object())), object.Object()));
  }

  // The point lies 0.1 outside the facet, ten times the tolerance, and still finds the nearest
  // edge, from (0, 0, 0) to (4, 0, 0). The vertex below is likewise the corner of facet 1 nearest
  // to the point, about 0.54 away.
  const Late edge = Picked(kMeshEdgeObject, {0}, {2, -0.1, 0});
  EXPECT_EQ(edge(L"GeometryType").Integer(), kLineSegmentCurve);
  EXPECT_THAT(edge(L"Geometry")(L"StartPoint").Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(edge(L"Geometry")(L"EndPoint").Object(), IsPoint(4, 0, 0));
  const Late vertex = Picked(kMeshVertexObject, {1}, {0.5, 3.8, 0});
  EXPECT_THAT(vertex(L"Point").Object(), IsPoint(0, 4, 0));
  CComPtr<IKxReferenceKey> key = vertex.As<IKxReferenceKey>();
  ASSERT_TRUE(key);
  GUID type = {};
  EXPECT_HR(key->get_ObjectType(&type), E_NOTIMPL);

  MIxENTITY entity;
  // Null is a bad argument, while a picked face or vertex is a valid object that has no facet
  // entity to give.
  EXPECT_HR(part_.Factory()->GetMeshFacetEntity(nullptr, &entity), E_INVALIDARG);
  EXPECT_HR(part_.Factory()->GetMeshFacetEntity(face.Object(), &entity), E_FAIL);
  EXPECT_HR(part_.Factory()->GetMeshFacetEntity(vertex.Object(), &entity), E_FAIL);

  // A sliver among the picked facets lies in their plane without giving it.
  part_.Edit([&] {
    // The third facet joins (0, 0, 0), (2, 0, 0) and (4, 0, 0), which lie on one line, so it has
    // no area and no normal. A failed assertion in here leaves only the lambda, and the test goes
    // on.
    ASSERT_TRUE(body_->SetMesh({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {2, 0, 0}},
                               {{0, 1, 2}, {0, 2, 3}, {0, 4, 1}}));
  });
  // The sliver comes first in the list, so the plane has to be taken from facet 1 and not simply
  // from the first facet. Alone, as picked below, the sliver gives no plane at all.
  const Late sliver = Picked(kMeshFaceObject, {2, 1}, {1, 1, 0});
  EXPECT_EQ(sliver(L"SurfaceType").Integer(), kPlaneSurface);
  EXPECT_THAT(sliver(L"Geometry")(L"Normal").Object(), IsPoint(0, 0, 1));
  EXPECT_EQ(Picked(kMeshFaceObject, {2}, {1, 0, 0})(L"SurfaceType").Integer(), kUnknownSurface);

  // Facets that share no plane give no face, and a facet that the body lacks gives nothing.
  part_.Edit([&] {
    ASSERT_TRUE(
        body_->SetMesh({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 1}}, {{0, 1, 2}, {0, 2, 3}}));
  });
  // This face was picked when both facets were flat. It keeps its facets and not its geometry, so
  // it turns unknown once the corner at (0, 4) rises to Z = 1.
  EXPECT_EQ(face(L"SurfaceType").Integer(), kUnknownSurface);
  EXPECT_HR(face(L"Geometry").Result(), E_FAIL);
  // The body has two facets, so number 7 does not exist. Making the pick still succeeds; only its
  // geometry is missing.
  const Late missing = Picked(kMeshEdgeObject, {7}, {0, 0, 0});
  EXPECT_EQ(missing(L"GeometryType").Integer(), kUnknownCurve);
  EXPECT_HR(missing(L"Geometry").Result(), E_FAIL);
}

// An edge follows the curve declared for its facets, an arc with its own start and sweep; facets
// for which none is declared give the nearest facet edge.
TEST_F(MeshesTest, EdgesFollowTheCurvesDeclaredForTheirFacets) {
  // A quarter of pi, which is 45 degrees. The arc starts there and sweeps 135 degrees, so it ends
  // at 180.
  const double quarter = std::numbers::pi / 4;
  KxSeedMeshCurve(part_, *body_, {0},
                  ZmGeCircArc3d({2, 2, 0}, ZmGeVector3d::kZAxis, ZmGeVector3d::kXAxis, 2, quarter,
                                3 * quarter));
  // Declared for {1, 0} and picked below as {0, 1}: the order of the facets does not matter for
  // finding a declaration. Without angles the same class reads back as a full circle.
  KxSeedMeshCurve(part_, *body_, {1, 0}, ZmGeCircArc3d({2, 2, 0}, ZmGeVector3d::kZAxis, 2));
  const Late arc = Picked(kMeshEdgeObject, {0}, {3, 1, 0});
  EXPECT_EQ(arc(L"GeometryType").Integer(), kCircularArcCurve);
  EXPECT_THAT(arc(L"Geometry")(L"Center").Object(), IsPoint(2, 2, 0));
  EXPECT_NEAR(arc(L"Geometry")(L"StartAngle").Number(), quarter, 1e-12);
  EXPECT_NEAR(arc(L"Geometry")(L"SweepAngle").Number(), 3 * quarter, 1e-12);
  const Late circle = Picked(kMeshEdgeObject, {0, 1}, {3, 1, 0});
  EXPECT_EQ(circle(L"GeometryType").Integer(), kCircleCurve);
  EXPECT_NEAR(circle(L"Geometry")(L"Radius").Number(), 2, 1e-12);
  // Facet 1 has a curve only together with facet 0. A declaration counts for its whole set of
  // facets, so this pick falls back to a straight edge.
  EXPECT_EQ(Picked(kMeshEdgeObject, {1}, {0, 3, 0})(L"GeometryType").Integer(), kLineSegmentCurve);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late placed(ProxyOf<IDispatch>(arc.Object(), occurrence));
  EXPECT_THAT(placed(L"Geometry")(L"Center").Object(), IsPoint(12, 2, 0));
  EXPECT_NEAR(placed(L"Geometry")(L"Radius").Number(), 2, 1e-12);
  // Two undos on the part take back the two curves, last one first. The arc pick made earlier then
  // reads as a straight edge again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(arc(L"GeometryType").Integer(), kLineSegmentCurve);
}

// A face of facets that lie in no one plane is the surface declared for them, of its own kind.
TEST_F(MeshesTest, FacesFollowTheSurfacesDeclaredForTheirFacets) {
  // The facets lie in the planes Z = 0, X = 4 and X = Y. No two share a plane, so a pick on two or
  // three of them has no surface until one is declared.
  RDxMeshBody* bent = KxSeedMeshBody(part_, *floor_, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}},
                                     {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}});
  const auto pick = [&](std::vector<std::uint32_t> facets) {
    const FBxPathedObject pathed(
        RDxMeshFBxObject(bent, {std::move(facets), {1, 1, 0}, 0.01}, kMeshFaceObject));
    CComPtr<IDispatch> object;
    EXPECT_OK(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object)));
    return Late(object.p);
  };
  EXPECT_EQ(pick({0, 1})(L"SurfaceType").Integer(), kUnknownSurface);
  EXPECT_HR(pick({0, 1})(L"Geometry").Result(), E_FAIL);

  // Four sets of facets that overlap, each with its own surface. A pick must match a set as a
  // whole: facet 0 belongs to three of them, and alone it is still just a plane.
  KxSeedMeshSurface(part_, *bent, {1, 0}, ZmGeCylinder{{1, 2, 3}, ZmGeVector3d::kXAxis, 2});
  KxSeedMeshSurface(part_, *bent, {0, 2}, ZmGeSphere{{0, 0, 1}, 3});
  KxSeedMeshSurface(part_, *bent, {1, 2}, ZmGeTorus{{0, 0, 1}, ZmGeVector3d::kZAxis, 5, 1});
  KxSeedMeshSurface(part_, *bent, {0, 1, 2}, ZmGeCone{{0, 0, 1}, ZmGeVector3d::kZAxis, 2, 0.5});
  const Late cylinder = pick({0, 1});
  EXPECT_EQ(cylinder(L"SurfaceType").Integer(), kCylinderSurface);
  EXPECT_THAT(cylinder(L"Geometry")(L"BasePoint").Object(), IsPoint(1, 2, 3));
  EXPECT_NEAR(cylinder(L"Geometry")(L"Radius").Number(), 2, 1e-12);
  EXPECT_EQ(pick({0, 2})(L"SurfaceType").Integer(), kSphereSurface);
  EXPECT_NEAR(pick({2, 0})(L"Geometry")(L"Radius").Number(), 3, 1e-12);
  EXPECT_EQ(pick({1, 2})(L"SurfaceType").Integer(), kTorusSurface);
  EXPECT_NEAR(pick({1, 2})(L"Geometry")(L"MinorRadius").Number(), 1, 1e-12);
  EXPECT_EQ(pick({0, 1, 2})(L"SurfaceType").Integer(), kConeSurface);
  EXPECT_NEAR(pick({0, 1, 2})(L"Geometry")(L"HalfAngle").Number(), 0.5, 1e-12);
  // Facets in one plane are that plane, whatever is declared.
  EXPECT_EQ(pick({0})(L"SurfaceType").Integer(), kPlaneSurface);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late placed(ProxyOf<IDispatch>(cylinder.Object(), occurrence));
  // Only positions move with the occurrence: the base point goes from X = 1 to 1 + 10 = 11, while
  // the radius stays 2.
  EXPECT_THAT(placed(L"Geometry")(L"BasePoint").Object(), IsPoint(11, 2, 3));
  EXPECT_NEAR(placed(L"Geometry")(L"Radius").Number(), 2, 1e-12);
}

// Every kind of curve and surface that facets may be declared to follow reads back as declared,
// and through an occurrence that turns the part, moved with its lengths and angles kept.
TEST_F(MeshesTest, EveryDeclaredKindReadsBackDirectlyAndThroughAnOccurrence) {
  RDxMeshBody* bent = KxSeedMeshBody(part_, *floor_, {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {4, 4, 4}},
                                     {{0, 1, 2}, {1, 2, 3}, {0, 2, 3}});
  const auto pick = [&](LONG type, std::vector<std::uint32_t> facets) {
    const FBxPathedObject pathed(
        RDxMeshFBxObject(bent, {std::move(facets), {1, 1, 0}, 0.01}, type));
    CComPtr<IDispatch> object;
    EXPECT_OK(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object)));
    return Late(object.p);
  };
  const double half = std::numbers::pi / 2;
  KxSeedMeshCurve(part_, *bent, {0}, ZmGeLine3d({1, 2, 3}, ZmGeVector3d::kYAxis));
  KxSeedMeshCurve(part_, *bent, {1},
                  ZmGeEllipArc3d({1, 1, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 1));
  // The same ellipse as for facet 1, but starting at pi / 2 and sweeping pi / 2. The angles alone
  // turn the kind from ellipse to elliptical arc.
  KxSeedMeshCurve(
      part_, *bent, {2},
      ZmGeEllipArc3d({1, 1, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 1, half, half));
  KxSeedMeshCurve(part_, *bent, {0, 1},
                  ZmGeNurbCurve3d::onControlPolygon(2, {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}}));
  // Facets {0, 1} already carry a curve. Curves and surfaces are kept apart, so an edge pick reads
  // the spline and a face pick this cylinder.
  KxSeedMeshSurface(part_, *bent, {0, 1},
                    ZmGeEllipCylinder({1, 2, 3}, ZmGeVector3d::kZAxis, ZmGeVector3d::kXAxis, 3, 2));
  KxSeedMeshSurface(
      part_, *bent, {0, 2},
      ZmGeEllipCone({0, 0, 1}, ZmGeVector3d::kZAxis, ZmGeVector3d::kYAxis, 4, 1, 0.25));
  ZmGeNurbSurfaceDefinition grid;
  grid.degreeU = grid.degreeV = 1;
  grid.poleCountU = grid.poleCountV = 2;
  grid.poles = {{0, 0, 0}, {0, 4, 0}, {4, 0, 1}, {4, 4, 2}};
  grid.knotsU = grid.knotsV = {0, 0, 1, 1};
  KxSeedMeshSurface(part_, *bent, {1, 2}, ZmGeNurbSurface(grid));

  const Late line = pick(kMeshEdgeObject, {0});
  // A declared line reports the kind of a segment, yet its geometry answers to RootPoint and
  // Direction where a facet edge has StartPoint and EndPoint.
  EXPECT_EQ(line(L"GeometryType").Integer(), kLineSegmentCurve);
  EXPECT_THAT(line(L"Geometry")(L"RootPoint").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(line(L"Geometry")(L"Direction").Object(), IsPoint(0, 1, 0));
  const Late ellipse = pick(kMeshEdgeObject, {1});
  EXPECT_EQ(ellipse(L"GeometryType").Integer(), kEllipseCurve);
  EXPECT_THAT(ellipse(L"Geometry")(L"MajorAxis").Object(), IsPoint(1, 0, 0));
  EXPECT_NEAR(ellipse(L"Geometry")(L"MinorRadius").Number(), 1, 1e-12);
  const Late piece = pick(kMeshEdgeObject, {2});
  EXPECT_EQ(piece(L"GeometryType").Integer(), kEllipticalArcCurve);
  EXPECT_NEAR(piece(L"Geometry")(L"StartAngle").Number(), half, 1e-12);
  EXPECT_NEAR(piece(L"Geometry")(L"SweepAngle").Number(), half, 1e-12);
  const Late spline = pick(kMeshEdgeObject, {1, 0});
  EXPECT_EQ(spline(L"GeometryType").Integer(), kBSplineCurve);
  EXPECT_EQ(spline(L"Geometry")(L"PoleCount").Integer(), 3);
  EXPECT_THAT(spline(L"Geometry")(L"Pole", LONG{2}).Object(), IsPoint(1, 2, 0));

  const Late cylinder = pick(kMeshFaceObject, {0, 1});
  EXPECT_EQ(cylinder(L"SurfaceType").Integer(), kEllipticalCylinderSurface);
  EXPECT_THAT(cylinder(L"Geometry")(L"BasePoint").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(cylinder(L"Geometry")(L"MajorAxisVector").Object(), IsPoint(1, 0, 0));
  EXPECT_NEAR(cylinder(L"Geometry")(L"MajorRadius").Number(), 3, 1e-12);
  EXPECT_NEAR(cylinder(L"Geometry")(L"MinorRadius").Number(), 2, 1e-12);
  const Late cone = pick(kMeshFaceObject, {2, 0});
  EXPECT_EQ(cone(L"SurfaceType").Integer(), kEllipticalConeSurface);
  EXPECT_THAT(cone(L"Geometry")(L"AxisVector").Object(), IsPoint(0, 0, 1));
  EXPECT_NEAR(cone(L"Geometry")(L"MajorRadius").Number(), 4, 1e-12);
  EXPECT_NEAR(cone(L"Geometry")(L"HalfAngle").Number(), 0.25, 1e-12);
  const Late sheet = pick(kMeshFaceObject, {1, 2});
  EXPECT_EQ(sheet(L"SurfaceType").Integer(), kBSplineSurface);
  const Late nurbs = sheet(L"Geometry");
  // The order is the degree plus one, 1 + 1 = 2, and the knots number poles plus order, 2 + 2 = 4.
  EXPECT_EQ(nurbs(L"OrderU").Integer(), 2);
  EXPECT_EQ(nurbs(L"KnotCountV").Integer(), 4);
  EXPECT_FALSE(nurbs(L"IsRational").Flag());
  // Poles count from 1, U before V, and V runs fastest in the definition. Pole (2, 1) is therefore
  // the third entry, (4, 0, 1).
  EXPECT_THAT(nurbs(L"Pole", LONG{2}, LONG{1}).Object(), IsPoint(4, 0, 1));
  EXPECT_NEAR(nurbs(L"Weight", LONG{2}, LONG{2}).Number(), 1, 1e-12);
  EXPECT_HR(nurbs(L"Pole", LONG{3}, LONG{1}).Result(), E_INVALIDARG);
  EXPECT_HR(nurbs(L"KnotU", LONG{0}).Result(), E_INVALIDARG);

  // Turned a quarter about Z and moved 10 along X: (x, y, z) shows at (10 - y, x, z).
  const TestDocument assembly = NewAssembly();
  // The right-hand factor applies first: the part is turned and then moved. In the other order the
  // move along X would be turned as well, and the part would end up displaced along Y.
  const CComPtr<ComponentOccurrence> occurrence =
      assembly.Place(part_, ZmGeMatrix3d::translation(ZmGeVector3d(10, 0, 0)) *
                                ZmGeMatrix3d::rotation(half, ZmGeVector3d::kZAxis));
  const auto placed = [&](const Late& native) {
    return Late(ProxyOf<IDispatch>(native.Object(), occurrence))(L"Geometry");
  };
  // The root (1, 2, 3) turns to (-2, 1, 3) and moves to (8, 1, 3). The direction below is only
  // turned, from (0, 1, 0) to (-1, 0, 0), because a move does not affect vectors.
  EXPECT_THAT(placed(line)(L"RootPoint").Object(), IsPoint(8, 1, 3));
  EXPECT_THAT(placed(line)(L"Direction").Object(), IsPoint(-1, 0, 0));
  EXPECT_THAT(placed(ellipse)(L"MajorAxis").Object(), IsPoint(0, 1, 0));
  EXPECT_NEAR(placed(ellipse)(L"MajorRadius").Number(), 3, 1e-12);
  EXPECT_THAT(placed(spline)(L"Pole", LONG{2}).Object(), IsPoint(8, 1, 0));
  EXPECT_THAT(placed(cylinder)(L"BasePoint").Object(), IsPoint(8, 1, 3));
  EXPECT_THAT(placed(cylinder)(L"MajorAxisVector").Object(), IsPoint(0, 1, 0));
  EXPECT_NEAR(placed(cylinder)(L"MinorRadius").Number(), 2, 1e-12);
  EXPECT_THAT(placed(cone)(L"MajorAxisVector").Object(), IsPoint(-1, 0, 0));
  EXPECT_NEAR(placed(cone)(L"HalfAngle").Number(), 0.25, 1e-12);
  EXPECT_THAT(placed(sheet)(L"Pole", LONG{2}, LONG{2}).Object(), IsPoint(6, 4, 2));

  // Undo takes a declaration back; a surface that is not sound is refused.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sheet(L"SurfaceType").Integer(), kUnknownSurface);
  EXPECT_HR(sheet(L"Geometry").Result(), E_FAIL);
  part_.Edit([&] {
    // The axis and the major axis are both Z here, but they must be perpendicular to span an
    // ellipse.
    EXPECT_FALSE(bent->DeclareSurface(
        {0}, ZmGeEllipCylinder({0, 0, 0}, ZmGeVector3d::kZAxis, ZmGeVector3d::kZAxis, 3, 2)));
    // Three knots are one short of the four that two poles of degree 1 need.
    grid.knotsU = {0, 1, 1};
    EXPECT_FALSE(bent->DeclareSurface({0}, ZmGeNurbSurface(grid)));
  });
}

TEST_F(MeshesTest, SeenThroughAnOccurrence) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late set(part_.Wrap<IDispatch>(folder_, occurrence));
  EXPECT_EQ(set(L"Type").Integer(), kMeshFeatureSetProxyObject);
  EXPECT_TRUE(set.As<MeshFeatureSetProxy>());
  EXPECT_TRUE(set.As<IKxGeometryProxy>());
  EXPECT_EQ(set(L"NativeObject").Object(), Set().Object());
  EXPECT_EQ(set(L"ContainingOccurrence").Object(), Late(occurrence.p).Object());
  // Going down from a proxy gives proxies: the feature and the entity reached this way belong to
  // the same occurrence.
  const Late floor = set(L"Item", LONG{1});
  EXPECT_EQ(floor(L"Type").Integer(), kMeshFeatureProxyObject);
  EXPECT_EQ(floor(L"NativeObject").Object(), Floor().Object());
  const Late entity = floor(L"Entities")(L"Item", LONG{1});
  EXPECT_EQ(entity(L"Type").Integer(), kMeshFeatureEntityProxyObject);
  EXPECT_EQ(entity(L"NativeObject").Object(), Floor()(L"Entities")(L"Item", LONG{1}).Object());
  // Wrapping the body directly must give the same object as walking down from the wrapped set.
  EXPECT_EQ(part_.Wrap<IDispatch>(body_, occurrence), entity.Object());

  const Late face(
      ProxyOf<IDispatch>(Picked(kMeshFaceObject, {0, 1}, {11, 1, 0}).Object(), occurrence));
  EXPECT_EQ(face(L"Type").Integer(), kMeshFaceProxyObject);
  EXPECT_FALSE(face.As<IKxGeometryProxy>());
  EXPECT_TRUE(IsSameObject(assembly.Bind(KeyOf(face.Object())), face.Object()));
  const Late native = face(L"NativeObject");
  EXPECT_EQ(native(L"Type").Integer(), kMeshFaceObject);
  EXPECT_EQ(native.Object(), Picked(kMeshFaceObject, {0, 1}, {11, 1, 0}).Object());
  EXPECT_EQ(face(L"SurfaceType").Integer(), kPlaneSurface);
  const Late vertex(
      ProxyOf<IDispatch>(Picked(kMeshVertexObject, {0}, {13.9, 0.2, 0}).Object(), occurrence));
  EXPECT_EQ(vertex(L"Type").Integer(), kMeshVertexProxyObject);
  EXPECT_THAT(vertex(L"Point").Object(), IsPoint(14, 0, 0));
  // The pick point is the body's, as the pick seen directly reads it: what an occurrence shows
  // is that pick, moved.
  const Late closeBy(
      ProxyOf<IDispatch>(Picked(kMeshVertexObject, {0}, {3.9, 0.1, 0}).Object(), occurrence));
  EXPECT_THAT(closeBy(L"Point").Object(), IsPoint(14, 0, 0));
  EXPECT_THAT(closeBy(L"NativeObject")(L"Point").Object(), IsPoint(4, 0, 0));
  const Late side(
      ProxyOf<IDispatch>(Picked(kMeshEdgeObject, {0}, {4.1, 2, 0}).Object(), occurrence));
  EXPECT_THAT(side(L"Geometry")(L"StartPoint").Object(), IsPoint(14, 0, 0));
  EXPECT_THAT(side(L"Geometry")(L"EndPoint").Object(), IsPoint(14, 4, 0));

  // Seen through an occurrence, a set, a feature or an entity has no twin to key it by.
  for (const Late& proxy : {set, floor, entity}) {
    KxOwnedKey key;
    EXPECT_HR(proxy.As<IKxReferenceKey>()->get_Key(0, key.SizeOut(), key.BytesOut()), E_FAIL);
    CComPtr<IDispatch> twin;
    // The interface method fails although the NativeObject property of the same proxies worked
    // above; the two are separate ways in.
    EXPECT_HR(proxy.As<IKxGeometryProxy>()->get_NativeObject(KX_IID_AND_OUT(&twin)), E_FAIL);
  }

  // A pick seen through an occurrence is the direct pick at the end of the occurrence's path.
  const Late edge(
      ProxyOf<IDispatch>(Picked(kMeshEdgeObject, {0}, {12, -0.1, 0}).Object(), occurrence));
  FBxPathedObject pathed;
  ASSERT_OK(As<_IKxObjectSupport>(edge.Object())->GetPathedObject(&pathed));
  ASSERT_TRUE(pathed.As<RDxMeshFBxObject>());
  EXPECT_EQ(pathed.As<RDxMeshFBxObject>()->Type(), kMeshEdgeObject);
  // Needed beside the comparison below, which two null paths would pass as well.
  EXPECT_FALSE(pathed.Path().IsNull());
  FBxPathedObject placed;
  ASSERT_OK(As<_IKxObjectSupport>(entity.Object())->GetPathedObject(&placed));
  EXPECT_EQ(pathed.Path(), placed.Path());

  EXPECT_FALSE(Set().As<MeshFeatureSetProxy>());
  // A native object does not know the name at all, which differs from a known member that fails
  // with E_FAIL.
  EXPECT_HR(Set()(L"NativeObject").Result(), DISP_E_UNKNOWNNAME);
}

}  // namespace
