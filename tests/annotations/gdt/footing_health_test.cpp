// Annotations answer for the features they stand on: while such a feature is suppressed, by the
// client or by a model state, deleted or cannot be made, an annotation on it is not up to date and
// answers nothing of what the feature gave it before.

#include <cwchar>
#include <string>
#include <vector>

#include "annosvc/annotation_service.h"
#include "annotations/gdt/hole_notes_scene.h"
#include "annotations/gdt/host_block_entities.h"
#include "app/sketch_builder.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "geomlibx/surfaces.h"
#include "idl/annotations/annotations.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/parameters/units.h"
#include "idl/sketch/planar_sketch.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

// What an annotation stands on: the hole, the block that the hole is drilled into, or a thread
// feature on a cylinder of its own.
enum class Footing { kHole, kBlock, kThread };

// How the footing is taken from under the annotation.
enum class Road { kSuppressed, kSick, kDeleted };

// A part in centimetres with a 4 x 3 block extruded to the user parameter Height ("2 cm"), whose
// top lies at z = 2, a 10 mm hole through it at (2, 1.5), and a cylinder that a thread feature
// threads.
class FootingHealthTest : public PartTest {
 public:
  // The default member initialisers below run before this body, so the block, hole and thread
  // already exist when the length unit is set. Their sizes are unaffected by that order where they
  // are written as expressions with a unit of their own, such as "2 cm" and "10 mm".
  FootingHealthTest() { EXPECT_OK(Part()(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit)); }

  Late Part() const { return Late(part_.Script()); }
  Late Annotations() const { return Part()(L"ModelAnnotations"); }
  static Late P(double x, double y, double z) {
    return Late(Transient<Point>(ZmGePoint3d(x, y, z)));
  }
  Late Intent(const MIxENTITY& entity) const {
    return Part()(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part_, entity)));
  }
  Late Intent(const MIxENTITY& entity, const ZmGePoint3d& point) const {
    return Part()(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part_, entity)),
                  P(point.x, point.y, point.z));
  }
  Late PlaneOn(const MIxFACE& face) const {
    return Annotations()(L"CreateAnnotationPlaneDefinition",
                         Late(ObjectOf<IDispatch>(part_, face)));
  }
  // Asked anew on each call, so the face lookups below search the body as it is at that moment.
  RDxBody* Block() const { return NodeOf<RDxFeature>(block_.Object())->GetStartedBody(); }
  // The point is fixed at z = 2, so this finds the top while Height is "2 cm". At "3 cm" the top
  // lies at z = 3, so a test that changes Height has to take its faces first.
  MIxFACE Top() const { return FaceOf(Block(), {0, 0, 2}, {0, 0, 1}); }
  MIxFACE Bottom() const { return FaceOf(Block(), {0, 0, 0}, {0, 0, 1}); }
  // Returns the first cylindrical face of the block, which is the wall of the hole. The result is
  // an empty face when the block has no cylinder, so the makers that use it need the hole to be
  // cut.
  MIxFACE Wall() const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(Block())) {
      const ZmGeRoundSurface* round = face.RoundSurface();
      if (round && round->isKindOf(ZmGeEntityKind::kCylinder)) {
        return face;
      }
    }
    return {};
  }
  Late Feature(Footing footing) const {
    switch (footing) {
      case Footing::kHole:
        return hole_;
      case Footing::kBlock:
        return block_;
      default:
        // Taken by position, which holds because the fixture makes a single thread feature and
        // each test gets a fixture of its own.
        return Part()(L"PartFeatures")(L"ThreadFeatures")(L"Item", LONG{1});
    }
  }
  // The parameter that makes the footing impossible at 0; none for the thread.
  Late Size(Footing footing) const {
    // The thread also falls through to the block's height here. TakeFooting returns before it
    // touches the size of a thread, so that value is not written.
    return footing == Footing::kHole ? hole_(L"HoleDiameter") : height_;
  }

  // The annotations of each kind, on the footing that the table gives them.
  static Late MakeHoleNote(const FootingHealthTest& self) {
    // The makers are static and take the fixture as an argument so that they fit the plain
    // function pointers of the tables further down.
    const Late notes = self.Annotations()(L"HoleThreadNotes");
    return notes(L"Add", notes(L"CreateDefinition", self.Intent(self.Wall()),
                               self.PlaneOn(self.Top()), self.P(3, 2.5, 2)));
  }
  static Late MakeThreadNote(const FootingHealthTest& self) {
    const Late notes = self.Annotations()(L"HoleThreadNotes");
    // The intent is on the threaded cylinder while the annotation plane is still the block's top,
    // so the note needs faces of two features to be made.
    return notes(L"Add", notes(L"CreateDefinition", self.Intent(self.threaded_),
                               self.PlaneOn(self.Top()), self.P(3, 2.5, 2)));
  }
  static Late MakeDiameter(const FootingHealthTest& self) {
    const Late diameters = self.Annotations()(L"ModelDimensions")(L"DiameterModelDimensions");
    return diameters(L"Add", diameters(L"CreateDefinition", self.Intent(self.Wall()),
                                       self.PlaneOn(self.Top()), self.P(3, 2.5, 2)));
  }
  // Measures from the bottom at z = 0 to the top at z = 2, so the model value is 2; FootingHeight
  // relies on that number. The annotation plane is the block's face at y = 0.
  static Late MakeLinear(const FootingHealthTest& self) {
    const Late linear = self.Annotations()(L"ModelDimensions")(L"LinearModelDimensions");
    const Late front = self.PlaneOn(FaceOf(self.Block(), {0, 0, 0}, {0, 1, 0}));
    return linear(L"Add",
                  linear(L"CreateDefinition", self.Intent(self.Bottom()), self.Intent(self.Top()),
                         front, self.P(1, 0, 1), LONG{kAlignedLinearDimension}));
  }
  static Late MakeDatumIdentifier(const FootingHealthTest& self) {
    const Late identifiers = self.Annotations()(L"DatumIdentifiers");
    return identifiers(L"Add", identifiers(L"CreateDefinition", self.Intent(self.Wall()),
                                           self.PlaneOn(self.Top()), self.P(3, 2.5, 2)));
  }
  static Late MakeFrame(const FootingHealthTest& self) {
    const Late frames = self.Annotations()(L"FeatureControlFrames");
    // The intent's point (1, 1, 2) lies on the top clear of the hole: it is about 1.12 cm from the
    // centre at (2, 1.5), and the hole's radius is 0.5 cm.
    const Late definition = frames(L"CreateDefinition", self.Intent(self.Top(), {1, 1, 2}),
                                   self.PlaneOn(self.Top()), self.P(3, 1, 2));
    // DISP_E_PARAMNOTFOUND in a VT_ERROR variant is how COM automation passes an optional argument
    // that is left out.
    EXPECT_OK(definition(L"Rows")(L"Add", LONG{16}, 0.1, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol},
                                  CComVariant(DISP_E_PARAMNOTFOUND, VT_ERROR))
                  .Result());
    return frames(L"Add", definition);
  }
  static Late MakeLeaderNote(const FootingHealthTest& self) {
    const Late points = Late(RunningHost())(L"NewCollection");
    EXPECT_OK(points(L"Add", self.P(0, 0, 4)).Result());
    EXPECT_OK(points(L"Add", self.P(1, 0, 4)).Result());
    // The intent goes in last, after two plain points. It is the one entry that ties the leader to
    // the model, and the anchor read back from the note is its point (1, 1, 2).
    EXPECT_OK(points(L"Add", self.Intent(self.Top(), {1, 1, 2})).Result());
    const Late notes = self.Annotations()(L"LeaderNotes");
    return notes(L"Add", notes(L"CreateDefinition", points, L"Lid", self.PlaneOn(self.Top())));
  }
  static Late MakeSurfaceTexture(const FootingHealthTest& self) {
    // This kind is made through the annotation service, not the automation collection, so the
    // record is filled by hand: the anchor point must lie on the face that the anchor and the
    // associated faces both name.
    IKxAnnotationService& service =
        self.part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService);
    KxSurfaceTextureRecord record;
    record.plane = ZmGePlane(ZmGePoint3d(0, 0, 2), ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0));
    record.position = ZmGePoint3d(1, 1, 3);
    record.state.values[0] = L"3.2";
    record.state.style = service.GetDefaultSurfaceTextureStyle();
    KxAnchorRecord anchor;
    anchor.point = ZmGePoint3d(1, 1, 2);
    anchor.entity = self.Top();
    record.anchor = anchor;
    record.faces = std::vector<KxAssociatedGeometry>{{.entity = self.Top()}};
    DUx3daSurfTxtConstraint* symbol = nullptr;
    EXPECT_OK(service.AddSurfaceTextureSymbol(self.part_.Root(), record, symbol));
    // The service hands back its own object, while the tests need an automation one. The symbol is
    // the first in a fresh part, hence item 1; a second call on the same part would still return
    // the first symbol.
    return self.Annotations()(L"SurfaceTextureSymbols")(L"Item", LONG{1});
  }

  static Late MakeTopWorkPlane(const FootingHealthTest& self) {
    return self.Part()(L"WorkPlanes")(L"AddByPlaneAndOffset",
                                      Late(ObjectOf<IDispatch>(self.part_, self.Top())), 0.0);
  }
  static Late MakeTopSketch(const FootingHealthTest& self) {
    return self.Part()(L"Sketches")(L"Add", Late(ObjectOf<IDispatch>(self.part_, self.Top())));
  }

  // Members are initialised in the order of declaration, and that order matters here: the block's
  // extent names Height, the hole needs the block to cut, and both must exist before a test body
  // runs. Moving one of these declarations changes the order in which the part is built.
  const Late height_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"2 cm", L"mm");
  // The depth is given by the parameter's name, not by a number, so writing a new expression to
  // height_ moves the top face or, at 0 mm, makes the block impossible.
  const Late block_ = ExtrudeBlock(part_, 4, 3, L"Height");
  // A lambda called on the spot, so that the member can stay const although it takes several steps
  // to make.
  const Late hole_ = [this] {
    // The sketch is placed by a fixed translation to z = 2, not on the block's top face, so it is
    // not tied to Height.
    const Late sketch{
        part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
    const Late points = Late(host_.p)(L"NewCollection");
    EXPECT_OK(points(L"Add", sketch(L"SketchPoints")(L"Add", Late(host_)(L"Point2d", 2.0, 1.5)))
                  .Result());
    return Part()(L"PartFeatures")(L"HoleFeatures")(L"AddThroughAllHole1", points, L"10 mm",
                                                    LONG{kDefaultExtentDirection});
  }();
  const MIxFACE threaded_ = AddThreadedCylinder(part_);
};

// The anchor points that the annotation works out from the model, as coordinates.
HRESULT FootingAnchors(const Late& annotation, std::vector<double>& coordinates) {
  // Cleared first, so that on failure the caller sees an empty list and not coordinates from an
  // earlier call.
  coordinates.clear();
  const CComPtr<ModelAnnotation> typed = annotation.As<ModelAnnotation>();
  if (!typed) {
    // This is a failure code too, so an annotation without the interface would satisfy a check for
    // FAILED. The tests guard against that by requiring the same call to succeed first, while the
    // footing is well.
    return E_NOINTERFACE;
  }
  LONG count = 0;
  LONG second = 0;
  CComSafeArray<double> points;
  CComSafeArray<double> anchors;
  // Two counts and two arrays come back; only the second array is kept. It is flat, three doubles
  // to an anchor, so one anchor at (1, 1, 2) gives {1, 1, 2}.
  const HRESULT computed =
      typed->ComputeTwoPointArrays(0, &count, 0, &points, 0, &second, 0, &anchors, 0);
  if (SUCCEEDED(computed)) {
    coordinates.assign(anchors.begin(), anchors.end());
  }
  return computed;
}

// Drops the coordinates and keeps the result code, to fit the answer column of the tables.
HRESULT FootingAnchorPoints(const Late& annotation) {
  std::vector<double> coordinates;
  return FootingAnchors(annotation, coordinates);
}

// Whether the text can be read is what counts; its wording is not compared.
HRESULT FootingPrintedText(const Late& note) {
  return note(L"Definition")(L"AnnotationText")(L"PlainText").Result();
}

HRESULT FootingModelValue(const Late& dimension) {
  return dimension(L"ModelValue").Result();
}

// One row of the table. The footing must be the feature whose face make puts its intent on: a row
// that uses Wall() needs kHole, one that uses Top() or Bottom() needs kBlock. With a mismatch the
// test would take away a feature that the annotation does not stand on.
struct FootedKind {
  const wchar_t* name;
  Footing footing;
  Late (*make)(const FootingHealthTest&);
  HRESULT (*answer)(const Late&);
};

class FootedKindTest : public FootingHealthTest,
                       public ::testing::WithParamInterface<FootedKind> {};

const FootedKind kFootedKinds[] = {
    {L"HoleNote", Footing::kHole, FootingHealthTest::MakeHoleNote, FootingPrintedText},
    {L"ThreadNote", Footing::kThread, FootingHealthTest::MakeThreadNote, FootingPrintedText},
    {L"Diameter", Footing::kHole, FootingHealthTest::MakeDiameter, FootingModelValue},
    {L"Linear", Footing::kBlock, FootingHealthTest::MakeLinear, FootingModelValue},
    {L"DatumIdentifier", Footing::kHole, FootingHealthTest::MakeDatumIdentifier,
     FootingAnchorPoints},
    {L"Frame", Footing::kBlock, FootingHealthTest::MakeFrame, FootingAnchorPoints},
    {L"LeaderNote", Footing::kBlock, FootingHealthTest::MakeLeaderNote, FootingAnchorPoints},
    {L"SurfaceTexture", Footing::kBlock, FootingHealthTest::MakeSurfaceTexture,
     FootingAnchorPoints},
};

// Takes the footing away; false where the road does not apply to it.
bool TakeFooting(const Late& feature, const Late& size, Road road, Footing footing) {
  // Each road has to amount to one undoable step, because the caller restores the footing with a
  // single Undo.
  switch (road) {
    case Road::kSuppressed:
      EXPECT_OK(feature.Put(L"Suppressed", true));
      return true;
    case Road::kSick:
      if (footing == Footing::kThread) {
        return false;
      }
      EXPECT_OK(size.Put(L"Expression", L"0 mm"));
      // Confirms that the zero size really made the feature sick; otherwise what follows would be
      // judged on a healthy footing.
      EXPECT_EQ(feature(L"HealthStatus").Integer(), kSickHealth);
      return true;
    case Road::kDeleted:
      EXPECT_OK(feature(L"ApplyThreeFlagOperation").Result());
      return true;
    default:
      break;
  }
  return false;
}

TEST_P(FootedKindTest, IsNotUpToDateAndAnswersNothingWhileItsFeatureIsNotComputed) {
  const FootedKind& kind = GetParam();
  const Late annotation = kind.make(*this);
  ASSERT_OK(annotation.Result());
  // Both objects are fetched once, while the footing is whole, and used again after each undo. The
  // feature is even handed to the model state table after its deletion has been undone, so the
  // test also relies on the object staying usable across that.
  const Late feature = Feature(kind.footing);
  const Late size = Size(kind.footing);
  // Health and answer are checked together, before the first road and after every return, so that
  // a later failure to answer can be put down to the missing footing and not to an annotation that
  // never worked.
  const auto expectWell = [&](const char* when) {
    EXPECT_EQ(annotation(L"HealthStatus").Integer(), kUpToDateHealth) << when;
    EXPECT_OK(kind.answer(annotation)) << when;
  };
  expectWell("made");

  for (const Road road : {Road::kSuppressed, Road::kSick, Road::kDeleted}) {
    // Printed with failures: 0 is suppressed, 1 is sick, 2 is deleted.
    const int step = static_cast<int>(road);
    if (!TakeFooting(feature, size, road, kind.footing)) {
      continue;
    }
    const LONG health = annotation(L"HealthStatus").Integer();
    if (road == Road::kSuppressed) {
      EXPECT_EQ(health, kComatoseHealth) << step;
    } else if (road == Road::kDeleted) {
      // Suppression can be lifted and leaves the annotation comatose, whereas losing the feature
      // for good counts as sick.
      EXPECT_EQ(health, kSickHealth) << step;
    } else {
      // Either state is accepted here; what matters is that the annotation is not up to date.
      EXPECT_TRUE(health == kSickHealth || health == kComatoseHealth) << step << " " << health;
    }
    // The read must fail outright. A successful read would mean that the annotation still gives
    // out what it had from the feature before.
    EXPECT_TRUE(FAILED(kind.answer(annotation))) << step;
    // An assertion and not an expectation, since the next road needs the footing back in place.
    ASSERT_OK(Part()(L"Undo").Result());
    expectWell("after undo");
  }

  // A model state that suppresses the feature.
  const Late states = Part()(L"ModelStates");
  const Late bare = states(L"Add", L"Bare");
  ASSERT_OK(bare.Result());
  const Late table = states(L"ModelStateTable");
  ASSERT_OK(table(L"Columns")(L"Add", feature, LONG{0}).Result());
  // The second cell of the row is taken as the one that belongs to the column just added, so this
  // depends on the table having had one column before.
  ASSERT_OK(table(L"Rows")(L"Item", L"Bare")(L"Item", LONG{2}).Put(L"Value", L"Suppressed"));
  ASSERT_OK(bare(L"Activate").Result());
  EXPECT_EQ(annotation(L"HealthStatus").Integer(), kComatoseHealth);
  EXPECT_TRUE(FAILED(kind.answer(annotation)));
  // The way back is by activating the first state, not by Undo: the Bare state and its table entry
  // remain, and the annotation must recover all the same.
  ASSERT_OK(states(L"Item", LONG{1})(L"Activate").Result());
  expectWell("back in the first state");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FootedKindTest, ::testing::ValuesIn(kFootedKinds),
                         [](const ::testing::TestParamInfo<FootedKind>& info) {
                           // Copies the wide characters one by one into a narrow string, which
                           // keeps the name intact for plain ASCII only. GoogleTest also wants
                           // these names unique and free of spaces and punctuation.
                           return std::string(info.param.name,
                                              info.param.name + wcslen(info.param.name));
                         });

// An anchor lies where its intent lies on its face as the face is now: a block that grows takes
// the anchors on its top up with it.
TEST_F(FootingHealthTest, AnchorsOnATopFaceFollowItWhenTheBlockGrows) {
  // With the hole suppressed the block has no cylindrical face, so MakeDatumIdentifier, which uses
  // Wall(), cannot serve here and the identifier is made on the top instead.
  ASSERT_OK(hole_.Put(L"Suppressed", true));
  const Late identifiers = Annotations()(L"DatumIdentifiers");
  const Late identifier = identifiers(
      L"Add",
      identifiers(L"CreateDefinition", Intent(Top(), {1, 1, 2}), PlaneOn(Top()), P(3, 2.5, 2)));
  const Late annotations[] = {MakeLeaderNote(*this), MakeFrame(*this), MakeSurfaceTexture(*this),
                              identifier};
  for (const Late& annotation : annotations) {
    std::vector<double> anchor;
    ASSERT_OK(FootingAnchors(annotation, anchor));
    // Comparing the whole list also fixes its length: one anchor each, so the two free points of
    // the leader note are not among them.
    EXPECT_EQ(anchor, (std::vector<double>{1, 1, 2}));
  }
  // From here on Top() would look at z = 2, where the top no longer is. The loop below therefore
  // works with the annotations already made and asks for no face.
  ASSERT_OK(height_.Put(L"Expression", L"3 cm"));
  for (const Late& annotation : annotations) {
    std::vector<double> anchor;
    EXPECT_EQ(annotation(L"HealthStatus").Integer(), kUpToDateHealth);
    ASSERT_OK(FootingAnchors(annotation, anchor));
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(anchor.size(), 3u);
    EXPECT_NEAR(anchor[0], 1, 1e-9);
    EXPECT_NEAR(anchor[1], 1, 1e-9);
    EXPECT_NEAR(anchor[2], 3, 1e-9);
  }
  ASSERT_OK(Part()(L"Undo").Result());
  std::vector<double> anchor;
  // After the undo the leader note alone is read back, as the first entry of the array.
  ASSERT_OK(FootingAnchors(annotations[0], anchor));
  EXPECT_EQ(anchor, (std::vector<double>{1, 1, 2}));
}

// A datum and the frames that name it stand on the datum's identifiers.
TEST_F(FootingHealthTest, ADatumAndItsFrameAreUnwellWhileItsIdentifierIs) {
  const Late identifier = MakeDatumIdentifier(*this);
  ASSERT_OK(identifier.Result());
  // No datum is created explicitly: adding the identifier is what puts one in the collection.
  const Late datum = Annotations()(L"Datums")(L"Item", LONG{1});
  const Late frames = Annotations()(L"FeatureControlFrames");
  // The frame's own anchor is on the block's top, which survives the deletion of the hole. When
  // the frame turns unwell after that deletion, it can only be through the identifier it names as
  // a datum.
  const Late definition =
      frames(L"CreateDefinition", Intent(Top(), {1, 1, 2}), PlaneOn(Top()), P(3, 1, 2));
  // Stands for the second and third datums, which are left out.
  const CComVariant none(DISP_E_PARAMNOTFOUND, VT_ERROR);
  ASSERT_OK(definition(L"Rows")(L"AddWithDatums", LONG{16}, 0.1, LONG{kNoGdtSymbol},
                                LONG{kNoGdtSymbol}, identifier, LONG{kNoGdtSymbol}, none,
                                LONG{kNoGdtSymbol}, none, LONG{kNoGdtSymbol})
                .Result());
  const Late frame = frames(L"Add", definition);
  ASSERT_OK(frame.Result());
  for (const Late& node : {identifier, datum, frame}) {
    EXPECT_EQ(node(L"HealthStatus").Integer(), kUpToDateHealth);
  }

  ASSERT_OK(hole_(L"ApplyThreeFlagOperation").Result());
  // The identifier sits directly on the lost wall and must be sick; the datum and frame behind it
  // may be sick or comatose.
  EXPECT_EQ(identifier(L"HealthStatus").Integer(), kSickHealth);
  for (const Late& node : {datum, frame}) {
    const LONG health = node(L"HealthStatus").Integer();
    EXPECT_TRUE(health == kSickHealth || health == kComatoseHealth) << health;
  }
  // The anchor is refused although the face it lies on is still there, because the frame as a
  // whole is not up to date.
  EXPECT_TRUE(FAILED(FootingAnchorPoints(frame)));
  ASSERT_OK(Part()(L"Undo").Result());
  for (const Late& node : {identifier, datum, frame}) {
    EXPECT_EQ(node(L"HealthStatus").Integer(), kUpToDateHealth);
  }

  ASSERT_OK(hole_(L"HoleDiameter").Put(L"Expression", L"0 mm"));
  for (const Late& node : {identifier, datum, frame}) {
    // The exact state is left open here. With a hole that cannot be cut the block's faces are in
    // doubt as well, so the frame is hit both through its datum and through its own anchor.
    EXPECT_NE(node(L"HealthStatus").Integer(), kUpToDateHealth);
  }
  ASSERT_OK(Part()(L"Undo").Result());

  // The datum goes with its identifier's deletion only when it is deleted itself.
  ASSERT_OK(identifier(L"Delete").Result());
  // Checks that the frame is still in the collection; its health without the identifier is not
  // tested.
  EXPECT_EQ(Annotations()(L"FeatureControlFrames")(L"Count").Integer(), 1);
}

// What stands on the block's faces answers for the block's shape as it is now: while the hole
// cannot be cut, that shape is not known, and nothing on the faces is up to date, though the hole
// does not touch them. Once the hole is cut again, or undone, or gone, they measure them again.
HRESULT FootingHeight(const Late& dimension) {
  const Late value = dimension(L"ModelValue");
  // The number is compared only when there is one, so the same function serves both the checks
  // that expect success and those that expect failure. The value 2 is the height in centimetres
  // and holds as long as a test leaves Height alone.
  if (SUCCEEDED(value.Result())) {
    EXPECT_NEAR(value.Number(), 2, 1e-9);
  }
  return value.Result();
}

struct FaceReader {
  const wchar_t* name;
  Late (*make)(const FootingHealthTest&);
  // May be null, for a reader with nothing to ask beyond its health, so each use has to test it
  // first.
  HRESULT (*answer)(const Late&);
};

class FaceReaderTest : public FootingHealthTest,
                       public ::testing::WithParamInterface<FaceReader> {};

const FaceReader kFaceReaders[] = {
    {L"Linear", FootingHealthTest::MakeLinear, FootingHeight},
    {L"LeaderNote", FootingHealthTest::MakeLeaderNote, FootingAnchorPoints},
    {L"WorkPlane", FootingHealthTest::MakeTopWorkPlane,
     [](const Late& plane) { return plane(L"Plane").Result(); }},
    // A sketch keeps the plane that it was drawn on; only its health answers for the face.
    {L"Sketch", FootingHealthTest::MakeTopSketch, nullptr},
};

TEST_P(FaceReaderTest, IsNotUpToDateWhileAHoleInItsBlockCannotBeCut) {
  const FaceReader& reader = GetParam();
  const Late node = reader.make(*this);
  ASSERT_OK(node.Result());
  const auto expectWell = [&](const char* when) {
    EXPECT_EQ(node(L"HealthStatus").Integer(), kUpToDateHealth) << when;
    // A null answer passes here, and likewise in the check for failure below.
    EXPECT_TRUE(!reader.answer || SUCCEEDED(reader.answer(node))) << when;
  };
  expectWell("made");

  const Late diameter = hole_(L"HoleDiameter");
  // The first pass repairs the hole by writing 10 mm again, the second by Undo. Both leave the
  // diameter at 10 mm, so each pass starts from the same part.
  for (const bool undo : {false, true}) {
    ASSERT_OK(diameter.Put(L"Expression", L"0 mm"));
    ASSERT_EQ(hole_(L"HealthStatus").Integer(), kSickHealth);
    // Comatose exactly, not sick: the reader's own face is not lost, and the feature at fault is
    // the hole.
    EXPECT_EQ(node(L"HealthStatus").Integer(), kComatoseHealth) << undo;
    EXPECT_TRUE(!reader.answer || FAILED(reader.answer(node))) << undo;
    if (undo) {
      ASSERT_OK(Part()(L"Undo").Result());
    } else {
      ASSERT_OK(diameter.Put(L"Expression", L"10 mm"));
    }
    expectWell(undo ? "after undo" : "with the hole cut again");
  }

  // The hole is deleted while it is sick, and nothing is undone. The block without it can be
  // computed again, so the reader recovers, unlike an annotation on the hole's wall, which turns
  // sick when the hole is deleted.
  ASSERT_OK(diameter.Put(L"Expression", L"0 mm"));
  ASSERT_OK(hole_(L"ApplyThreeFlagOperation").Result());
  expectWell("with the hole deleted");
}

INSTANTIATE_TEST_SUITE_P(EveryReader, FaceReaderTest, ::testing::ValuesIn(kFaceReaders),
                         [](const ::testing::TestParamInfo<FaceReader>& info) {
                           return std::string(info.param.name,
                                              info.param.name + wcslen(info.param.name));
                         });

}  // namespace
