// Members whose answers are fixed: the code, and what each hands out or the host keeps. Each row
// makes the documents that it needs and reads one answer.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "apikit/type_lib.h"
#include "app/qstamp_builder.h"
#include "dsgmodel/features/sheetmetal/fold.h"
#include "features/feature_test.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/clearance.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/surfaces/thicken.h"
#include "idl/mass.h"
#include "platform/type_library.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// A member's code, and what it handed out: "null", "an object", "True", "False", a number, or
// what a row counts.
struct KeptAnswer {
  HRESULT code = S_OK;
  std::wstring out;

  bool operator==(const KeptAnswer&) const = default;
};

void PrintTo(const KeptAnswer& answer, std::ostream* out) {
  *out << "0x" << std::hex << static_cast<std::uint32_t>(answer.code) << std::dec << " handing out "
       << testing::PrintToString(answer.out);
}

// A member that fails hands out nothing: its out argument is emptied.
KeptAnswer KeptAnswerOf(const Late& read) {
  if (FAILED(read.Result())) {
    return {read.Result(), L"null"};
  }
  const CComVariant value = read.Value();
  if (value.vt == VT_BOOL) {
    return {read.Result(), value.boolVal != VARIANT_FALSE ? L"True" : L"False"};
  }
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) {
    return {read.Result(), value.punkVal ? L"an object" : L"null"};
  }
  if (value.vt == VT_EMPTY) {
    return {read.Result(), L"null"};
  }
  if (value.vt == VT_I4) {
    return {read.Result(), std::to_wstring(value.lVal)};
  }
  if (value.vt == VT_R8) {
    return {read.Result(), std::to_wstring(value.dblVal)};
  }
  if (value.vt == VT_BSTR) {
    return {read.Result(), L"\"" + std::wstring(value.bstrVal) + L"\""};
  }
  return {read.Result(), L"a value of type " + std::to_wstring(value.vt)};
}

KeptAnswer KeptFlag(bool flag) {
  return {S_OK, flag ? L"True" : L"False"};
}

// What a row reaches: the host and a new document of each kind that it asks for.
struct KeptReach {
  const CComPtr<CKxApplication>& host;

  Late Point2(double x, double y) const { return Late(host)(L"Point2d", x, y); }

  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // A new body extruded from a rectangle on the XY plane, or from a circle.
  static Late Block(const Late& part, const Late& corner, const Late& opposite, double height) {
    const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", corner, opposite);
    return Extrude(part, sketch, height);
  }
  // A sheet-metal face of a 10 by 5 rectangle on the XY plane.
  void Plate(const Late& part) const {
    const Late plate = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"));
    plate(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    const Late faces = part(L"PartFeatures")(L"FaceFeatures");
    EXPECT_OK(faces(L"Add",
                    faces(L"CreateFaceFeatureDefinition", plate(L"Profiles")(L"AddRegionProfile")))
                  .Result());
  }
  static Late Extrude(const Late& part, const Late& sketch, double height) {
    return part(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }
};

// A sheet-metal plate of 10 by 5 with a fold along x = 4 made from a new definition, whose second
// option is True: what `read` reads of the fold.
KeptAnswer OfAKeptFold(const KeptReach& reach,
                       const std::function<KeptAnswer(const Late& fold)>& read) {
  const TestDocument document = NewSheetMetalPart();
  const Late part(document.Script());
  const Late features = part(L"PartFeatures");
  reach.Plate(part);
  const Late line = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"))(
      L"SketchLines")(L"AddByTwoPoints", reach.Point2(4, 0), reach.Point2(4, 5));
  const Late folds = features(L"FoldFeatures");
  const Late definition = folds(L"CreateFoldDefinition", line, L"90 deg");
  EXPECT_TRUE(definition(L"SecondFoldOption").Flag());
  const Late fold = folds(L"Add", definition);
  EXPECT_OK(fold.Result());
  return read(fold);
}

// A stretch of an edge of a block, in a collection made by a chamfer's definition: what `read`
// reads of it.
KeptAnswer OfAStretchInMemory(const KeptReach& reach,
                              const std::function<KeptAnswer(const Late& stretch)>& read) {
  const TestDocument document = NewPart();
  const Late part(document.Script());
  const Late block = KeptReach::Block(part, reach.Point2(0, 0), reach.Point2(4, 4), 2);
  const Late edge = block(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1);
  const Late edges = Late(reach.host)(L"NewEdgeCollection");
  EXPECT_OK(edges(L"Add", edge).Result());
  const Late chamfer = part(L"PartFeatures")(L"ChamferFeatures")(L"AddDistanceChamfer", edges,
                                                                 L"2 mm", false, false, false);
  EXPECT_OK(chamfer.Result());
  const Late stretches = chamfer(L"Definition")(L"CreatePartialChamferEdges");
  const Late stretch = stretches(L"Add", edge, 0.5, 0.5);
  EXPECT_OK(stretch.Result());
  return read(stretch);
}

// A block of 4 x 4 x 2 and a cylinder of 1 cm across and 2 high at (10, 0); on a sketch in the
// block's top plane, a through hole of 10 mm at (1, 1) with a countersink beyond this modeler,
// then `add` at (3, 1) by the placement of a new point there.
KeptAnswer AfterAHoleBeyondTheModeler(
    const KeptReach& reach,
    const std::function<KeptAnswer(const Late& holes, const Late& part, const Late& placement)>&
        add) {
  const TestDocument document = NewPart();
  const Late part(document.Script());
  EXPECT_OK(KeptReach::Block(part, reach.Point2(0, 0), reach.Point2(4, 4), 2).Result());
  const Late round = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
  round(L"SketchCircles")(L"AddByCenterRadius", reach.Point2(10, 0), 0.5);
  EXPECT_OK(KeptReach::Extrude(part, round, 2).Result());
  const Late planes = part(L"WorkPlanes");
  const Late top =
      part(L"Sketches")(L"Add", planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 2.0));
  const Late holes = part(L"PartFeatures")(L"HoleFeatures");
  const auto placement = [&](double x, double y) {
    return holes(L"CreateSketchPlacement",
                 reach.Collection({top(L"SketchPoints")(L"Add", reach.Point2(x, y))}));
  };
  const Late first =
      holes(L"AddThroughAllHole1", placement(1, 1), L"10 mm", LONG{kDefaultExtentDirection});
  EXPECT_OK(first.Result());
  EXPECT_OK(first(L"SetCountersink", L"2 cm", L"90 deg").Result());
  const Late volume = part(L"MassProperties")(L"Volume");
  EXPECT_HR(volume.Result(), E_FAIL);
  EXPECT_NE(volume.Description().find(L"beyond this modeler"), std::wstring::npos)
      << volume.Description();
  return add(holes, part, placement(3, 1));
}

// The hole is made on the block that its centre lies on, and the measure names the hole whose
// shape it cannot compute.
KeptAnswer TheHoleAfterIt(const Late& holes, const Late& part, const Late& placement) {
  const Late hole =
      holes(L"AddThroughAllHole1", placement, L"10 mm", LONG{kDefaultExtentDirection});
  if (SUCCEEDED(hole.Result())) {
    const Late block = part(L"PartFeatures")(L"ExtrudeFeatures")(L"Item", 1);
    const RDxBodies acted = NodeOf<RDxFeature>(hole.Object())->GetAffectedBodies();
    EXPECT_THAT(acted, testing::ElementsAre(NodeOf<RDxFeature>(block.Object())->GetStartedBody()));
    EXPECT_EQ(hole(L"HealthStatus").Integer(), kUpToDateHealth);
    const Late volume = part(L"MassProperties")(L"Volume");
    EXPECT_HR(volume.Result(), E_FAIL);
    EXPECT_NE(volume.Description().find(L"the shape that " + holes(L"Item", 1)(L"Name").Text() +
                                        L" leaves is beyond this modeler"),
              std::wstring::npos)
        << volume.Description();
  }
  return KeptAnswerOf(hole);
}

// Three calls of `GetTypeInfo` on one object: each hands out the library's description, with a
// reference of the caller's own where the library counts them (the build with type library files).
KeptAnswer ThreeTypeInfosHanded(const KeptReach&) {
  const TestDocument document = NewPart();
  const Late mass = Late(document.Script())(L"MassProperties");
  CComPtr<ITypeInfo> described;
  EXPECT_TRUE(KxTypeLib::GetTypeInfo(KxTypeLib::kLibraryId, IidOf<MassProperties>(), &described,
                                     KxTypeLib::kMajorVersion, KxTypeLib::kMinorVersion));
  const auto countOf = [&] {
    described->AddRef();
    return described->Release();
  };
  const ULONG before = countOf();
  CComPtr<ITypeInfo> handed[3];
  for (CComPtr<ITypeInfo>& each : handed) {
    const HRESULT result = mass.Object()->GetTypeInfo(0, LOCALE_USER_DEFAULT, &each);
    if (FAILED(result) || each != described) {
      return {result, each ? L"another description" : L"null"};
    }
  }
  if (kHasTypeLibraryFiles && countOf() != before + 3) {
    return {S_OK, L"references shared"};
  }
  return {S_OK, L"the library's description, each time"};
}

// Thread information from the thread table that no thread uses yet: what `read` reads of it.
KeptAnswer OfUnusedThreadInformation(const KeptReach&,
                                     const std::function<KeptAnswer(const Late& info)>& read) {
  const TestDocument document = NewPart();
  const Late threads = Late(document.Script())(L"PartFeatures")(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, true, L"M", L"M10x1.5", L"6H");
  EXPECT_OK(info.Result());
  return read(info);
}

// Clearance information from the hole features' table of fasteners, with the fit `fit`: what
// `read` reads of it.
KeptAnswer OfClearanceInformation(const KeptReach&, LONG fit,
                                  const std::function<KeptAnswer(const Late& info)>& read) {
  const TestDocument document = NewPart();
  const Late holes = Late(document.Script())(L"PartFeatures")(L"HoleFeatures");
  const Late info =
      holes(L"CreateClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", LONG{fit});
  if (FAILED(info.Result())) {
    return KeptAnswerOf(info);
  }
  return read(info);
}

// A fit that is none of the host's fits.
constexpr LONG kNoFit = 0x502D6A4;

// A face offset's definition of the top of a block, at the distance `distance`.
KeptAnswer AFaceOffsetDefinitionAt(const KeptReach& reach, const wchar_t* distance) {
  const TestDocument document = NewPart();
  const Late part(document.Script());
  const Late block = KeptReach::Block(part, reach.Point2(0, 0), reach.Point2(4, 4), 2);
  const Late faces = Late(reach.host)(L"NewFaceCollection");
  EXPECT_OK(faces(L"Add", block(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 1)).Result());
  return KeptAnswerOf(part(L"PartFeatures")(L"FaceOffsetFeatures")(
      L"CreateDefinition", faces, distance, false, true, true, 0.1,
      LONG{kOffsetApproximationType2}));
}

// A tap made from explicit values with the diameter reference `reference`, running the full
// length or to `depth`.
KeptAnswer ATapOf(LONG reference, bool fullLength, const CComVariant& depth) {
  const TestDocument document = NewPart();
  const CComVariant none;
  return KeptAnswerOf(Late(document.Script())(L"PartFeatures")(L"HoleFeatures")(
      L"CreateStandardThreadInfo", true, true, true, L"10", L"1.5", L"6H", reference, fullLength,
      L"", depth, none, none, none, none, none, none, none));
}

// A block of 4 x 3 x 2 from the origin: what Add answers of a linear dimension of the type `type`
// from its bottom to its top, on the plane of its side at x = 4.
KeptAnswer ALinearDimensionOfType(const KeptReach&, LONG type) {
  const TestDocument document = NewPart();
  const Late part(document.Script());
  const RDxBody* block = AddBlock(document, 4, 3, 2);
  const auto face = [&](const ZmGePoint3d& point, const ZmGeVector3d& normal) {
    for (const MIxFACE& each : PartsOf<MIxFACE>(block)) {
      const ZmGePlane* plane = each.Plane();
      if (plane && plane->contains(point) && plane->normal().isParallelTo(normal)) {
        return Late(ObjectOf<IDispatch>(document, each));
      }
    }
    return Late(static_cast<IDispatch*>(nullptr));
  };
  const auto intent = [&](const Late& of) { return part(L"CreateGeometryIntent", of); };
  const Late annotations = part(L"ModelAnnotations");
  const Late linear = annotations(L"ModelDimensions")(L"LinearModelDimensions");
  const Late definition = linear(
      L"CreateDefinition", intent(face({0, 0, 0}, {0, 0, 1})), intent(face({0, 0, 2}, {0, 0, 1})),
      annotations(L"CreateAnnotationPlaneDefinition", face({4, 0, 0}, {1, 0, 0})),
      Late(Transient<Point>(ZmGePoint3d(4, 1, 1))), type);
  EXPECT_OK(definition.Result());
  return KeptAnswerOf(linear(L"Add", definition));
}

// A part with a model state "Long": what its first cell's put of `name` answers, and the name
// that the state then has.
KeptAnswer TheStateLongNamed(const KeptReach&, const wchar_t* name) {
  const TestDocument document = NewPart();
  const Late states = Late(document.Script())(L"ModelStates");
  const Late state = states(L"Add", L"Long");
  EXPECT_OK(state.Result());
  const HRESULT put =
      states(L"ModelStateTable")(L"Rows")(L"Item", L"Long")(L"Item", LONG{1}).Put(L"Value", name);
  return {put, state(L"Name").Text()};
}

// A qStamp definition of a file, placed once by `placing` ("qStampFeatures" or
// "qStampComponents"): what placing it again by the qStamps answers.
KeptAnswer AqStampDefinitionPlacedAgain(const KeptReach&, const wchar_t* placing) {
  KxSeedqStampTemplate(L"kept-boss.qst", L"Boss");
  const TestDocument document = NewPart();
  const Late part(document.Script());
  const Late stamps = part(L"PartFeatures")(L"qStampFeatures");
  const Late definition = stamps(L"CreateqStampDefinition", L"kept-boss.qst");
  const Late first = std::wstring_view(placing) == L"qStampFeatures"
                         ? stamps
                         : part(L"ReferenceComponents")(L"qStampComponents");
  EXPECT_OK(first(L"Add", definition).Result());
  return KeptAnswerOf(stamps(L"Add", definition));
}

// A part that derives a block of another by a transform definition whose matrix is the identity
// and whose mirror flag is set: what Add answers.
KeptAnswer ADerivedPartMirroredByItsFlagAlone(const KeptReach&) {
  const TestDocument source = NewPart();
  EXPECT_OK(source->put_FullFileName(CComBSTR(L"kept-source")));
  EXPECT_OK(Late(source.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  const TestDocument document = NewPart();
  const Late components = Late(document.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  const Late definition = components(L"CreateTransformDef", L"kept-source");
  EXPECT_OK(definition(L"SetTransformMatrix", Transient<Matrix>(ZmGeMatrix3d()), true).Result());
  return KeptAnswerOf(components(L"Add", definition));
}

// A block, and on the XY plane a work plane: what `read` answers of a circular pattern's
// definition in memory of the block about the Z axis.
KeptAnswer OfACircularPatternDefinition(
    const KeptReach& reach,
    const std::function<KeptAnswer(const Late& definition, const Late& part)>& read) {
  const TestDocument document = NewPart();
  const Late part(document.Script());
  const Late block = KeptReach::Block(part, reach.Point2(0, 0), reach.Point2(4, 4), 2);
  const Late definition = part(L"PartFeatures")(L"CircularPatternFeatures")(
      L"CreateDefinition", reach.Collection({block}), part(L"WorkAxes")(L"Item", 3), true, LONG{4},
      L"360 deg", true);
  EXPECT_OK(definition.Result());
  return read(definition, part);
}

// What a pattern's definition in memory answers of a put of `text` to its `member`, made after a
// put of `first` when one is given, and what the member then reads.
KeptAnswer OfAPatternValuePut(const Late& definition, const wchar_t* member, const wchar_t* text,
                              const wchar_t* first = nullptr) {
  if (first) {
    EXPECT_OK(definition.Put(member, first));
  }
  const HRESULT put = definition.Put(member, text);
  return {put, KeptAnswerOf(definition(member)).out};
}

// A block: the same of a rectangular pattern's definition in memory of it along the X axis, three
// at 2 cm.
std::function<KeptAnswer(const KeptReach&)> OfARectangularPatternValuePut(
    const wchar_t* member, const wchar_t* text, const wchar_t* first = nullptr) {
  return [=](const KeptReach& reach) {
    const TestDocument document = NewPart();
    const Late part(document.Script());
    const Late block = KeptReach::Block(part, reach.Point2(0, 0), reach.Point2(4, 4), 2);
    const Late definition = part(L"PartFeatures")(L"RectangularPatternFeatures")(
        L"CreateDefinition", reach.Collection({block}), part(L"WorkAxes")(L"Item", 1), true,
        LONG{3}, L"2 cm", LONG{kDefaultRectangularPatternSpacing});
    EXPECT_OK(definition.Result());
    return OfAPatternValuePut(definition, member, text, first);
  };
}

// A collection of one work plane given as occurrences.
KeptAnswer GivenAPlaneAsOccurrences(const KeptReach& reach, const Late& part,
                                    const std::function<HRESULT(const Late& planes)>& give) {
  return {give(reach.Collection({part(L"WorkPlanes")(L"Item", 1)})), L"null"};
}

// A sheet-metal part with a face of 10 by 5 on the XY plane and a path of two lines on the XZ
// plane: what a contour flange's definition in memory reads of its BendRadius once given a
// parameter of the part.
KeptAnswer AContourFlangeBentByAParameter(const KeptReach& reach) {
  const TestDocument document = NewSheetMetalPart();
  const Late part(document.Script());
  const Late features = part(L"PartFeatures");
  reach.Plate(part);
  const Late lines =
      part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XZ Plane"))(L"SketchLines");
  const Late rise = lines(L"AddByTwoPoints", reach.Point2(10, 0), reach.Point2(10, 2));
  lines(L"AddByTwoPoints", reach.Point2(10, 2), reach.Point2(12, 2));
  const Late definition = features(L"ContourFlangeFeatures")(
      L"CreateContourFlangeDefinition", features(L"CreatePath", rise), CComVariant::Missing());
  const Late bend =
      part(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Bend", L"4 mm", L"mm");
  const HRESULT put = definition.Put(L"BendRadius", bend);
  return {put, KeptAnswerOf(definition(L"BendRadius")).out};
}

// A tap whose seven values are all the text `text`: what its TapDrillDiameter reads.
KeptAnswer ATapDrillOfTheText(const KeptReach&, const wchar_t* text) {
  const TestDocument document = NewPart();
  const CComVariant value(text);
  const Late tap = Late(document.Script())(L"PartFeatures")(L"HoleFeatures")(
      L"CreateStandardThreadInfo", true, true, true, L"10", L"1.5", L"6H",
      LONG{kThreadMinorDiameter}, true, L"", CComVariant(), value, value, value, value, value,
      value, value);
  EXPECT_OK(tap.Result());
  return KeptAnswerOf(tap(L"TapDrillDiameter"));
}

struct KeptRow {
  const char* what;
  std::function<KeptAnswer(const KeptReach&)> ask;
  KeptAnswer expected;
};

class KeptAnswersTest : public HostTest {};

TEST_F(KeptAnswersTest, EachMemberAnswersWithItsOwnCodeAndResult) {
  const KeptRow rows[] = {
      {"a fold made from a definition whose second option is True keeps the option True",
       [](const KeptReach& reach) {
         return OfAKeptFold(reach, [](const Late& fold) {
           return KeptFlag(*NodeOf<RDxFeature>(fold.Object())->GetValue(MBxFold::kSecondOption));
         });
       },
       KeptFlag(true)},
      {"the made fold's definition reads the negation of the option that the fold keeps",
       [](const KeptReach& reach) {
         return OfAKeptFold(reach, [](const Late& fold) {
           return KeptAnswerOf(fold(L"Definition")(L"SecondFoldOption"));
         });
       },
       KeptFlag(false)},
      {"a stretch in memory of a chamfer's edges names no parent while it has an owner",
       [](const KeptReach& reach) {
         return OfAStretchInMemory(
             reach, [](const Late& stretch) { return KeptAnswerOf(stretch(L"Parent")); });
       },
       {S_OK, L"null"}},
      {"a stretch in memory taken out of its collection has no parent to name",
       [](const KeptReach& reach) {
         return OfAStretchInMemory(reach, [](const Late& stretch) {
           EXPECT_OK(stretch(L"Delete").Result());
           return KeptAnswerOf(stretch(L"Parent"));
         });
       },
       {E_FAIL, L"null"}},
      {"a hole after a hole whose shape is beyond this modeler is made",
       [](const KeptReach& reach) { return AfterAHoleBeyondTheModeler(reach, TheHoleAfterIt); },
       {S_OK, L"an object"}},
      {"that hole takes a counterbore",
       [](const KeptReach& reach) {
         return AfterAHoleBeyondTheModeler(
             reach, [](const Late& holes, const Late&, const Late& placement) {
               const Late hole =
                   holes(L"AddThroughAllHole1", placement, L"10 mm", LONG{kDefaultExtentDirection});
               EXPECT_OK(hole(L"SetCounterbore", L"16 mm", 0.5).Result());
               return KeptAnswerOf(hole(L"HoleType"));
             });
       },
       {S_OK, std::to_wstring(kCounterboreHole)}},
      {"thread information that no thread uses has no length to run",
       [](const KeptReach& reach) {
         return OfUnusedThreadInformation(
             reach, [](const Late& info) { return KeptAnswerOf(info(L"FullLength")); });
       },
       {E_FAIL, L"null"}},
      {"thread information that no thread uses takes no value",
       [](const KeptReach& reach) {
         return OfUnusedThreadInformation(reach, [](const Late& info) {
           return KeptAnswer{info.Put(L"Internal", false), L"null"};
         });
       },
       {E_FAIL, L"null"}},
      {"clearance information is made with a fit that is none of the host's, and keeps it",
       [](const KeptReach& reach) {
         return OfClearanceInformation(
             reach, kNoFit, [](const Late& info) { return KeptAnswerOf(info(L"FitType")); });
       },
       {S_OK, std::to_wstring(kNoFit)}},
      {"clearance information in memory takes a fit that is none of the host's",
       [](const KeptReach& reach) {
         return OfClearanceInformation(reach, kNormalFitType, [](const Late& info) {
           EXPECT_OK(info.Put(L"FitType", kNoFit));
           EXPECT_OK(
               info(L"SetClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", kNoFit).Result());
           return KeptAnswerOf(info(L"FitType"));
         });
       },
       {S_OK, std::to_wstring(kNoFit)}},
      {"a tap is made with a diameter reference of no code, which sets none",
       [](const KeptReach&) { return ATapOf(LONG{0x5509}, true, CComVariant()); },
       {S_OK, L"an object"}},
      {"a tap is made with a depth of every digit that it is given",
       [](const KeptReach&) {
         return ATapOf(LONG{kThreadMinorDiameter}, false, CComVariant(1e300));
       },
       {S_OK, L"an object"}},
      {"a face offset's definition keeps a distance of an empty text",
       [](const KeptReach& reach) { return AFaceOffsetDefinitionAt(reach, L""); },
       {S_OK, L"an object"}},
      {"a linear dimension of a type without mapping is made",
       [](const KeptReach& reach) { return ALinearDimensionOfType(reach, LONG{0xEB09}); },
       {S_OK, L"an object"}},
      {"a linear dimension of the arc length's type is refused",
       [](const KeptReach& reach) { return ALinearDimensionOfType(reach, LONG{0xEB04}); },
       {E_INVALIDARG, L"null"}},
      {"a state's first cell given its name in other letters writes nothing",
       [](const KeptReach& reach) { return TheStateLongNamed(reach, L"LONG"); },
       {S_OK, L"Long"}},
      {"a qStamp definition placed by the qStamps keeps its handle and places again",
       [](const KeptReach& reach) {
         return AqStampDefinitionPlacedAgain(reach, L"qStampFeatures");
       },
       {S_OK, L"an object"}},
      {"a qStamp definition placed as a component has given its handle back",
       [](const KeptReach& reach) {
         return AqStampDefinitionPlacedAgain(reach, L"qStampComponents");
       },
       {E_FAIL, L"null"}},
      {"a derived part of a mirror flag over a matrix that does not mirror is made",
       ADerivedPartMirroredByItsFlagAlone,
       {S_OK, L"an object"}},
      {"an extrusion's definition given a work plane as its occurrences answers as its query did",
       [](const KeptReach& reach) {
         const TestDocument document = NewPart();
         const Late part(document.Script());
         const Late sketch = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", 3));
         sketch(L"SketchLines")(L"AddAsTwoPointRectangle", reach.Point2(0, 0), reach.Point2(2, 2));
         const Late definition = part(L"PartFeatures")(L"ExtrudeFeatures")(
             L"CreateDefinition", sketch(L"Profiles")(L"AddRegionProfile"),
             LONG{kNewBodyOperation});
         return GivenAPlaneAsOccurrences(reach, part, [&](const Late& planes) {
           return definition(L"SetOccurrences", planes).Result();
         });
       },
       {E_NOINTERFACE, L"null"}},
      {"a pattern's definition given a work plane as its occurrences refuses it as an argument",
       [](const KeptReach& reach) {
         return OfACircularPatternDefinition(reach, [&](const Late& definition, const Late& part) {
           return GivenAPlaneAsOccurrences(reach, part, [&](const Late& planes) {
             return definition.Put(L"AffectedOccurrences", planes);
           });
         });
       },
       {E_INVALIDARG, L"null"}},
      {"a pattern's definition stores an angle of the wrong measure, and refuses it",
       [](const KeptReach& reach) {
         return OfACircularPatternDefinition(reach, [](const Late& definition, const Late&) {
           const HRESULT put = definition.Put(L"Angle", L"3 mm");
           return KeptAnswer{put, KeptAnswerOf(definition(L"Angle")).out};
         });
       },
       {E_INVALIDARG, L"\"3 mm\""}},
      {"a pattern's definition stores an empty angle, and reads the number that it holds",
       [](const KeptReach& reach) {
         return OfACircularPatternDefinition(reach, [](const Late& definition, const Late&) {
           return OfAPatternValuePut(definition, L"Angle", L"");
         });
       },
       {E_INVALIDARG, std::to_wstring(360.0)}},
      {"a pattern's definition stores an empty count after a text, which left the count 0",
       [](const KeptReach& reach) {
         return OfACircularPatternDefinition(reach, [](const Late& definition, const Late&) {
           return OfAPatternValuePut(definition, L"OccurrenceCount", L"", L"5");
         });
       },
       {E_INVALIDARG, L"0"}},
      {"a rectangular pattern's definition stores an empty first count after a text",
       OfARectangularPatternValuePut(L"DirectionOneCount", L"", L"5"),
       {E_INVALIDARG, L"0"}},
      {"a rectangular pattern's definition stores an empty first spacing",
       OfARectangularPatternValuePut(L"DirectionOneSpacing", L""),
       {E_INVALIDARG, std::to_wstring(1.0)}},
      {"a rectangular pattern's definition stores an empty second count",
       OfARectangularPatternValuePut(L"DirectionTwoCount", L""),
       {E_INVALIDARG, L"2"}},
      {"a rectangular pattern's definition stores an empty second spacing",
       OfARectangularPatternValuePut(L"DirectionTwoSpacing", L""),
       {E_INVALIDARG, std::to_wstring(1.0)}},
      {"a rectangular pattern's definition stores a second count of the wrong measure",
       OfARectangularPatternValuePut(L"DirectionTwoCount", L"4 mm"),
       {E_INVALIDARG, L"\"4 mm\""}},
      {"a contour flange's definition in memory keeps the name of a parameter given it",
       AContourFlangeBentByAParameter,
       {S_OK, L"\"Bend\""}},
      {"a tap's value reads the text M10 as 0.1",
       [](const KeptReach& reach) { return ATapDrillOfTheText(reach, L"M10"); },
       {S_OK, std::to_wstring(0.1)}},
      {"a tap's depth given an object fails as its conversion to a number fails",
       [](const KeptReach&) {
         const TestDocument document = NewPart();
         const Late plane = Late(document.Script())(L"WorkPlanes")(L"Item", 1);
         return ATapOf(LONG{kThreadMinorDiameter}, false, CComVariant(plane.Object()));
       },
       {DISP_E_TYPEMISMATCH, L"null"}},
      {"three calls of GetTypeInfo hand out three references of their own",
       ThreeTypeInfosHanded,
       {S_OK, L"the library's description, each time"}},
  };
  const KeptReach reach{host_};
  for (const KeptRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.ask(reach), row.expected);
  }
}

}  // namespace
