// Feature control frames as clients see them: made from a definition of rows, read and edited
// through their live definition and rows, which follow edits and undo.

#include "idl/annotations/gdt/feature_control_frames.h"
#include <cmath>

#include "annotations/annotation_test.h"
#include "annotations/gdt/feature_control_frames_scene.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/assembly/qbind.h"
#include "support/refusals.h"
#include "support/transients.h"

namespace {

// Whether the definition's notes (or top notes) are none at all, early-bound and late-bound.
// The late-bound answer is read as `Invoke` leaves it: a copy of the VARIANT on Windows makes an
// empty string of a null one.
bool FrameNotesAreNone(const Late& definition, bool top) {
  const CComPtr<ModelFeatureControlFrameDefinition> typed =
      definition.As<ModelFeatureControlFrameDefinition>();
  CComBSTR notes;
  const HRESULT read = top ? typed->get_TopNotes(&notes) : typed->get_Notes(&notes);
  CComBSTR name(top ? L"TopNotes" : L"Notes");
  DISPID member = DISPID_UNKNOWN;
  DISPPARAMS none = {};
  VARIANT late;
  VariantInit(&late);
  const bool invoked = SUCCEEDED(typed->GetIDsOfNames(IID{}, &name.m_str, 1, 0, &member)) &&
                       SUCCEEDED(typed->Invoke(member, IID{}, 0, DISPATCH_PROPERTYGET, &none, &late,
                                               nullptr, nullptr));
  const bool lateNone = invoked && late.vt == VT_BSTR && late.bstrVal == nullptr;
  VariantClear(&late);
  return SUCCEEDED(read) && !notes && lateNone;
}

class FeatureControlFramesTest : public AnnotationTest {
 protected:
  Late Frames() const { return Annotations()(L"FeatureControlFrames"); }
  Late Definition() const { return FrameDefinitionOnTop(part_, *solid_); }
  Late AddFrame() const { return Frames()(L"Add", Definition()); }
  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  // A datum identifier on the bottom of a block, of the next free label.
  Late AddIdentifier() const { return AddIdentifierOn(part_, solid_); }
  Late AddIdentifierOn(const TestDocument& document, RDxBody* solid) const {
    const Late annotations = Late(document.Script())(L"ModelAnnotations");
    const Late identifiers = annotations(L"DatumIdentifiers");
    const Late bottom(ObjectOf<IDispatch>(document, FaceOf(solid, {0, 0, 0}, {0, 0, 1})));
    const Late plane = annotations(L"CreateAnnotationPlaneDefinition", bottom);
    return identifiers(L"Add", identifiers(L"CreateDefinition",
                                           Late(document.Script())(L"CreateGeometryIntent", bottom),
                                           plane, Point(2, -1, 0)));
  }

  RDxBody* const solid_ = AddBlock(part_, 4, 3, 2);
};

TEST_F(FeatureControlFramesTest, AFrameIsMadeFromItsRowsAndReadBack) {
  EXPECT_EQ(Frames()(L"Type").Integer(), kModelFeatureControlFramesObject);
  EXPECT_EQ(Frames()(L"Count").Integer(), 0);
  const Late definition = Definition();
  EXPECT_EQ(definition(L"Type").Integer(), kModelFeatureControlFrameDefinitionObject);
  EXPECT_EQ(definition(L"Rows")(L"Count").Integer(), 1);
  const Late frame = Frames()(L"Add", definition);
  ASSERT_OK(frame.Result());
  EXPECT_EQ(frame(L"Type").Integer(), kModelFeatureControlFrameObject);
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Frames()(L"Item", LONG{1}).Object(), frame.Object()));

  const Late live = frame(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), frame(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), frame.Object()));
  const Late rows = live(L"Rows");
  EXPECT_EQ(rows(L"Type").Integer(), kModelFeatureControlFrameRowsObject);
  ASSERT_EQ(rows(L"Count").Integer(), 1);
  const Late row = rows(L"Item", LONG{1});
  EXPECT_EQ(row(L"Type").Integer(), kModelFeatureControlFrameRowObject);
  EXPECT_TRUE(IsSameObject(rows(L"Item", LONG{1}).Object(), row.Object()));
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.1);
  EXPECT_EQ(row(L"GeometricCharacteristic").Integer(), 16);
  EXPECT_EQ(row(L"MaterialCondition").Integer(), kMaximumMaterialGdtSymbol);
  EXPECT_EQ(row(L"TolerancePrecision").Integer(), 2);
  EXPECT_EQ(row(L"PrimaryDatum").Object(), nullptr);
  EXPECT_HR(row(L"DatumReferenceFrame").Result(), E_INVALIDARG);
  EXPECT_HR(row(L"ProjectedZoneValue").Result(), E_FAIL);
  EXPECT_TRUE(FrameNotesAreNone(live, false));
  EXPECT_EQ(live(L"NoteText").Text(), std::wstring());
  for (const LONG index : {0, 2}) {
    EXPECT_HR(rows(L"Item", index).Result(), E_INVALIDARG) << index;
  }
}

// A row refers to a datum identifier, which it hands back; the frame's deletion and its undo
// take the row with it.
TEST_F(FeatureControlFramesTest, ARowRefersToADatumIdentifierThroughDeletionAndUndo) {
  const Late identifier = AddIdentifier();
  ASSERT_OK(identifier.Result());
  const Late definition = Frames()(
      L"CreateDefinition",
      Document()(L"CreateGeometryIntent",
                 Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 2}, {0, 0, 1})))),
      Annotations()(L"CreateAnnotationPlaneDefinition",
                    Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 2}, {0, 0, 1})))),
      Point(3, 1, 2));
  const Late rows = definition(L"Rows");
  ASSERT_OK(rows(L"AddWithDatums", LONG{16}, 0.1, LONG{kNoGdtSymbol},
                 LONG{kMaximumMaterialGdtSymbol}, identifier, LONG{kNoGdtSymbol}, NotPassed(),
                 LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol})
                .Result());
  EXPECT_HR(rows(L"Add", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{0x19704}, NotPassed()).Result(),
            E_INVALIDARG);
  EXPECT_HR(
      rows(L"AddWithDatums", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, NotPassed(),
           LONG{kNoGdtSymbol}, identifier, LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol})
          .Result(),
      E_INVALIDARG);
  EXPECT_EQ(rows(L"Count").Integer(), 1);

  const Late frame = Frames()(L"Add", definition);
  ASSERT_OK(frame.Result());
  EXPECT_EQ(frame(L"Type").Integer(), kModelFeatureControlFrameObject);
  const Late row = frame(L"Definition")(L"Rows")(L"Item", LONG{1});
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.1);
  EXPECT_EQ(row(L"GeometricCharacteristic").Integer(), 16);
  EXPECT_EQ(row(L"MaterialCondition").Integer(), kMaximumMaterialGdtSymbol);
  EXPECT_TRUE(IsSameObject(row(L"PrimaryDatum").Object(), identifier.Object()));
  EXPECT_EQ(row(L"SecondaryDatum").Object(), nullptr);
  ASSERT_OK(row.Put(L"PrimaryDatumModifier", LONG{kLeastMaterialGdtSymbol}));
  EXPECT_EQ(row(L"PrimaryDatumModifier").Integer(), kLeastMaterialGdtSymbol);
  ASSERT_OK(row.Put(L"SecondaryCoDatum", identifier));
  EXPECT_TRUE(IsSameObject(row(L"SecondaryCoDatum").Object(), identifier.Object()));
  const Late face(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 2}, {0, 0, 1})));
  EXPECT_HR(row.Put(L"TertiaryDatum", face), E_FAIL);

  // The line's specification is the row's, read and written the other way.
  const Late specification = frame(L"Definition")(L"Specifications")(L"Item", LONG{1});
  EXPECT_EQ(specification(L"ToleranceMaterialCondition").Integer(), 0x1BE03);
  EXPECT_EQ(specification(L"ReferencedDatums")(L"Count").Integer(), 1);
  ASSERT_OK(specification.Put(L"Tolerance", 0.2));
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);

  // A copy of the made frame names the same datums.
  const Late copy = frame(L"Definition")(L"Copy")(L"Rows")(L"Item", LONG{1});
  EXPECT_TRUE(IsSameObject(copy(L"PrimaryDatum").Object(), identifier.Object()));
  EXPECT_EQ(copy(L"PrimaryDatumModifier").Integer(), kLeastMaterialGdtSymbol);

  ASSERT_OK(frame(L"Delete").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 0);
  EXPECT_HR(row(L"Tolerance").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
  EXPECT_TRUE(IsSameObject(row(L"SecondaryCoDatum").Object(), identifier.Object()));
}

// A row of a frame of datums takes its datums from it; a row given the datums of a frame of
// datums finds it; copies keep it.
TEST_F(FeatureControlFramesTest, ARowTakesItsDatumsFromAFrameOfDatums) {
  const Late identifier = AddIdentifier();
  const Late features = Document()(L"ModelToleranceFeatures");
  const Late faces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 0}, {0, 0, 1}))))
                .Result());
  const Late featureDefinition = features(L"CreateDefinition", LONG{0x1B901}, faces);
  ASSERT_OK(featureDefinition.Put(L"Datum", identifier(L"Datum")));
  const Late feature = features(L"Add", featureDefinition, L"Base");
  ASSERT_OK(feature.Result());
  const Late drfs = Document()(L"ModelDatumReferenceFrames");
  const Late identity =
      Late(host_.p)(L"Matrix", Point(0, 0, 0), Late(host_.p)(L"Vector", 1.0, 0.0, 0.0),
                    Late(host_.p)(L"Vector", 0.0, 1.0, 0.0));
  const Late drf = drfs(
      L"Add", drfs(L"CreateDefinition", identity, feature, NotPassed(), NotPassed()), NotPassed());
  ASSERT_OK(drf.Result());

  const Late frame = AddFrame();
  const Late rows = frame(L"Definition")(L"Rows");
  const Late framed = rows(L"Add", LONG{2}, 0.2, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, drf);
  ASSERT_OK(framed.Result());
  EXPECT_TRUE(IsSameObject(framed(L"DatumReferenceFrame").Object(), drf.Object()));
  EXPECT_TRUE(IsSameObject(framed(L"PrimaryDatum").Object(), identifier.Object()));
  const Late named =
      rows(L"AddWithDatums", LONG{4}, 0.3, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, identifier,
           LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol});
  ASSERT_OK(named.Result());
  EXPECT_TRUE(IsSameObject(named(L"DatumReferenceFrame").Object(), drf.Object()));

  // A copy in memory keeps the frame of datums, and so does its own copy.
  const Late copy = frame(L"Definition")(L"Copy");
  const Late copied = copy(L"Copy")(L"Rows")(L"Item", LONG{2});
  EXPECT_TRUE(IsSameObject(copied(L"DatumReferenceFrame").Object(), drf.Object()));
  const Late made = Frames()(L"Add", copy(L"Copy"))(L"Definition")(L"Rows")(L"Item", LONG{2});
  EXPECT_TRUE(IsSameObject(made(L"DatumReferenceFrame").Object(), drf.Object()));
  EXPECT_TRUE(IsSameObject(made(L"PrimaryDatum").Object(), identifier.Object()));
}

// Every edit of a row keeps its line, so the row that a client holds follows edits and undo.
TEST_F(FeatureControlFramesTest, ARowsEditsFollowUndoAndItsLineKeepsItsName) {
  const Late row = AddFrame()(L"Definition")(L"Rows")(L"Item", LONG{1});
  const std::wstring name = row(L"InternalName").Text();
  ASSERT_OK(row.Put(L"Tolerance", 0.2));
  ASSERT_OK(row.Put(L"TangentPlane", true));
  ASSERT_OK(row.Put(L"ProjectedZoneValue", 1.5));
  EXPECT_TRUE(row(L"ProjectedZone").Flag());
  EXPECT_DOUBLE_EQ(row(L"ProjectedZoneValue").Number(), 1.5);
  ASSERT_OK(row.Put(L"OffsetUZPrecision", short{4}));
  EXPECT_FALSE(row(L"OffsetUZ").Flag());
  EXPECT_EQ(row(L"OffsetUZPrecision").Integer(), 4);
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
  EXPECT_EQ(row(L"InternalName").Text(), name);
  EXPECT_HR(row.Put(L"Tolerance", -0.1), E_FAIL);
  EXPECT_HR(row.Put(L"MaterialCondition", LONG{0x19704}), E_INVALIDARG);
  EXPECT_EQ(row(L"MaterialCondition").Integer(), kMaximumMaterialGdtSymbol);

  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(Document()(L"Undo").Result());
  }
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
  EXPECT_FALSE(row(L"TangentPlane").Flag());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.1);
  EXPECT_EQ(row(L"InternalName").Text(), name);
}

TEST_F(FeatureControlFramesTest, RowsComeAndGoUpToThreeAndTheLastStays) {
  const Late frame = AddFrame();
  const Late rows = frame(L"Definition")(L"Rows");
  const Late first = rows(L"Item", LONG{1});
  const Late second =
      rows(L"Add", LONG{2}, 0.3, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, NotPassed());
  ASSERT_OK(second.Result());
  EXPECT_TRUE(IsSameObject(rows(L"Item", LONG{2}).Object(), second.Object()));
  ASSERT_OK(rows(L"AddWithDatums", LONG{4}, 0.4, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol},
                 NotPassed(), LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol}, NotPassed(),
                 LONG{kNoGdtSymbol})
                .Result());
  EXPECT_HR(
      rows(L"Add", LONG{8}, 0.5, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, NotPassed()).Result(),
      E_FAIL);
  EXPECT_EQ(rows(L"Count").Integer(), 3);

  ASSERT_OK(first(L"Delete").Result());
  EXPECT_EQ(rows(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(rows(L"Item", LONG{1}).Object(), second.Object()));
  EXPECT_HR(first(L"Tolerance").Result(), E_FAIL);
  ASSERT_OK(rows(L"Item", LONG{2})(L"Delete").Result());
  EXPECT_HR(second(L"Delete").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(rows(L"Count").Integer(), 3);
  EXPECT_DOUBLE_EQ(first(L"Tolerance").Number(), 0.1);
}

// In memory, deleting a row takes those after it too, and the first row stays.
TEST_F(FeatureControlFramesTest, ARowInMemoryGoesWithThoseAfterIt) {
  const Late rows = Definition()(L"Rows");
  for (const LONG characteristic : {2, 4}) {
    ASSERT_OK(rows(L"Add", characteristic, 0.2, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, NotPassed())
                  .Result());
  }
  const Late first = rows(L"Item", LONG{1});
  const Late second = rows(L"Item", LONG{2});
  EXPECT_HR(first(L"Delete").Result(), E_FAIL);
  ASSERT_OK(second(L"Delete").Result());
  EXPECT_EQ(rows(L"Count").Integer(), 1);
  EXPECT_HR(second(L"Delete").Result(), E_FAIL);
  EXPECT_HR(first(L"InternalName").Result(), E_FAIL);
  EXPECT_EQ(first(L"Parent").Object(), nullptr);
}

// An object that is neither a datum identifier nor a frame of datums is refused, and no row is
// made; only a parameter not passed is missing.
TEST_F(FeatureControlFramesTest, RowsRefuseObjectsOfAnotherKind) {
  const Late face(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 2}, {0, 0, 1})));
  const Late frame = AddFrame();
  for (const Late& rows : {Definition()(L"Rows"), frame(L"Definition")(L"Rows")}) {
    const LONG before = rows(L"Count").Integer();
    EXPECT_HR(rows(L"Add", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, face).Result(),
              E_INVALIDARG);
    EXPECT_HR(
        rows(L"AddWithDatums", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, face,
             LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol})
            .Result(),
        E_INVALIDARG);
    EXPECT_HR(rows(L"Add", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{0x19704}, NotPassed()).Result(),
              E_INVALIDARG);
    EXPECT_EQ(rows(L"Count").Integer(), before);
    ASSERT_OK(rows(L"Add", LONG{1}, 0.05, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol},
                   Late(static_cast<IDispatch*>(nullptr)))
                  .Result());
  }
}

// A connection half on a frame's row keeps it, but no object stands for the row's node to hand
// back as the half's entity.
TEST_F(FeatureControlFramesTest, AHalfOnARowHandsOutNoEntity) {
  const Late row = AddFrame()(L"Definition")(L"Rows")(L"Item", LONG{1});
  ASSERT_OK(row.Result());
  const Late halves =
      Late(part_.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions).p);
  const Late half = halves(L"AddFlushDefinition", row, 0.0);
  ASSERT_OK(half.Result());
  ExpectRefusals({
      {"the entity of a half on a row", [&] { return half(L"Entity"); }, E_INVALIDARG,
       L"FlushqBindDefinition.Entity failed: what it refers to is kept by the model for itself, "
       L"and no object of the interface stands for it"},
  });
}

// A frame's lines name only datums of its own part, whether a row is added, edited or built.
TEST_F(FeatureControlFramesTest, RowsRefuseADatumOfAnotherPart) {
  const TestDocument other = NewPart();
  const Late identifier = AddIdentifierOn(other, AddBlock(other, 4, 3, 2));
  ASSERT_OK(identifier.Result());
  const Late frame = AddFrame();
  const Late rows = frame(L"Definition")(L"Rows");
  EXPECT_HR(
      rows(L"AddWithDatums", LONG{4}, 0.4, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, identifier,
           LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol})
          .Result(),
      E_INVALIDARG);
  EXPECT_EQ(rows(L"Count").Integer(), 1);
  const Late row = rows(L"Item", LONG{1});
  EXPECT_HR(row.Put(L"SecondaryCoDatum", identifier), E_INVALIDARG);
  EXPECT_EQ(row(L"SecondaryCoDatum").Object(), nullptr);
  const Late definition = Definition();
  ASSERT_OK(definition(L"Rows")(L"Item", LONG{1}).Put(L"PrimaryDatum", identifier));
  EXPECT_HR(Frames()(L"Add", definition).Result(), E_INVALIDARG);
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
}

// The frame's own settings are written with its lines, and a copy carries them to a new frame.
TEST_F(FeatureControlFramesTest, SettingsReachTheFrameAndItsCopies) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"BetweenText1", L"A"));
  ASSERT_OK(definition.Put(L"BetweenText2", L"B"));
  ASSERT_OK(definition.Put(L"BetweenSymbol", LONG{kBetweenGdtSymbol}));
  ASSERT_OK(definition.Put(L"ShowAssociativeFacesQuantity", true));
  ASSERT_OK(definition.Put(L"Notes", L"2X"));
  EXPECT_HR(definition.Put(L"BetweenSymbol", LONG{kMaximumMaterialGdtSymbol}), E_INVALIDARG);
  const Late live = Frames()(L"Add", definition)(L"Definition");
  EXPECT_EQ(live(L"BetweenText1").Text(), L"A");
  EXPECT_EQ(live(L"BetweenText2").Text(), L"B");
  EXPECT_EQ(live(L"BetweenSymbol").Integer(), kBetweenGdtSymbol);
  EXPECT_TRUE(live(L"ShowAssociativeFacesQuantity").Flag());
  EXPECT_EQ(live(L"Notes").Text(), L"2X");
  EXPECT_TRUE(FrameNotesAreNone(live, true));

  ASSERT_OK(live.Put(L"MergeSymbol", false));
  EXPECT_TRUE(live(L"MergeSymbolOverridden").Flag());
  ASSERT_OK(live.Put(L"TopNotes", L"X"));
  ASSERT_OK(live.Put(L"AllAround", true));
  EXPECT_EQ(live(L"LeaderProfile").Integer(), kAllAroundLeaderProfile);
  const Late profile = live.Assign(L"LeaderProfile", LONG{kNoLeaderProfile});
  EXPECT_HR(profile.Result(), E_FAIL);
  EXPECT_EQ(profile.Description(),
            L"ModelFeatureControlFrameDefinition.LeaderProfile failed: a made frame's "
            L"LeaderProfile is not edited here: AllAround sets its leader's profile");

  const Late copy = live(L"Copy");
  EXPECT_EQ(copy(L"Rows")(L"Count").Integer(), 1);
  const Late geometry = copy.Assign(L"AssociatedGeometry", live(L"AssociatedGeometry"));
  EXPECT_HR(geometry.Result(), E_FAIL);
  EXPECT_EQ(geometry.Description(),
            L"ModelFeatureControlFrameDefinition.AssociatedGeometry failed: a frame in memory "
            L"takes no AssociatedGeometry: the geometry starts with the faces of its anchors, "
            L"which only a made frame has");
  ASSERT_OK(copy.Put(L"LeaderProfile", LONG{12345}));
  const Late unknown = Frames()(L"Add", copy);
  EXPECT_HR(unknown.Result(), E_FAIL);
  EXPECT_EQ(unknown.Description(),
            L"ModelFeatureControlFrames.Add failed: LeaderProfile is an unknown code");
  ASSERT_OK(copy.Put(L"LeaderProfile", LONG{kAllAroundLeaderProfile}));
  EXPECT_EQ(copy(L"TopNotes").Text(), L"X");
  EXPECT_EQ(copy(L"LeaderProfile").Integer(), kAllAroundLeaderProfile);
  const Late again = copy(L"Copy");
  ASSERT_OK(again(L"Rows")(L"Item", LONG{1}).Put(L"TolerancePrecision", short{3}));
  const Late made = Frames()(L"Add", again)(L"Definition");
  EXPECT_EQ(made(L"BetweenSymbol").Integer(), kBetweenGdtSymbol);
  EXPECT_EQ(made(L"TopNotes").Text(), L"X");
  EXPECT_EQ(made(L"Rows")(L"Item", LONG{1})(L"TolerancePrecision").Integer(), 3);
  EXPECT_EQ(Frames()(L"Count").Integer(), 2);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
}

// A frame on another frame lies on that frame's plane, whatever plane it is given.
TEST_F(FeatureControlFramesTest, AFrameOnAnAnnotationLiesOnItsPlane) {
  const Late first = AddFrame();
  const Late side(ObjectOf<IDispatch>(part_, FaceOf(solid_, {4, 0, 0}, {1, 0, 0})));
  const Late definition =
      Frames()(L"CreateDefinition", Document()(L"CreateGeometryIntent", first),
               Annotations()(L"CreateAnnotationPlaneDefinition", side), Point(3, 1, 2));
  ASSERT_OK(definition.Result());
  const Late normal = definition(L"AnnotationPlaneDefinition")(L"Plane")(L"Normal");
  EXPECT_DOUBLE_EQ(std::abs(normal(L"Z").Number()), 1.0);
}

// The faces that a frame is anchored on head its associated geometry; the rest may change.
TEST_F(FeatureControlFramesTest, AFramesAssociatedGeometryStartsWithItsAnchorFaces) {
  const Late live = AddFrame()(L"Definition");
  const Late top(ObjectOf<IDispatch>(part_, FaceOf(solid_, {0, 0, 2}, {0, 0, 1})));
  const Late side(ObjectOf<IDispatch>(part_, FaceOf(solid_, {4, 0, 0}, {1, 0, 0})));
  ASSERT_EQ(live(L"AssociatedGeometry")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"AssociatedGeometry")(L"Item", LONG{1}).Object(), top.Object()));
  const auto list = [&](std::initializer_list<const Late*> items) {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late* item : items) {
      EXPECT_OK(collection(L"Add", *item).Result());
    }
    return collection;
  };
  ASSERT_OK(live.Put(L"AssociatedGeometry", list({&top, &side})));
  ASSERT_EQ(live(L"AssociatedGeometry")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(live(L"AssociatedGeometry")(L"Item", LONG{2}).Object(), side.Object()));
  EXPECT_HR(live.Put(L"AssociatedGeometry", list({&side, &top})), E_INVALIDARG);
  ASSERT_OK(live.Put(L"AssociatedGeometry", list({&top})));
  EXPECT_EQ(live(L"AssociatedGeometry")(L"Count").Integer(), 1);
}

// A frame takes its own definition as it is, and is made again from another, keeping what that
// one leaves unsaid (notes where it has none, the unrestricted flag); a profile that the builder
// does not know fails and changes nothing.
TEST_F(FeatureControlFramesTest, AFrameIsMadeAgainFromADefinition) {
  const Late frame = AddFrame();
  ASSERT_OK(frame.Put(L"Definition", frame(L"Definition")));
  ASSERT_OK(frame(L"Definition").Put(L"Unrestricted", true));
  ASSERT_OK(frame(L"Definition").Put(L"Notes", L"2X"));
  const Late other = Definition();
  ASSERT_OK(other.Put(L"LeaderProfile", LONG{5}));
  EXPECT_HR(frame.Put(L"Definition", other), E_FAIL);
  EXPECT_HR(Frames()(L"Add", other).Result(), E_FAIL);
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  ASSERT_OK(other.Put(L"LeaderProfile", LONG{kAllOverLeaderProfile}));
  ASSERT_OK(other(L"Rows")(L"Item", LONG{1}).Put(L"Tolerance", 0.4));
  ASSERT_OK(frame.Put(L"Definition", other));
  EXPECT_EQ(frame(L"Definition")(L"LeaderProfile").Integer(), kAllOverLeaderProfile);
  EXPECT_TRUE(frame(L"Definition")(L"Unrestricted").Flag());
  EXPECT_EQ(frame(L"Definition")(L"Notes").Text(), L"2X");
  EXPECT_DOUBLE_EQ(frame(L"Definition")(L"Rows")(L"Item", LONG{1})(L"Tolerance").Number(), 0.4);
  EXPECT_GT(frame(L"Definition")(L"AssociatedGeometry")(L"Count").Integer(), 1);
}

// Deleting a frame leaves its rows failing; undo brings the frame back with the same rows.
TEST_F(FeatureControlFramesTest, ADeletedFrameFailsAndUndoBringsItBack) {
  const Late frame = AddFrame();
  const Late row = frame(L"Definition")(L"Rows")(L"Item", LONG{1});
  ASSERT_OK(row.Put(L"Tolerance", 0.2));
  ASSERT_OK(frame(L"Delete").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 0);
  EXPECT_HR(row(L"Tolerance").Result(), E_FAIL);
  EXPECT_HR(row.Put(L"Tolerance", 0.3), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
}

// A frame's leader starts where its definition says, and moves there; the frame style tells
// its auxiliary symbols.
TEST_F(FeatureControlFramesTest, AFramesLeaderStartsAtItsRootPoint) {
  const Late definition = Definition();
  EXPECT_EQ(definition(L"LeaderRootPoint").Object(), nullptr);
  ASSERT_OK(definition.Put(L"LeaderRootPoint", Point(1, 1, 2)));
  EXPECT_DOUBLE_EQ(definition(L"LeaderRootPoint")(L"X").Number(), 1.0);
  const Late live = Frames()(L"Add", definition)(L"Definition");
  const Late root = live(L"LeaderRootPoint");
  EXPECT_DOUBLE_EQ(root(L"X").Number(), 1.0);
  EXPECT_DOUBLE_EQ(root(L"Y").Number(), 1.0);
  EXPECT_DOUBLE_EQ(root(L"Z").Number(), 2.0);
  ASSERT_OK(live.Put(L"LeaderRootPoint", Point(0.5, 0, 2)));
  EXPECT_DOUBLE_EQ(live(L"LeaderRootPoint")(L"X").Number(), 0.5);
  EXPECT_DOUBLE_EQ(live(L"Copy")(L"LeaderRootPoint")(L"X").Number(), 0.5);
  EXPECT_HR(live.Put(L"LeaderRootPoint", Late(static_cast<IDispatch*>(nullptr))), E_INVALIDARG);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(live(L"LeaderRootPoint")(L"X").Number(), 1.0);
  const Late flags = Frames()(L"AuxiliarySymbols");
  ASSERT_OK(flags.Result());
  EXPECT_EQ(flags.Integer() & ~0xFFFF, 0);
}

// A made frame's row keeps no negative tolerance, and says so.
TEST_F(FeatureControlFramesTest, ARowOfAMadeFrameSaysWhyItRefusesATolerance) {
  const Late frame = Frames()(L"Add", Definition());
  ASSERT_OK(frame.Result());
  const Late row = frame(L"Definition")(L"Rows")(L"Item", LONG{1});
  ExpectRefusals({
      {"a negative tolerance", [&] { return row.Assign(L"Tolerance", -0.1); }, E_FAIL,
       L"ModelFeatureControlFrameRow.Tolerance failed: Tolerance is out of its range (0 or "
       L"above)"},
  });
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.1);
}

}  // namespace

namespace {

// A frame made from what cannot make one, on the model or in a note's text, says why.
TEST_F(FeatureControlFramesTest, WhatCannotMakeAFrameSaysWhy) {
  const Late frame = Frames()(L"Add", Definition());
  ASSERT_OK(frame.Result());
  const Late notes = Annotations()(L"GeneralNotes");
  const Late note =
      notes(L"Add", notes(L"CreateDefinition", L"Deburr", true, LONG{kUpperRightScreenPosition}));
  ASSERT_OK(note.Result());
  ExpectRefusals({
      {"a frame with no intent",
       [&] {
         return Frames()(
             L"Add", Annotations()(L"GeneralProfileNotes")(L"CreateFeatureControlFrameDefinition"));
       },
       E_FAIL,
       L"ModelFeatureControlFrames.Add failed: definition has no intent: a frame on the model is "
       L"attached to geometry"},
      {"a made frame's specifications in a note",
       [&] { return note(L"Definition")(L"Symbols")(L"Add", frame(L"Definition")); }, E_FAIL,
       L"GeneralNoteSymbolDefinitions.Add failed: definition holds a made frame's "
       L"specification, where only one in memory is read (copy the definition first)"},
  });
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// A datum of a row that cannot be one names the row's property: a work plane, a deleted
// identifier and one of another part, whether Add finds it in memory or a made row's put is
// given it; and a made row's projected zone's value, while the zone is off, says why it has none.
TEST_F(FeatureControlFramesTest, ADatumThatIsNoneNamesTheRowsProperty) {
  const TestDocument other = NewPart();
  const Late foreign = AddIdentifierOn(other, AddBlock(other, 4, 3, 2));
  const Late deleted = AddIdentifier();
  ASSERT_OK(deleted(L"Delete").Result());
  const Late plane = Document()(L"WorkPlanes")(L"Item", LONG{1});
  const auto added = [&](const Late& datum) {
    const Late definition = Definition();
    EXPECT_OK(definition(L"Rows")(L"Item", LONG{1}).Put(L"PrimaryDatum", datum));
    return Frames()(L"Add", definition);
  };
  const Late row = Frames()(L"Add", Definition())(L"Definition")(L"Rows")(L"Item", LONG{1});
  const std::wstring add = L"ModelFeatureControlFrames.Add failed: PrimaryDatum is ";
  const std::wstring put = L"ModelFeatureControlFrameRow.PrimaryDatum failed: PrimaryDatum is ";
  ExpectRefusals({
      {"a work plane in memory", [&] { return added(plane); }, E_NOINTERFACE,
       add + L"of the wrong kind (a datum identifier)"},
      {"a deleted identifier in memory", [&] { return added(deleted); }, E_FAIL, add + L"deleted"},
      {"an identifier of another part in memory", [&] { return added(foreign); }, E_INVALIDARG,
       add + L"of another document"},
      {"a made row's work plane", [&] { return row.Assign(L"PrimaryDatum", plane); }, E_FAIL,
       put + L"of the wrong kind (a datum identifier)"},
      {"a made row's deleted identifier", [&] { return row.Assign(L"PrimaryDatum", deleted); },
       E_FAIL, put + L"deleted"},
      {"a made row's projected zone while it is off", [&] { return row(L"ProjectedZoneValue"); },
       E_FAIL,
       L"ModelFeatureControlFrameRow.ProjectedZoneValue failed: the projected zone is off: it has "
       L"no value"},
  });
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
}

}  // namespace
