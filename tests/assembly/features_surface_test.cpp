#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "compmodel/finish.h"
#include "dsgmodel/topology_sets.h"
#include "featsvc/feature_service.h"
#include "featsvc/finish/finish_operations.h"
#include "featsvc/surfaces/face_offset_operations.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "idl/features/assembly/features.h"
#include "idl/features/finish/finish.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/surfaces/mid_surface.h"
#include "idl/mass.h"
#include "objpaths/path.h"
#include "objpaths/pathed_object.h"
#include "support/host_test.h"
#include "support/late.h"

namespace {

bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// A block placed twice in an assembly, one on the other; a collection holds a face of the upper
// one as the assembly sees it.
class AssemblySurfaceFeaturesTest : public HostTest {
 protected:
  Late Features() const { return Late(assembly_.Script())(L"Features"); }
  Late PartFeatures() const { return Late(part_.Script())(L"PartFeatures"); }
  // The volume of one occurrence as the assembly places it.
  Late VolumeOf(const Late& occurrence) const {
    FBxPath path;
    EXPECT_OK(occurrence.As<IKxComponentOccurrence>()->GetPath(&path));
    return Late(GetAs<MassProperties>(assembly_.Factory(),
                                      &_IKxCalvoraPvtFactory::CreateMassProperties,
                                      &path.PassiveOccurrencePath(), false))(L"Volume");
  }
  Late FaceSet() const {
    const Late faces = Late(host_)(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", b_(L"CreateGeometryProxy", block_(L"Faces")(L"Item", 1))).Result());
    return faces;
  }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
};

// The collections list what the assembly has of their kinds, and describe new ones in memory.
TEST_F(AssemblySurfaceFeaturesTest, CollectionsListAndDescribe) {
  const struct {
    const wchar_t* name;
    LONG type;
  } kinds[] = {{L"FaceOffsetFeatures", kFaceOffsetFeaturesObject},
               {L"MidSurfaceFeatures", kMidSurfaceFeaturesObject},
               {L"FinishFeatures", kFinishFeaturesObject}};
  for (const auto& [name, type] : kinds) {
    const Late collection = Features()(name);
    ASSERT_OK(collection.Result()) << name;
    EXPECT_EQ(collection(L"Type").Integer(), type) << name;
    EXPECT_EQ(collection(L"Count").Integer(), 0) << name;
    EXPECT_HR(collection(L"Item", 1).Result(), E_INVALIDARG) << name;
    EXPECT_TRUE(Same(Features()(name), collection)) << name;
  }

  const Late offsets = Features()(L"FaceOffsetFeatures");
  const Late definition = offsets(L"CreateDefinition", FaceSet(), CComVariant::Missing(), false,
                                  false, true, 0.1, LONG{0xED02});
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFaceOffsetDefinitionObject);
  EXPECT_HR(definition.Put(L"ApproximationTolerance", 0.5), E_FAIL);

  // The hub counts only what changes bodies.
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
}

// A face offset of the assembly over a face of the upper block, seen through its occurrence: the
// collection lists it, the hub does not count it, it has no name, its one participant is that
// occurrence and its definition reads and edits its values. It leaves the assembly unmeasured
// until it is deleted; undo brings it back.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetOfAnOccurrencesFace) {
  const Late offsets = Features()(L"FaceOffsetFeatures");
  const Late faces = FaceSet();
  const Late definition = offsets(L"CreateDefinition", faces, CComVariant::Missing(), false, false,
                                  true, 0.1, LONG{0xED02});
  const Late offset = offsets(L"Add", LONG{0}, definition);
  ASSERT_OK(offset.Result());
  EXPECT_EQ(offset(L"Type").Integer(), kFaceOffsetFeatureObject);
  ASSERT_EQ(offsets(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(offsets(L"Item", 1), offset));
  EXPECT_HR(offsets(L"_NewEnum").Result(), E_NOTIMPL);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_EQ(PartFeatures()(L"FaceOffsetFeatures")(L"Count").Integer(), 0);
  EXPECT_HR(offset(L"Name").Result(), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL), L"it has no name of its own");
  EXPECT_EQ(offset(L"HealthStatus").Integer(), 0x2E02);
  EXPECT_EQ(offset(L"ResultBodies")(L"Count").Integer(), 1);
  const Late participants = offset(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(participants(L"Item", 1), b_));

  const Late live = offset(L"Definition");
  EXPECT_NEAR(live(L"Distance")(L"Value").Number(), 0.254, 1e-9);
  const Late kept = live(L"InputFaces");
  ASSERT_EQ(kept(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(kept(L"Item", 1), faces(L"Item", 1)));
  ASSERT_OK(live.Put(L"UseDefaultTolerance", false));
  ASSERT_OK(live.Put(L"ApproximationTolerance", 0.25));
  EXPECT_NEAR(live(L"ApproximationTolerance").Number(), 0.25, 1e-9);
  EXPECT_HR(live.Put(L"ApproximationTolerance", 1.5), E_INVALIDARG);

  // Its simulation definition holds its suppression, which frees the occurrence's mass.
  const Late mass = Late(assembly_.Script())(L"MassProperties");
  EXPECT_HR(mass(L"Volume").Result(), E_FAIL);
  EXPECT_FALSE(offset(L"Suppressed").Flag());
  ASSERT_OK(offset.Put(L"Suppressed", true));
  EXPECT_TRUE(offset(L"Suppressed").Flag());
  EXPECT_EQ(offset(L"HealthStatus").Integer(), 0x2E08);
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  EXPECT_OK(offset.Put(L"Suppressed", true));
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_FALSE(offset(L"Suppressed").Flag());
  EXPECT_HR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);

  ASSERT_OK(offset(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(offsets(L"Count").Integer(), 0);
  EXPECT_HR(offset(L"HealthStatus").Result(), E_FAIL);
  EXPECT_HR(offset(L"Name").Result(), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL), L"it is deleted");
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  ASSERT_EQ(offsets(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(offsets(L"Item", 1), offset));
  EXPECT_HR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);
}

// A preview over faces that occurrences show gives a placeholder sheet for each body, which tells
// no geometry, and changes nothing in the assembly. A face of the part's own document is refused.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetPreviewOfAnOccurrencesFace) {
  const Late offsets = Features()(L"FaceOffsetFeatures");
  const Late preview = offsets(L"CreatePreview");
  ASSERT_OK(preview.Result());
  const std::size_t undoSteps = assembly_.Database().UndoCount();
  const Late faces = FaceSet();
  ASSERT_OK(faces(L"Add", b_(L"CreateGeometryProxy", block_(L"Faces")(L"Item", 2))).Result());
  const Late bodies =
      preview(L"GetPreviewBodies", faces, 0.5, false, false, true, 0.1, LONG{0xED02});
  ASSERT_OK(bodies.Result());
  ASSERT_EQ(bodies(L"Count").Integer(), 1);
  const Late sheet = bodies(L"Item", 1);
  EXPECT_EQ(sheet(L"Faces")(L"Count").Integer(), 6);
  EXPECT_HR(sheet(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(sheet(L"Faces")(L"Item", 1)(L"Area").Result(), E_FAIL);
  EXPECT_EQ(assembly_.Database().UndoCount(), undoSteps);
  EXPECT_EQ(offsets(L"Count").Integer(), 0);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);

  const Late own = Late(host_)(L"NewFaceCollection");
  ASSERT_OK(own(L"Add", block_(L"Faces")(L"Item", 1)).Result());
  EXPECT_HR(preview(L"GetPreviewBodies", own, 0.5, false, false, true, 0.1, LONG{0xED02}).Result(),
            E_FAIL);
}

// Seen through an occurrence of an assembly that places this one, the face offset is its proxy,
// whose participant and sheet are seen through that occurrence too; a part's move refuses that
// sheet. A face of the part's own
// document is refused before the host is asked.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetThroughAnOccurrence) {
  const Late offsets = Features()(L"FaceOffsetFeatures");
  const Late offset =
      offsets(L"Add", LONG{0},
              offsets(L"CreateDefinition", FaceSet(), 0.5, false, false, true, 0.1, LONG{0xED02}));
  ASSERT_OK(offset.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", offset);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kFaceOffsetFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), offset));
  const Late participants = proxy(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(participants(L"Item", 1), placed(L"CreateGeometryProxy", b_)));
  // Its sheet, a body of the assembly's own, stands as seen through the occurrence too.
  const Late sheet = proxy(L"ResultBodies")(L"Item", 1);
  ASSERT_OK(sheet.Result());
  EXPECT_EQ(sheet(L"Name").Text(), offset(L"ResultBodies")(L"Item", 1)(L"Name").Text());
  EXPECT_TRUE(Same(sheet, placed(L"CreateGeometryProxy", offset(L"ResultBodies")(L"Item", 1))));
  // A part's move takes no body of an assembly.
  const Late blocks = Late(host_)(L"NewCollection");
  ASSERT_OK(blocks(L"Add", block_).Result());
  const Late move = PartFeatures()(L"MoveFeatures")(L"CreateMoveDefinition", blocks);
  ASSERT_OK(move.Result());
  const Late sheets = Late(host_)(L"NewCollection");
  ASSERT_OK(sheets(L"Add", sheet).Result());
  const Late refused = move.Assign(L"BodiesToMove", sheets);
  EXPECT_HR(refused.Result(), E_FAIL);
  EXPECT_EQ(refused.Description(),
            L"MoveDefinition.BodiesToMove failed: BodiesToMove is of the "
            L"wrong kind (a body of a part)");

  const Late own = Late(host_)(L"NewFaceCollection");
  ASSERT_OK(own(L"Add", block_(L"Faces")(L"Item", 1)).Result());
  EXPECT_HR(offsets(L"Add", LONG{0},
                    offsets(L"CreateDefinition", own, 0.5, false, false, true, 0.1, LONG{0xED02}))
                .Result(),
            E_FAIL);
  EXPECT_EQ(offsets(L"Count").Integer(), 1);
}

// A mid-surface of the assembly over the upper block as its occurrence shows it: listed but not
// counted by the hub, its input body and its participant are seen through that occurrence, its
// thicknesses are what the modeler was told of the block (a fixture), each face through the
// occurrence too. It leaves that occurrence unmeasured until it is deleted; undo brings it back.
// A body of the part's own document is refused.
TEST_F(AssemblySurfaceFeaturesTest, MidSurfaceOfAnOccurrencesBody) {
  const Late mids = Features()(L"MidSurfaceFeatures");
  const Late bodies = Late(host_)(L"NewCollection");
  const Late upper = b_(L"CreateGeometryProxy", block_);
  ASSERT_OK(bodies(L"Add", upper).Result());
  const RDxBody* block = NodeOf<RDxBody>(block_.Object());
  ASSERT_TRUE(block);
  const MIxFACE first = block->GetEntity().Related<MIxFACE>().front();
  assembly_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService)
      .MidSurfaces()
      .SetKnownMidSurfaceThicknesses(*block, {{first, 2.0, 1.0}});

  const Late mid = mids(L"Add", LONG{0}, bodies);
  ASSERT_OK(mid.Result());
  EXPECT_EQ(mid(L"Type").Integer(), kMidSurfaceFeatureObject);
  ASSERT_EQ(mids(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(mids(L"Item", 1), mid));
  EXPECT_HR(mids(L"_NewEnum").Result(), E_NOTIMPL);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_EQ(PartFeatures()(L"MidSurfaceFeatures")(L"Count").Integer(), 0);
  EXPECT_HR(mid(L"Name").Result(), E_FAIL);
  const Late inputs = mid(L"InputBodies");
  ASSERT_EQ(inputs(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(inputs(L"Item", 1), upper));
  ASSERT_EQ(mid(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(mid(L"Participants")(L"Item", 1), b_));
  const Late thicknesses = mid(L"Thicknesses");
  ASSERT_EQ(thicknesses(L"Count").Integer(), 1);
  EXPECT_NEAR(thicknesses(L"Item", 1)(L"Thickness").Number(), 2.0, 1e-12);
  EXPECT_TRUE(Same(thicknesses(L"Item", 1)(L"Face"),
                   b_(L"CreateGeometryProxy", block_(L"Faces")(L"Item", 1))));
  ASSERT_OK(mid.Put(L"Suppressed", true));
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  ASSERT_OK(mid.Put(L"Suppressed", false));
  EXPECT_FALSE(mid(L"Suppressed").Flag());

  // It takes the lower block in its place, in one edit; undo gives the upper one back. A body of
  // the part's own document is refused and changes nothing.
  const Late lower = Late(host_)(L"NewCollection");
  ASSERT_OK(lower(L"Add", a_(L"CreateGeometryProxy", block_)).Result());
  ASSERT_OK(mid(L"SetInputBodies", lower).Result());
  ASSERT_EQ(mid(L"InputBodies")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(mid(L"InputBodies")(L"Item", 1), a_(L"CreateGeometryProxy", block_)));
  EXPECT_TRUE(Same(mid(L"Participants")(L"Item", 1), a_));
  EXPECT_EQ(mid(L"ResultBodies")(L"Count").Integer(), 1);
  EXPECT_HR(VolumeOf(a_).Result(), E_FAIL);
  EXPECT_NEAR(VolumeOf(b_).Number(), 32, 1e-9);
  const Late own = Late(host_)(L"NewCollection");
  ASSERT_OK(own(L"Add", block_).Result());
  EXPECT_HR(mid(L"SetInputBodies", own).Result(), E_INVALIDARG);
  EXPECT_TRUE(Same(mid(L"Participants")(L"Item", 1), a_));
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_TRUE(Same(mid(L"InputBodies")(L"Item", 1), upper));
  EXPECT_TRUE(Same(mid(L"Participants")(L"Item", 1), b_));
  EXPECT_EQ(mid(L"ResultBodies")(L"Count").Integer(), 1);

  EXPECT_HR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);
  ASSERT_OK(mid(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(mids(L"Count").Integer(), 0);
  EXPECT_HR(mid(L"HealthStatus").Result(), E_FAIL);
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_TRUE(Same(mids(L"Item", 1), mid));
  EXPECT_HR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);

  EXPECT_HR(mids(L"Add", LONG{0}, own).Result(), E_INVALIDARG);
  EXPECT_EQ(mids(L"Count").Integer(), 1);
}

// A face offset of a face that a sub-assembly's occurrence shows leaves the assembly unmeasured
// too, since this modeler measures no change within a placed assembly, and says inside which.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetWithinAPlacedAssemblyLeavesTheTopUnmeasured) {
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late faces = Late(host_)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", placed(L"CreateGeometryProxy", FaceSet()(L"Item", 1))).Result());
  const Late offsets = Late(top.Script())(L"Features")(L"FaceOffsetFeatures");
  ASSERT_OK(offsets(L"Add", LONG{0},
                    offsets(L"CreateDefinition", faces, 0.5, false, false, true, 0.1, LONG{0xED02}))
                .Result());
  EXPECT_HR(Late(top.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL),
            L"the sheets that the assembly's surface features make inside Assembly:1 are beyond "
            L"this modeler");
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  ASSERT_OK(Late(top.Script())(L"Undo").Result());
  EXPECT_NEAR(Late(top.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  // Deleting the occurrence leaves the offset touching nothing, and the assembly empty.
  ASSERT_OK(Late(top.Script())(L"Redo").Result());
  ASSERT_OK(placed(L"Delete").Result());
  EXPECT_NEAR(Late(top.Script())(L"MassProperties")(L"Volume").Number(), 0, 1e-9);
}

// A face offset and a mid-surface of the top assembly over a face of a block inside a placed
// subassembly stand when that block is deleted, or the subassembly's occurrence: they list no
// participant and no input face, as a cut passes over a participant that leads nowhere, until an
// undo brings the occurrence back.
TEST_F(AssemblySurfaceFeaturesTest, SurfaceFeaturesPassOverADeletedOccurrence) {
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late inside = placed(L"CreateGeometryProxy", b_);
  const Late faces = Late(host_)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", placed(L"CreateGeometryProxy", FaceSet()(L"Item", 1))).Result());
  const Late offsets = Late(top.Script())(L"Features")(L"FaceOffsetFeatures");
  const Late offset =
      offsets(L"Add", LONG{0},
              offsets(L"CreateDefinition", faces, 0.5, false, false, true, 0.1, LONG{0xED02}));
  const Late bodies = Late(host_)(L"NewCollection");
  ASSERT_OK(
      bodies(L"Add", placed(L"CreateGeometryProxy", b_(L"CreateGeometryProxy", block_))).Result());
  const Late mid = Late(top.Script())(L"Features")(L"MidSurfaceFeatures")(L"Add", LONG{0}, bodies);
  ASSERT_OK(mid.Result());
  for (const Late& feature : {offset, mid}) {
    ASSERT_EQ(feature(L"Participants")(L"Count").Integer(), 1);
    EXPECT_TRUE(Same(feature(L"Participants")(L"Item", 1), inside));
  }
  EXPECT_EQ(offset(L"Definition")(L"InputFaces")(L"Count").Integer(), 1);

  const struct {
    const char* what;
    Late deleted;
    Late undo;
  } deletions[] = {{"inside", b_, Late(assembly_.Script())}, {"here", placed, Late(top.Script())}};
  for (const auto& [what, deleted, undo] : deletions) {
    ASSERT_OK(deleted(L"Delete").Result()) << what;
    for (const Late& feature : {offset, mid}) {
      EXPECT_EQ(feature(L"HealthStatus").Integer(), 0x2E02) << what;
      EXPECT_EQ(feature(L"Participants")(L"Count").Integer(), 0) << what;
    }
    const Late listed = offset(L"Definition")(L"InputFaces");
    ASSERT_OK(listed.Result()) << what;
    EXPECT_FALSE(listed.Object()) << what;
    EXPECT_EQ(offset(L"Name").Description(),
              L"FaceOffsetFeature.Name failed: it has no name of its own")
        << what;
    ASSERT_OK(undo(L"Undo").Result()) << what;
    EXPECT_TRUE(Same(offset(L"Participants")(L"Item", 1), inside)) << what;
    EXPECT_TRUE(Same(mid(L"Participants")(L"Item", 1), inside)) << what;
  }
}

// A face offset that a later model left without simulation definition, as only fixtures make one:
// it reads unsuppressed, and cannot be suppressed.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetWithoutSimulationDefinitionCannotBeSuppressed) {
  assembly_.Edit([&] {
    RDxFragment& fragment = assembly_.Fragment();
    auto* seeded = fragment.Create<RDxFeature>(RDxFaceOffsetStates::kTemplate);
    seeded->SetState(RDxFaceOffsetStates::kFaces, RDxFaceSet::Create(fragment, {}));
  });
  const Late offset = Features()(L"FaceOffsetFeatures")(L"Item", 1);
  ASSERT_OK(offset.Result());
  EXPECT_FALSE(offset(L"Suppressed").Flag());
  EXPECT_HR(offset.Put(L"Suppressed", true), E_FAIL);
  EXPECT_OK(offset.Put(L"Suppressed", false));
  EXPECT_FALSE(offset(L"Suppressed").Flag());
  EXPECT_EQ(offset(L"Participants")(L"Count").Integer(), 0);
}

// The host makes an assembly's face offset over a face of the upper block as the assembly sees
// it: the part keeps no feature, and the upper occurrence, so the assembly, can no longer be
// measured while the offset stands unsuppressed; the lower one can. Faces of the assembly's and
// of a part's own are refused together; undo takes the offset away.
TEST_F(AssemblySurfaceFeaturesTest, FaceOffsetOfAnOccurrenceLeavesItUnmeasured) {
  IKxFaceOffsetOperations& operations =
      assembly_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).FaceOffsets();
  const auto inputs = [&](const Late& face) {
    KxFaceOffsetInputs made;
    FBxPathedObject pathed;
    EXPECT_OK(As<_IKxObjectSupport>(face.Object())->GetPathedObject(&pathed));
    made.faces = {pathed};
    made.distance = 0.254;
    made.tolerance = 0.1;
    return made;
  };
  const Late mass = Late(assembly_.Script())(L"MassProperties");
  RDxFeature* made = nullptr;
  KxFaceOffsetInputs mixed = inputs(FaceSet()(L"Item", 1));
  mixed.faces.push_back(inputs(block_(L"Faces")(L"Item", 2)).faces.front());
  EXPECT_HR(operations.CreateFaceOffset(mixed, made), E_INVALIDARG);
  ASSERT_OK(operations.CreateFaceOffset(inputs(FaceSet()(L"Item", 1)), made));
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetFragment(), &assembly_.Fragment());
  EXPECT_EQ(PartFeatures()(L"FaceOffsetFeatures")(L"Count").Integer(), 0);
  EXPECT_HR(mass(L"Volume").Result(), E_FAIL);
  EXPECT_HR(VolumeOf(b_).Result(), E_FAIL);
  EXPECT_NEAR(VolumeOf(a_).Number(), 32, 1e-9);
  EXPECT_NEAR(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 32, 1e-9);

  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);
  EXPECT_NEAR(VolumeOf(b_).Number(), 32, 1e-9);
}

// A finish that a later model left in the assembly, as only fixtures make one here: it is
// listed, named, suppressed and deleted as a part's is, and seen through an occurrence.
// The host makes an assembly's finish over a face of the upper block as the assembly sees it,
// kept through its occurrence, and lists it; the part stays bare and the volume as it was. A face
// that no occurrence shows is refused.
TEST_F(AssemblySurfaceFeaturesTest, FinishCoversAFaceOfAnOccurrence) {
  IKxFinishOperations& operations =
      assembly_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).Finishes();
  const auto record = [&](const Late& object) {
    FBxPathedObject pathed;
    EXPECT_OK(As<_IKxObjectSupport>(object.Object())->GetPathedObject(&pathed));
    CMxFinishData data;
    data.SetContainingComponent(assembly_.Fragment().GetContainer());
    data.SetPathedObjects({pathed});
    return data;
  };
  const Late face = FaceSet()(L"Item", 1);
  CMxFinishConstraint* made = nullptr;
  ASSERT_OK(operations.CreateFinish(record(face), made));
  const Late finishes = Features()(L"FinishFeatures");
  ASSERT_EQ(finishes(L"Count").Integer(), 1);
  const Late finish = finishes(L"Item", 1);
  EXPECT_EQ(finish(L"Type").Integer(), kFinishFeatureObject);
  const Late objects = finish(L"Definition")(L"Objects");
  ASSERT_EQ(objects(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(objects(L"Item", 1), face));
  EXPECT_EQ(PartFeatures()(L"FinishFeatures")(L"Count").Integer(), 0);
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);

  EXPECT_HR(operations.CreateFinish(record(block_(L"Faces")(L"Item", 1)), made), E_INVALIDARG);
  EXPECT_EQ(finishes(L"Count").Integer(), 1);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_EQ(finishes(L"Count").Integer(), 0);
}

// A client describes a coating of a face of the upper block as the assembly sees it, from the
// library, and adds it in one edit: it covers that face through its occurrence and leaves the
// volume as it was. A new definition makes it a heat treatment; undo takes back each edit.
TEST_F(AssemblySurfaceFeaturesTest, ClientCoatsAFaceOfAnOccurrence) {
  const Late finishes = Features()(L"FinishFeatures");
  const Late face = FaceSet()(L"Item", 1);
  const Late objects = Late(host_)(L"NewCollection");
  ASSERT_OK(objects(L"Add", face).Result());
  const Late definition = finishes(L"CreateDefinition", objects, LONG{kMaterialCoatingFinishType},
                                   L"Zinc Plating", CComVariant::Missing());
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"ProcessName").Text(), L"Zinc Plating");
  const Late finish = finishes(L"Add", definition);
  ASSERT_OK(finish.Result());
  EXPECT_EQ(finish(L"Type").Integer(), kFinishFeatureObject);
  ASSERT_EQ(finishes(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(finishes(L"Item", 1), finish));
  EXPECT_TRUE(Same(Features()(L"Item", 1), finish));
  const Late covered = finish(L"Definition")(L"Objects");
  ASSERT_EQ(covered(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(covered(L"Item", 1), face));
  EXPECT_EQ(finish(L"Definition")(L"FinishType").Integer(), kMaterialCoatingFinishType);
  EXPECT_EQ(PartFeatures()(L"FinishFeatures")(L"Count").Integer(), 0);
  EXPECT_NEAR(Late(assembly_.Script())(L"MassProperties")(L"Volume").Number(), 64, 1e-9);

  const Late treatment = finishes(L"CreateDefinition", objects, LONG{kHeatTreatmentFinishType},
                                  L"Case Hardening", CComVariant::Missing());
  ASSERT_OK(treatment.Result());
  ASSERT_OK(finish.Put(L"Definition", treatment));
  EXPECT_EQ(finish(L"Definition")(L"FinishType").Integer(), kHeatTreatmentFinishType);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_EQ(finish(L"Definition")(L"FinishType").Integer(), kMaterialCoatingFinishType);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_EQ(finishes(L"Count").Integer(), 0);

  // A face that no occurrence shows is refused.
  const Late own = Late(host_)(L"NewCollection");
  ASSERT_OK(own(L"Add", block_(L"Faces")(L"Item", 1)).Result());
  EXPECT_HR(finishes(L"CreateDefinition", own, LONG{kMaterialCoatingFinishType}, L"Zinc Plating",
                     CComVariant::Missing())
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(finishes(L"Count").Integer(), 0);
}

TEST_F(AssemblySurfaceFeaturesTest, FinishOfTheAssemblyAnswersAsAPartsDoes) {
  assembly_.Edit([&] {
    RDxFragment& fragment = assembly_.Fragment();
    auto* finish = fragment.Create<CMxFinishConstraint>(fragment.Create<CMxFinishState>());
    finish->SetName(fragment.NextName(L"Finish"));
    finish->ShowInBrowser();
  });
  const Late finishes = Features()(L"FinishFeatures");
  ASSERT_EQ(finishes(L"Count").Integer(), 1);
  const Late finish = finishes(L"Item", 1);
  ASSERT_OK(finish.Result());
  EXPECT_EQ(finish(L"Type").Integer(), kFinishFeatureObject);
  EXPECT_TRUE(Same(finishes(L"Item", 1), finish));
  EXPECT_TRUE(Same(finishes(L"Item", finish(L"Name").Text().c_str()), finish));

  ASSERT_OK(finish.Put(L"Name", L"Coat"));
  EXPECT_EQ(finish(L"Name").Text(), L"Coat");
  ASSERT_OK(finish.Put(L"Suppressed", true));
  EXPECT_TRUE(finish(L"Suppressed").Flag());
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_FALSE(finish(L"Suppressed").Flag());

  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", finish);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kFinishFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), finish));

  ASSERT_OK(finish(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(finishes(L"Count").Integer(), 0);
  EXPECT_HR(finish(L"Name").Result(), E_FAIL);
  ASSERT_OK(Late(assembly_.Script())(L"Undo").Result());
  EXPECT_TRUE(Same(finishes(L"Item", 1), finish));
  // The hub lists it among the assembly's features.
  ASSERT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Features()(L"Item", 1), finish));
}

}  // namespace
