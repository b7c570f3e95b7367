// Members whose answers are fixed: the code, and what each hands out or the host keeps. Each row
// makes the documents that it needs and reads one answer.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "apikit/type_lib.h"
#include "dsgmodel/features/sheetmetal/fold.h"
#include "features/feature_test.h"
#include "idl/features/placed/clearance.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/surfaces/thicken.h"
#include "idl/mass.h"
#include "platform/type_library.h"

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
  const Late plate = part(L"Sketches")(L"Add", part(L"WorkPlanes")(L"Item", L"XY Plane"));
  plate(L"SketchLines")(L"AddAsTwoPointRectangle", reach.Point2(0, 0), reach.Point2(10, 5));
  const Late faces = features(L"FaceFeatures");
  EXPECT_OK(
      faces(L"Add", faces(L"CreateFaceFeatureDefinition", plate(L"Profiles")(L"AddRegionProfile")))
          .Result());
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
