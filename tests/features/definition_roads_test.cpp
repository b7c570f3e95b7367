// Every property that a kind's definition can be given, walked by both roads: the client's
// definition in memory and the made feature's own. The properties come from the interface
// descriptions, so that none is forgotten. Each is given the values that a careless client gives:
// 0, a negative, 1e308, "", Empty, an unknown code, an object of the wrong kind and one of another
// document. Where the made feature's definition refuses a value that the client's takes, the
// feature that Add would make of it is refused or sick; where the made one takes a value that the
// client's refuses, the feature is sick. A cell that differs otherwise stands in the table of the
// kinds' own differences.

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apikit/description.h"
#include "features/feature_test.h"
#include "features/sheetmetal/corner_fixture.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/shell.h"
#include "idl/features/sketched/rib.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/swept/loft.h"

namespace {

// A kind of feature: how a client's definition is made, and how Add makes a feature of one.
struct RoadKind {
  const wchar_t* interfaceName;
  std::function<Late()> create;
  std::function<Late(const Late& definition)> add;
};

// A value as a careless client gives it, and its name in a cell.
struct GivenValue {
  const char* name;
  CComVariant value;
};

const KxInterfaceDescription* DescribedInterface(const wchar_t* name) {
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    if (std::wstring_view(described.name) == name) {
      return &described;
    }
  }
  return nullptr;
}

std::string NarrowName(std::wstring_view text) {
  return {text.begin(), text.end()};
}

// The values of a property of the type, by which both roads are walked; `wrongKind` is an object
// that no definition property takes, `foreign` one of another document.
std::vector<GivenValue> ValuesFor(const KxParameterDescription& parameter,
                                  const CComVariant& wrongKind, const CComVariant& foreign) {
  switch (parameter.type) {
    case VT_VARIANT:
      return {{"0", CComVariant(0.0)},
              {"-1", CComVariant(-1.0)},
              {"1e308", CComVariant(1e308)},
              {"\"\"", CComVariant(L"")},
              {"Empty", CComVariant()},
              {"12345", CComVariant(LONG{12345})},
              {"an object of the wrong kind", wrongKind},
              {"an object of another document", foreign}};
    case VT_I4:
      return {{"0", CComVariant(LONG{0})},
              {"-1", CComVariant(LONG{-1})},
              {"12345", CComVariant(LONG{12345})}};
    case VT_R8:
      return {{"0", CComVariant(0.0)}, {"-1", CComVariant(-1.0)}, {"1e308", CComVariant(1e308)}};
    case VT_BSTR:
      return {{"\"\"", CComVariant(L"")}};
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return {{"an object of the wrong kind", wrongKind},
              {"an object of another document", foreign}};
    default:
      return {};
  }
}

// What walking the kinds found: the cells walked, and each that breaks the rule and is none of
// the kinds' own differences.
struct RoadsWalked {
  std::size_t cells = 0;
  std::vector<std::string> faults;
};

// Each property that a kind's definition can be given, by each value, into a fresh definition of
// each road. Where the made feature's definition refuses what the client's takes (E_NOTIMPL is a
// put that the made one does not offer), the feature that Add makes of it must be refused or
// sick; where the made one takes what the client's refuses, the made feature must be sick.
// Each cell's features are undone, in the document that `features` lists.
RoadsWalked WalkBothRoads(const std::vector<RoadKind>& kinds, const Late& document,
                          const Late& features, const CComVariant& wrongKind,
                          const CComVariant& foreign, const std::set<std::string>& ownDifferences) {
  RoadsWalked walked;
  const LONG before = features(L"Count").Integer();
  const auto undoCell = [&] {
    while (features(L"Count").Integer() > before && SUCCEEDED(document(L"Undo").Result())) {
    }
  };
  const auto sound = [](const Late& feature) {
    return feature(L"HealthStatus").Integer() == kUpToDateHealth;
  };
  for (const RoadKind& kind : kinds) {
    const KxInterfaceDescription* described = DescribedInterface(kind.interfaceName);
    EXPECT_TRUE(described) << NarrowName(kind.interfaceName);
    if (!described) {
      continue;
    }
    for (const KxMemberDescription& member : described->members) {
      if (!member.IsWrite() || member.Arguments().count != 1) {
        continue;
      }
      for (const GivenValue& given : ValuesFor(member.Arguments()[0], wrongKind, foreign)) {
        ++walked.cells;
        const std::string cell =
            NarrowName(kind.interfaceName) + "." + NarrowName(member.name) + " = " + given.name;
        const Late own = kind.create();
        const Late made = kind.add(kind.create());
        EXPECT_OK(own.Result()) << cell;
        EXPECT_OK(made.Result()) << cell;
        const HRESULT ownPut = own.Put(member.name, given.value);
        const HRESULT madePut = made(L"Definition").Put(member.name, given.value);
        std::string fault;
        if (SUCCEEDED(ownPut) && FAILED(madePut) && madePut != E_NOTIMPL) {
          const Late added = kind.add(own);
          if (SUCCEEDED(added.Result())) {
            fault =
                sound(added) ? "Add makes a sound feature of what the made definition refuses" : "";
          }
        } else if (FAILED(ownPut) && SUCCEEDED(madePut) && sound(made)) {
          fault = "the made definition keeps a sound feature of what the client's refuses";
        }
        undoCell();
        if (!fault.empty() && !ownDifferences.contains(cell)) {
          std::ostringstream line;
          line << cell << ": " << fault << " (client 0x" << std::hex << ownPut << ", made 0x"
               << madePut << ")";
          walked.faults.push_back(line.str());
        }
      }
    }
  }
  return walked;
}

// A part with a block, a profile on its base and a circle on its top, from which the kinds are
// made, and a second part, whose work plane is the object of another document.
class DefinitionRoadsTest : public SketchedFeatureTest {
 protected:
  Late Faces(const Late& face) const {
    const Late faces = Late(host_.p)(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", face).Result());
    return faces;
  }
  Late Block() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p); }
  Late TopFace() const { return Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2); }
  Late Added(const wchar_t* collection, const wchar_t* member, const Late& definition) const {
    return features_(collection)(member, definition);
  }

  const TestDocument other_ = NewPart();
  const Late pin_ = Extrusions()(L"AddByDistance", circleProfile_, L"1 cm",
                                 LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
};

TEST_F(DefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"LoftDefinition",
       [&] {
         return features_(L"LoftFeatures")(L"CreateLoftDefinition",
                                           Collection({profile_, circleProfile_}),
                                           LONG{kNewBodyOperation});
       },
       [&](const Late& definition) {
         return Added(L"LoftFeatures", L"AddByDefinition", definition);
       }},
      {L"RectangularPatternFeatureDefinition",
       [&] {
         return features_(L"RectangularPatternFeatures")(
             L"CreateDefinition", Collection({pin_}), Part()(L"WorkAxes")(L"Item", 1), VARIANT_TRUE,
             LONG{2}, L"5 mm", LONG{kDefaultRectangularPatternSpacing});
       },
       [&](const Late& definition) {
         return Added(L"RectangularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"CircularPatternFeatureDefinition",
       [&] {
         return features_(L"CircularPatternFeatures")(L"CreateDefinition", Collection({pin_}),
                                                      Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                                                      LONG{3}, L"90 deg", VARIANT_TRUE);
       },
       [&](const Late& definition) {
         return Added(L"CircularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"MirrorFeatureDefinition",
       [&] {
         return features_(L"MirrorFeatures")(L"CreateDefinition", Collection({pin_}),
                                             Part()(L"WorkPlanes")(L"Item", 1),
                                             LONG{kIdenticalPatternCreation});
       },
       [&](const Late& definition) {
         return Added(L"MirrorFeatures", L"AddByDefinition", definition);
       }},
      {L"ShellDefinition",
       [&] {
         return features_(L"ShellFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                            LONG{kInsideShellDirection});
       },
       [&](const Late& definition) { return Added(L"ShellFeatures", L"Add", definition); }},
      {L"RibDefinition",
       [&] {
         const Late definition = features_(L"RibFeatures")(
             L"CreateRibDefinition", Collection({line_}), false, true, L"2 mm");
         EXPECT_OK(definition.Put(L"Body", Block()));
         EXPECT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
         return definition;
       },
       [&](const Late& definition) { return Added(L"RibFeatures", L"Add", definition); }},
      {L"ExtrudeDefinition",
       [&] {
         const Late definition =
             Extrusions()(L"CreateDefinition", circleProfile_, LONG{kNewBodyOperation});
         EXPECT_OK(definition(L"UseDistance", 1.0, LONG{kDefaultExtentDirection}).Result());
         return definition;
       },
       [&](const Late& definition) { return Extrusions()(L"Add", definition); }},
      {L"FaceOffsetDefinition",
       [&] {
         return features_(L"FaceOffsetFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                                 false, true, true, 0.1,
                                                 LONG{kOffsetApproximationType2});
       },
       [&](const Late& definition) {
         return features_(L"FaceOffsetFeatures")(L"Add", 0, definition);
       }},
  };
  const std::set<std::string> ownDifferences = {
      // A free end takes no weight: the made loft's definition refuses one, while the client's
      // holds it, and Add leaves it out of the free end that it makes.
      "LoftDefinition.StartWeight = 0",
      "LoftDefinition.StartWeight = Empty",
      "LoftDefinition.StartWeight = 12345",
      "LoftDefinition.EndWeight = 0",
      "LoftDefinition.EndWeight = Empty",
      "LoftDefinition.EndWeight = 12345",
      // Add of a circular pattern or a mirror does not look at the operation, which the client's
      // definition holds unchecked and the made one refuses but for a join or a new body.
      "CircularPatternFeatureDefinition.Operation = 0",
      "CircularPatternFeatureDefinition.Operation = -1",
      "CircularPatternFeatureDefinition.Operation = 12345",
      "MirrorFeatureDefinition.Operation = 0",
      "MirrorFeatureDefinition.Operation = -1",
      "MirrorFeatureDefinition.Operation = 12345",
  };
  const RoadsWalked walked = WalkBothRoads(
      kinds, Part(), features_, CComVariant(Part()(L"WorkPlanes")(L"Item", 1).Object()),
      CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object()), ownDifferences);
  EXPECT_GT(walked.cells, 150u);
  EXPECT_THAT(walked.faults, testing::IsEmpty());
}

// The plate of a sheet-metal part, whose edges and a line across it the kinds are made of.
class SheetDefinitionRoadsTest : public SheetFaceTest {
 protected:
  Late Added(const wchar_t* collection, const Late& definition) const {
    return features_(collection)(L"Add", definition);
  }

  const TestDocument other_ = NewPart();
  const Late fold_ = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"))(
      L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 5));
};

TEST_F(SheetDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"FlangeDefinition",
       [&] {
         return features_(L"FlangeFeatures")(L"CreateFlangeDefinition",
                                             Edges({TopEdgeAt(10, 0, 10, 5)}), L"90 deg", L"1 cm");
       },
       [&](const Late& definition) { return Added(L"FlangeFeatures", definition); }},
      {L"HemDefinition",
       [&] {
         return features_(L"HemFeatures")(L"CreateHemDefinition", Edges({TopEdgeAt(0, 0, 0, 5)}));
       },
       [&](const Late& definition) { return Added(L"HemFeatures", definition); }},
      {L"FoldDefinition",
       [&] { return features_(L"FoldFeatures")(L"CreateFoldDefinition", fold_, L"90 deg"); },
       [&](const Late& definition) { return Added(L"FoldFeatures", definition); }},
  };
  const RoadsWalked walked =
      WalkBothRoads(kinds, part_, features_, CComVariant(part_(L"WorkPlanes")(L"Item", 1).Object()),
                    CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object()), {});
  EXPECT_GT(walked.cells, 30u);
  EXPECT_THAT(walked.faults, testing::IsEmpty());
}

// A corner seam of the two edges through the sheet at its front corners.
class CornerDefinitionRoadsTest : public SheetCornerTest {
 protected:
  const TestDocument other_ = NewPart();
};

TEST_F(CornerDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const Late corners = features_(L"CornerFeatures");
  const std::vector<RoadKind> kinds = {
      {L"CornerDefinition",
       [&] {
         return corners(L"CreateCornerDefinition", Edges({CornerEdge(), OtherCornerEdge()}), false);
       },
       [&](const Late& definition) { return corners(L"Add", definition); }},
  };
  const RoadsWalked walked = WalkBothRoads(
      kinds, script_, features_, CComVariant(script_(L"WorkPlanes")(L"Item", 1).Object()),
      CComVariant(Late(other_.Script())(L"WorkPlanes")(L"Item", 1).Object()),
      // The client's definition takes an overlap only once its overlap type is one; the made
      // corner keeps it for that type.
      {"CornerDefinition.PercentOverlap = 0"});
  EXPECT_GT(walked.cells, 10u);
  EXPECT_THAT(walked.faults, testing::IsEmpty());
}

}  // namespace
