/*
 * Makes calls that have to be refused and pairs each with the error code and the message that it
 * must give. The calls are lambdas, so a call runs when its case is tried and not when the table
 * is built. They capture by reference, so the objects set up at the head of a test must last until
 * ExpectRefusals returns. That setup is meant to succeed, which leaves the input named in the
 * message as the reason for the refusal.
 */
#include "features/sheetmetal/flanged_part_test.h"
#include "support/refusals.h"

namespace {

// The shared readers of the sheet-metal kinds say which argument they refuse, and why: an input
// of another kind or of another document, a text left empty, a place before the first.
class SheetMetalRefusalsTest : public FlangedPartTest {
 protected:
  // A second part in the same host. It lends a style of another document, and since no face is
  // made in it, it is also the part with no body to cut.
  const Late other_ = Late(host_)(L"NewSheetMetalPart");
  // An object that does exist in this part, so where it is passed as a line, an edge or a path the
  // refusal is about its kind alone.
  const Late point_ = part_(L"WorkPoints")(L"Item", 1);
  const Late methods_ = part_(L"UnfoldMethods");
};

// A message names the interface and member first, then the argument. The code does not follow from
// the wording: a source that is not given is E_FAIL for a style, while centers that are not given
// are E_INVALIDARG for a punch, so a new case has to state its own code.
TEST_F(SheetMetalRefusalsTest, ReadersSayWhatWasWrong) {
  const Late styles = part_(L"SheetMetalStyles");
  // Made before the table, so that the case of SetEquation works on a method of the kind that
  // takes equations.
  const Late equations = methods_(L"AddCustomEquationUnfoldMethod", L"Equations");
  const RefusalCase cases[] = {
      {"an unfold about an edge", [&] { return features_(L"UnfoldFeatures")(L"Add", TopEdge(10)); },
       E_INVALIDARG, L"UnfoldFeatures.Add failed: stationaryFace is of the wrong kind (a face)"},
      {"a style copied from another document",
       [&] { return styles(L"Add", other_(L"SheetMetalStyles")(L"Item", 1), L"Copy"); },
       E_INVALIDARG, L"SheetMetalStyles.Add failed: source is of another document"},
      {"a style copied from nothing",
       [&] { return styles(L"Add", static_cast<IDispatch*>(nullptr), L"Copy"); }, E_FAIL,
       L"SheetMetalStyles.Add failed: source is not given"},
      {"a style copied from a work plane",
       [&] { return styles(L"Add", part_(L"WorkPlanes")(L"Item", 1), L"Copy"); }, E_INVALIDARG,
       L"SheetMetalStyles.Add failed: source is of the wrong kind (a sheet-metal style)"},
      {"an unfold method of no name",
       [&] { return methods_(L"AddLinearUnfoldMethod", L"", L"0.44"); }, E_INVALIDARG,
       L"UnfoldMethods.AddLinearUnfoldMethod failed: name is empty"},
      {"an unfold method of a K-factor that is no number",
       [&] { return methods_(L"AddLinearUnfoldMethod", L"Soft", L"abc"); }, E_INVALIDARG,
       L"UnfoldMethods.AddLinearUnfoldMethod failed: kFactor is not a number (a K-factor)"},
      {"an unfold method of a K-factor that is a length",
       [&] { return methods_(L"AddLinearUnfoldMethod", L"Soft", L"5 mm"); }, E_INVALIDARG,
       L"UnfoldMethods.AddLinearUnfoldMethod failed: kFactor is not a number (a K-factor)"},
      {"a K-factor that is no number",
       [&] { return methods_(L"Item", 1).Assign(L"KFactor", L"abc"); }, E_INVALIDARG,
       L"UnfoldMethod.KFactor failed: KFactor is not a number (a K-factor)"},
      {"a bend table that no file holds",
       [&] { return methods_(L"AddBendTableUnfoldMethod", L"Table", L"no such table.txt"); },
       E_INVALIDARG,
       L"UnfoldMethods.AddBendTableUnfoldMethod failed: fileName is of the wrong kind (a file that "
       L"holds a bend table)"},
      {"an equation before the first",
       [&] {
         // Index 0 lies just below the first place, 1. The type and both operators are 0 as well,
         // and the message still has to be the one about the index.
         return equations(L"SetEquation", LONG{0}, LONG{0}, L"0.44", L"0", LONG{0}, L"t", L"1",
                          LONG{0});
       },
       E_INVALIDARG, L"UnfoldMethod.SetEquation failed: index is out of its range (from 1)"},
      {"a fold along a work point",
       [&] { return features_(L"FoldFeatures")(L"CreateFoldDefinition", point_, L"90 deg"); },
       E_INVALIDARG,
       L"FoldFeatures.CreateFoldDefinition failed: foldLine is of the wrong kind (a sketch line)"},
      {"a punch at no centres",
       [&] {
         // Both object arguments are null, and the message names just one of them, centers.
         return features_(L"PunchToolFeatures")(L"Add", static_cast<IDispatch*>(nullptr),
                                                static_cast<IDispatch*>(nullptr), 0.0);
       },
       E_INVALIDARG, L"PunchToolFeatures.Add failed: centers is not given"},
      {"a corner chamfer of a work point",
       [&] {
         // A distance goes with the point, so that the edges are what is left to refuse; the
         // message lists both kinds that would do.
         return features_(L"CornerChamferFeatures")(L"CreateCornerChamferDefinition", point_, 0.5);
       },
       E_INVALIDARG,
       L"CornerChamferFeatures.CreateCornerChamferDefinition failed: edges is of the wrong kind "
       L"(an "
       L"edge or an edge collection)"},
      {"a contour flange along a work point",
       [&] {
         return features_(L"ContourFlangeFeatures")(L"CreateContourFlangeDefinition", point_);
       },
       E_INVALIDARG,
       L"ContourFlangeFeatures.CreateContourFlangeDefinition failed: path is of the wrong kind (a "
       L"path)"},
      {"a contour flange of an operation that it cannot have",
       [&] {
         // Draws a real path first, a line from (10, 0) to (10, 2) on the XZ plane, so that the
         // operation code is what gets refused. This is the one case of the table whose code is
         // E_OUTOFMEMORY.
         const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XZ Plane"));
         const Late rise = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(10, 0), Point2(10, 2));
         return features_(L"ContourFlangeFeatures")(L"CreateContourFlangeDefinitionEx",
                                                    features_(L"CreatePath", rise), LONG{0x5003});
       },
       E_OUTOFMEMORY,
       L"ContourFlangeFeatures.CreateContourFlangeDefinitionEx failed: operation is an unknown "
       L"code"},
  };
  ExpectRefusals(cases);
}

// What the sheet-metal kinds cannot make of their input says why, by what the input shows; the
// code stays.
TEST_F(SheetMetalRefusalsTest, WhatCannotBeMadeSaysWhy) {
  // Stays empty for the whole test: the hem and the first corner case need a collection without an
  // edge.
  const Late edges = Late(host_)(L"NewEdgeCollection");
  const Late oneEdge = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(oneEdge(L"Add", TopEdge(10)).Result());
  const Late hems = features_(L"HemFeatures");
  const Late corners = features_(L"CornerFeatures");
  // The definition starts with a good set of 2 mm, so the case that uses it gets as far as
  // AddEdgeSet and fails on the radius of 0.
  const Late round =
      features_(L"CornerRoundFeatures")(L"CreateCornerRoundDefinition", oneEdge, L"2 mm");
  ExpectRefusals({
      {"a hem with no edges", [&] { return hems(L"Add", hems(L"CreateHemDefinition", edges)); },
       E_INVALIDARG, L"HemFeatures.Add failed: definition holds no edge for the hem to stand on"},
      {"a corner of no edge", [&] { return corners(L"CreateCornerDefinition", edges, false); },
       E_FAIL,
       L"CornerFeatures.CreateCornerDefinition failed: edges holds no edge: a corner is closed "
       L"along two, or along one where allowSingleEdge is set"},
      {"a corner of one edge", [&] { return corners(L"CreateCornerDefinition", oneEdge, false); },
       E_FAIL,
       L"CornerFeatures.CreateCornerDefinition failed: edges holds one edge: a corner is closed "
       L"along two, or along one where allowSingleEdge is set"},
      {"a corner round's set of no radius", [&] { return round(L"AddEdgeSet", oneEdge, 0.0); },
       E_INVALIDARG,
       L"CornerRoundDefinition.AddEdgeSet failed: radius is out of its range (above 0)"},
      {"a cut of a part with no body",
       [&] {
         // Draws in the other part, with a full profile, so that nothing but the lack of a body
         // stops the cut.
         const Late sketch = other_(L"Sketches")(L"Add", other_(L"WorkPlanes")(L"Item", 3));
         sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(1, 1));
         const Late cuts = other_(L"PartFeatures")(L"CutFeatures");
         return cuts(L"Add",
                     cuts(L"CreateCutDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
       },
       E_FAIL, L"CutFeatures.Add failed: there is no body before it to cut"},
      {"a flange along a face",
       [&] {
         // The host's collection takes a face, which the check on Add confirms. The refusal comes
         // later, from adding the flange, and not from the collection or from making the
         // definition.
         const Late faces = Late(host_)(L"NewEdgeCollection");
         EXPECT_OK(faces(L"Add", face_(L"Faces")(L"Item", 1)).Result());
         return Flanges()(L"Add", Flanges()(L"CreateFlangeDefinition", faces, L"90 deg", 2.0));
       },
       E_FAIL, L"FlangeFeatures.Add failed: the edges hold a face, not an edge"},
      {"an unfold method of a taken name and no factor",
       [&] {
         // Takes the name first. The second call then has two things wrong, the taken name and the
         // empty K-factor, and the name is the one that must be reported.
         EXPECT_OK(methods_(L"AddLinearUnfoldMethod", L"U", L"0.44").Result());
         return methods_(L"AddLinearUnfoldMethod", L"U", L"");
       },
       E_FAIL,
       L"UnfoldMethods.AddLinearUnfoldMethod failed: name is the name of another unfold method"},
  });
}

// A flange's bend placed by a reference says what it takes, and why a face waits.
TEST_F(SheetMetalRefusalsTest, ABendReferenceSaysWhyItIsRefused) {
  const Late edges = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(edges(L"Add", TopEdge(10)).Result());
  // Read back from the flange once it is made, so that the references are set on a feature that
  // stands.
  const Late definition =
      Flanges()(L"Add", Flanges()(L"CreateFlangeDefinition", edges, L"90 deg", 2.0))(L"Definition");
  // A face is of a kind that the property can take, so it is refused for the state of the flange,
  // with E_FAIL. An edge is refused for its kind, with E_INVALIDARG.
  const Late side = face_(L"Faces")(L"Item", 3);
  ExpectRefusals({
      {"a face while the flange stands",
       [&] { return definition.Assign(L"BendPositionReference", side); }, E_FAIL,
       L"FlangeDefinition.BendPositionReference failed: BendPositionReference is a face, which "
       L"places the bend only while the flange is rolled back"},
      {"an edge", [&] { return definition.Assign(L"BendPositionReference", TopEdge(0)); },
       E_INVALIDARG,
       L"FlangeDefinition.BendPositionReference failed: BendPositionReference is of the wrong "
       L"kind (a planar face or a work plane)"},
      {"an edge by the position",
       [&] { return definition(L"SetBendPosition", LONG{0x1EE04}, TopEdge(0)); }, E_INVALIDARG,
       L"FlangeDefinition.SetBendPosition failed: angleOrReference is of the wrong kind (a planar "
       L"face or a work plane)"},
  });
}

// A made flange or hem takes new edges only while the end of the features stands above it, since
// its edges are those of the body that it adds to; it says so, even of the edges that it reads.
TEST_F(SheetMetalRefusalsTest, AMadeFeatureSaysWhyItKeepsItsEdges) {
  const Late oneEdge = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(oneEdge(L"Add", TopEdge(10)).Result());
  const Late flange =
      Flanges()(L"Add", Flanges()(L"CreateFlangeDefinition", oneEdge, L"90 deg", 2.0));
  // The hem gets another edge than the flange, so that both features can stand in one part.
  const Late otherEdge = Late(host_)(L"NewEdgeCollection");
  ASSERT_OK(otherEdge(L"Add", TopEdge(0)).Result());
  const Late hems = features_(L"HemFeatures");
  const Late hem = hems(L"Add", hems(L"CreateHemDefinition", otherEdge));
  // The common end of both messages. Each case puts the name of its definition before it, which
  // gives, for one, FlangeDefinition.Edges failed.
  const std::wstring reason =
      L".Edges failed: Edges is of the wrong kind (a body or an entity of one only while the end "
      L"of the features stands above the feature)";
  ExpectRefusals({
      {"a flange's own edges",
       [&] { return flange(L"Definition").Assign(L"Edges", flange(L"Definition")(L"Edges")); },
       E_FAIL, L"FlangeDefinition" + reason},
      {"a hem's own edges",
       [&] { return hem(L"Definition").Assign(L"Edges", hem(L"Definition")(L"Edges")); }, E_FAIL,
       L"HemDefinition" + reason},
  });
}

}  // namespace
