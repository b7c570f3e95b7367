/*
 * Builds a scene with work planes, axes and points placed in many ways, each recorded with the
 * definition type and the inputs it should report. Making a Placer fills the part with a sketch
 * and solids, and its three Place methods then add the features and append rows to the scene.
 * MakeDefinitionScene adds rows from an assembly, gathers the definitions of all rows, and only
 * then places the part in the assembly. PlaceByGroup and AddWorkSurface work on the model
 * directly, inside an edit of the part, for what the script calls are not used to make.
 */
#include "workfeatures/definition_scene.h"

#include <algorithm>

#include "dsgmodel/brep_id.h"
#include "dsgmodel/feature.h"
#include "idl/workfeatures/axis_definitions.h"
#include "idl/workfeatures/plane_definitions.h"
#include "idl/workfeatures/point_definitions.h"
#include "support/host_test.h"
#include "support/solids.h"

namespace {

// Places a work feature in every way that has inputs, on inputs of every sort.
class Placer {
 public:
  explicit Placer(const TestDocument& part) : part_(part) {}

  // Each row holds the feature just added, its expected definition type, and its inputs under the
  // property names that should return them. A number or a picking point, such as the 0.5 or At(0,
  // 5, 0), is no such input and is left out. The last row is a plane the part already had, with no
  // inputs.
  void PlacePlanes(std::vector<PlacedFeature>& placed) const {
    // The axis is parallel to Z at x = 9, outside the cylinder, so planes through it can touch the
    // round side; a third argument to AddByLineAndTangent tells which one is meant.
    const Late beside = axes_(L"AddFixed", At(9, 0, 0), host_(L"Vector", 0, 0, 1));
    // This point is 2 away from the Z axis, on the round side of the cylinder, as a tangent plane
    // through a point of the face needs.
    const Late onSide = points_(L"AddFixed", At(2, 0, 1));
    const Late top = PartOf<MIxFACE>(block_, 1);
    placed.insert(placed.end(),
                  {{planes_(L"AddByTwoLines", xAxis_, sketchLine_),
                    kTwoLinesWorkPlaneDefObject,
                    {{L"Line1", xAxis_}, {L"Line2", sketchLine_}}},
                   {planes_(L"AddByTwoPlanes", sketch_, top),
                    kTwoPlanesWorkPlaneDefObject,
                    {{L"Plane1", sketch_}, {L"Plane2", top}}},
                   {planes_(L"AddByThreePoints", origin_, sketchPoint_, onSide),
                    kThreePointsWorkPlaneDefObject,
                    {{L"Point1", origin_}, {L"Point2", sketchPoint_}, {L"Point3", onSide}}},
                   {planes_(L"AddByLinePlaneAndAngle", xAxis_, xy_, 0.5),
                    kLinePlaneAndAngleWorkPlaneDefObject,
                    {{L"Line", xAxis_}, {L"Plane", xy_}}},
                   {planes_(L"AddByLineAndTangent", beside, side_, At(0, 5, 0)),
                    kLineAndTangentWorkPlaneDefObject,
                    {{L"Line", beside}, {L"Face", side_}}},
                   {planes_(L"AddByNormalToCurve", rim_, onSide),
                    kNormalToCurveWorkPlaneDefObject,
                    {{L"Curve", rim_}, {L"Point", onSide}}},
                   {planes_(L"AddByNormalToCurve", edge_, vertex_),
                    kNormalToCurveWorkPlaneDefObject,
                    {{L"Curve", edge_}, {L"Point", vertex_}}},
                   {planes_(L"AddByPlaneAndOffset", top, 1),
                    kPlaneAndOffsetWorkPlaneDefObject,
                    {{L"Plane", top}}},
                   {planes_(L"AddByPlaneAndPoint", xy_, vertex_),
                    kPlaneAndPointWorkPlaneDefObject,
                    {{L"Plane", xy_}, {L"Point", vertex_}}},
                   {planes_(L"AddByPlaneAndTangent", yz_, side_, At(5, 0, 0)),
                    kPlaneAndTangentWorkPlaneDefObject,
                    {{L"Plane", yz_}, {L"Face", side_}}},
                   {planes_(L"AddByPointAndTangent", onSide, side_),
                    kPointAndTangentWorkPlaneDefObject,
                    {{L"Point", onSide}, {L"Face", side_}}},
                   {planes_(L"AddByTorusMidPlane", torus_),
                    kTorusMidPlaneWorkPlaneDefObject,
                    {{L"Torus", torus_}}},
                   {xy_, kFixedWorkPlaneDefObject, {}}});
  }

  // Inputs are matched by property name, not by the order of the arguments: AddByNormalToSurface
  // takes the surface first, yet its rows list Point first. A flat work plane also answers as Face
  // there.
  void PlaceAxes(std::vector<PlacedFeature>& placed) const {
    placed.insert(
        placed.end(),
        {{axes_(L"AddByTwoPlanes", yz_, xy_),
          kTwoPlanesWorkAxisDefObject,
          {{L"Plane1", yz_}, {L"Plane2", xy_}}},
         {axes_(L"AddByTwoPoints", sketchPoint_, origin_),
          kTwoPointsWorkAxisDefObject,
          {{L"Point1", sketchPoint_}, {L"Point2", origin_}}},
         {axes_(L"AddByLine", edge_), kLineWorkAxisDefObject, {{L"Line", edge_}}},
         {axes_(L"AddByLine", sketchLine_), kLineWorkAxisDefObject, {{L"Line", sketchLine_}}},
         {axes_(L"AddByLineAndPlane", sketchLine_, yz_),
          kLineAndPlaneWorkAxisDefObject,
          {{L"Line", sketchLine_}, {L"Plane", yz_}}},
         {axes_(L"AddByLineAndPoint", xAxis_, sketchPoint_),
          kLineAndPointWorkAxisDefObject,
          {{L"Line", xAxis_}, {L"Point", sketchPoint_}}},
         {axes_(L"AddByNormalToSurface", side_, sketchPoint_),
          kNormalToSurfaceWorkAxisDefObject,
          {{L"Point", sketchPoint_}, {L"Face", side_}}},
         {axes_(L"AddByNormalToSurface", yz_, origin_),
          kNormalToSurfaceWorkAxisDefObject,
          {{L"Point", origin_}, {L"Face", yz_}}},
         {axes_(L"AddByAnalyticEdge", rim_), kAnalyticEdgeWorkAxisDefObject, {{L"Edge", rim_}}},
         {axes_(L"AddByRevolvedFace", side_), kRevolvedFaceWorkAxisDefObject, {{L"Face", side_}}},
         {xAxis_, kFixedWorkAxisDefObject, {}}});
  }

  // Some definitions appear twice because they take different kinds of input: a centroid of a loop
  // or of a single edge, and a curve that is a round edge or a work axis. The edge centre row
  // lists rim_ because EdgeCenter uses the same edge 0 of the cylinder.
  void PlacePoints(std::vector<PlacedFeature>& placed) const {
    const Late xz = planes_(L"Item", 2);
    // The sphere is added here and not as a member, so it joins the part only once the points are
    // placed.
    const Late sphere = RoundFaceOf(AddSolid(part_, MIxMakeSphere({}, 1)));
    const Late loop = PartOf<MIxLOOP>(block_, 0);
    placed.insert(
        placed.end(),
        {{points_(L"AddByTwoLines", sketchLine_, xAxis_),
          kTwoLinesWorkPointDefObject,
          {{L"Line1", sketchLine_}, {L"Line2", xAxis_}}},
         {points_(L"AddByThreePlanes", xy_, yz_, xz),
          kThreePlanesWorkPointDefObject,
          {{L"Plane1", xy_}, {L"Plane2", yz_}, {L"Plane3", xz}}},
         {points_(L"AddByCurveAndEntity", rim_, yz_),
          kCurveAndEntityWorkPointDefObject,
          {{L"Curve", rim_}, {L"Entity", yz_}}},
         {points_(L"AddByCurveAndEntity", xAxis_, side_),
          kCurveAndEntityWorkPointDefObject,
          {{L"Curve", xAxis_}, {L"Entity", side_}}},
         {points_(L"AddByMidPoint", edge_), kMidPointWorkPointDefObject, {{L"Edge", edge_}}},
         {points_(L"AddByPoint", vertex_), kPointWorkPointDefObject, {{L"Point", vertex_}}},
         {points_(L"AddByPoint", sketchPoint_),
          kPointWorkPointDefObject,
          {{L"Point", sketchPoint_}}},
         {EdgeCenter(), kNonLinearEdgeWorkPointDefObject, {{L"Edge", rim_}}},
         {points_(L"AddByCentroid", loop), kCentroidWorkPointDefObject, {{L"Edges", loop}}},
         {points_(L"AddByCentroid", edge_), kCentroidWorkPointDefObject, {{L"Edges", edge_}}},
         {points_(L"AddBySphereCenterPoint", sphere),
          kSphereCenterPointWorkPointDefObject,
          {{L"Sphere", sphere}}},
         {points_(L"AddByTorusCenterPoint", torus_),
          kTorusCenterPointWorkPointDefObject,
          {{L"Torus", torus_}}},
         {origin_, kFixedWorkPointDefObject, {}}});
  }

 private:
  Late At(double x, double y, double z) const { return host_(L"Point", x, y, z); }

  template <class Handle>
  Late PartOf(const RDxBody* body, std::size_t index) const {
    // The index is checked: at() throws if the body has too few parts of this kind.
    return Late(ObjectOf<IDispatch>(part_, PartsOf<Handle>(body).at(index)));
  }

  // Takes the first face whose RoundSurface tests true. The body must have one, since the result
  // of the search is dereferenced directly.
  Late RoundFaceOf(const RDxBody* body) const {
    const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(body);
    return Late(ObjectOf<IDispatch>(part_, *std::ranges::find_if(faces, &MIxFACE::RoundSurface)));
  }

  // Starts from a fixed point and then has a constraint group take over its placement, using the
  // curve of the cylinder's edge 0. PlaceByGroup opens an edit of its own inside this one, so
  // edits have to nest.
  Late EdgeCenter() const {
    const Late point = points_(L"AddFixed", At(0, 0, 0));
    part_.Edit([&] {
      auto* curve = RDxGeometryOf<RDxEdgeCurveId>(part_.Fragment(), PartsOf<MIxEDGE>(cylinder_)[0]);
      PlaceByGroup(part_, *NodeOf<RDxPoint3>(point.Object()),
                   RDxWorkFeatureType::kPointByEdgeCenter, {curve});
    });
    return point;
  }

  // Members are initialized in the order they are declared, and many use earlier ones: planes_
  // needs part_, sketch_ needs xy_, and side_ needs cylinder_. Moving one above what it uses would
  // read a member that does not exist yet.
  const TestDocument part_;
  const Late host_{RunningHost()};
  const Late planes_ = Late(part_.Script())(L"WorkPlanes");
  const Late axes_ = Late(part_.Script())(L"WorkAxes");
  const Late points_ = Late(part_.Script())(L"WorkPoints");
  const Late yz_ = planes_(L"Item", 1);
  const Late xy_ = planes_(L"Item", 3);
  const Late xAxis_ = axes_(L"Item", 1);
  const Late origin_ = points_(L"Item", 1);

  const Late sketch_ = Late(part_.Script())(L"Sketches")(L"Add", xy_);
  // The line runs from (1, 0) to (3, 4) in the sketch, so sketchPoint_, its end, is at (3, 4) and
  // lies on neither the X axis nor the origin.
  const Late sketchLine_ =
      sketch_(L"SketchLines")(L"AddByTwoPoints", host_(L"Point2d", 1, 0), host_(L"Point2d", 3, 4));
  const Late sketchPoint_ = sketchLine_(L"EndSketchPoint");

  // These are plain pointers that the Placer does not delete; later members and methods pick
  // edges, faces and loops from them.
  const RDxBody* const block_ = AddBlock(part_, 1, 2, 3);
  const RDxBody* const cylinder_ = AddSolid(part_, MIxMakeCylinder({}, 2, 5));
  const Late edge_ = PartOf<MIxEDGE>(block_, 0);
  const Late vertex_ = PartOf<MIxVERTEX>(block_, 0);
  const Late rim_ = PartOf<MIxEDGE>(cylinder_, 0);
  const Late side_ = RoundFaceOf(cylinder_);
  const Late torus_ = RoundFaceOf(AddSolid(part_, MIxMakeTorus({}, 4, 1)));
};

}  // namespace

DefinitionScene MakeDefinitionScene() {
  const TestDocument part = NewPart();
  const TestDocument assembly = NewAssembly();
  DefinitionScene scene = {{{part, assembly}}};
  const Placer placer(part);
  placer.PlacePlanes(scene.placed);
  placer.PlaceAxes(scene.placed);
  placer.PlacePoints(scene.placed);

  const Late top(assembly.Script());
  scene.placed.push_back({top(L"WorkPlanes")(L"Item", 1), kAssemblyWorkPlaneDefObject, {}});
  scene.placed.push_back({top(L"WorkAxes")(L"Item", 1), kAssemblyWorkAxisDefObject, {}});
  scene.placed.push_back({top(L"WorkPoints")(L"Item", 1), kAssemblyWorkPointDefObject, {}});
  // Runs after the last row has been added, because a feature placed later would be missing its
  // definition in objects.
  for (const PlacedFeature& each : scene.placed) {
    scene.objects.emplace_back(each.feature(L"Definition").Object());
  }

  const Late systems = Late(part.Script())(L"UserCoordinateSystems");
  // This definition stays in memory and goes into objects itself, unlike those above, which come
  // from features that exist. It is added with nothing set on it.
  const Late definition = systems(L"CreateDefinition");
  EXPECT_OK(systems(L"Add", definition).Result());
  scene.objects.emplace_back(definition.Object());
  AddWorkSurface(part);
  assembly.Place(part, 10, 0, 0);
  return scene;
}

// Wraps the geometries and the optional parameter in one constraint, puts that in a group of the
// given type, and hands the feature the group as its dependencies. The parameter is null for types
// that need no value.
void PlaceByGroup(const TestDocument& part, RDxGeometry3& feature, RDxWorkFeatureType type,
                  const RDxGeometries3& geometries, RDxReal* parameter) {
  part.Edit([&] {
    RDxFragment& fragment = part.Fragment();
    const std::vector constraints = {fragment.CreateHelper<RDxConstraint3>(geometries, parameter)};
    feature.SetDependencies(
        {fragment.CreateHelper<RDxWorkFeatureConstraint3Group>(type, &feature, constraints)});
  });
}

// Makes the sheet from a sphere flagged as not solid and has it depend on a new feature. The
// pointer is filled in inside the edit, so this relies on Edit running the function before it
// returns; the caller does not own the body.
RDxBody* AddWorkSurface(const TestDocument& part) {
  RDxBody* surface = nullptr;
  part.Edit([&] {
    RDxFeature* feature = part.Fragment().Create<RDxFeature>();
    feature->ShowInBrowser();
    surface = part.Fragment().Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false);
    surface->AddDependency(feature);
  });
  return surface;
}
