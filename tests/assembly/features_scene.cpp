/*
 * Builds two test scenes of assembly features and hands back the documents together with the COM
 * objects found in them. Both start from the same fixture, in which one assembly holds two blocks
 * and a top assembly places that assembly. Most features are made by name through late-bound calls
 * on the assembly's script object, while the seeding helpers write model nodes straight into the
 * fragment within an edit. A feature has to exist before the outer occurrence can give its proxy,
 * so each proxy is asked for after its feature. The scenes then collect interface pointers to
 * features, proxies, definitions and collections.
 */
#include "assembly/features_scene.h"

#include "asmmodel/features/body_modifying.h"
#include "compmodel/finish.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/placed/fillet.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/slots.h"
#include "idl/features/sketched/extrude.h"
#include "modelquery/primitives.h"
#include "support/late.h"
#include "support/solids.h"

// One edit makes two features: a hidden, unnamed one that holds the states, and a body-modifying
// one that refers to it and appears in the browser. A body overrider then ties the visible one to
// the occurrence. The caller gets the visible feature, wrapped for COM once the edit is over.
CComPtr<IDispatch> SeedAssemblyFeature(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxAssemblyFeatureKind kind, const RDxTemplate& primitive,
                                       const std::function<void(RDxFeature&)>& write) {
  // Assigned inside the edit's callback and read after it, so this relies on Edit running the
  // callback before it returns. The same holds for the references that the callbacks capture.
  RDxBodyModifyingFeature* made = nullptr;
  assembly.Edit([&] {
    RDxFragment& fragment = assembly.Fragment();
    auto* states = fragment.Create<RDxFeature>(primitive);
    states->RemoveFromBrowser();
    states->SetName({});
    // The states are written before the body-modifying feature is made from them, so that feature
    // starts out with its primitive filled in.
    write(*states);
    made = fragment.Create<RDxBodyModifyingFeature>(kind, states);
    // The visible feature takes its name from the primitive's stem, since the primitive itself was
    // given an empty one.
    made->SetName(fragment.NextName(primitive.stem));
    made->ShowInBrowser();
    // The path gets a single step, the component instance behind the occurrence, which suits an
    // occurrence placed directly in this assembly, as the upper block is.
    RDxOccurrencePath path;
    path.Append(NodeOf<RDxComponentInstance>(occurrence));
    fragment.Create<RDxBodyOverrider>(made, std::move(path));
  });
  return assembly.Wrap<IDispatch>(made);
}

// Goes through SeedAssemblyFeature and supplies only the callback that fills in the chamfer's
// states; the three last arguments are stored as they are given.
CComPtr<IDispatch> SeedAssemblyChamfer(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxChamferTypeEnum type, bool smoothChain, bool option) {
  return SeedAssemblyFeature(
      assembly, occurrence, RDxAssemblyFeatureKind::kChamfer, RDxChamfer::kTemplate,
      [&](RDxFeature& chamfer) {
        // The set is created in the fragment that already holds the chamfer, so both nodes belong
        // to the same document.
        chamfer.SetState(RDxChamfer::kEdges, RDxEdgeSet::Create(*chamfer.GetFragment(), {}));
        chamfer.SetValue(RDxChamfer::kType, type);
        // The distance is a parameter with a unit kind and not a plain value, and setting it
        // returns a result, which is why this step alone is checked.
        EXPECT_OK(chamfer.SetParameter(RDxChamfer::kDistance, RDxParameterInput(0.2),
                                       RDxUnitKind::kLength));
        chamfer.SetValue(RDxChamfer::kSmoothChain, smoothChain);
        chamfer.SetValue(RDxChamfer::kOption, option);
      });
}

namespace {

// Two blocks placed one on the other in an assembly, which another assembly places.
struct PlacedBlocks {
  // Members are initialized in the order of their declaration and most initializers use earlier
  // members: the body needs the part, the occurrences need both documents, and the last one needs
  // the finished assembly. Reordering them would read members that are not yet constructed.
  TestDocument block = NewPart();
  // The block is 2 high and the upper occurrence is raised by 2, so the two touch without
  // overlapping. The pointer is a plain one and keeps nothing alive.
  const RDxBody* body = AddBlock(block, 4, 4, 2);
  TestDocument assembly = NewAssembly();
  Late lower{assembly.Place(block, 0, 0, 0)};
  Late upper{assembly.Place(block, 0, 0, 2)};
  Late model{assembly.Script()};
  TestDocument top = NewAssembly();
  Late placed{top.Place(assembly, 10, 0, 0)};
};

}  // namespace

Scene AssemblyFeaturesScene() {
  // The references below are aliases into this object, which therefore has to stay in scope for
  // the whole function.
  const PlacedBlocks blocks;
  const TestDocument& assembly = blocks.assembly;
  const Late& upper = blocks.upper;
  const Late& model = blocks.model;
  const Late& placed = blocks.placed;
  const Late sketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  // The circle's own result is dropped, because the sketch keeps it and the profile made next
  // picks it up. A failure here would first show in the check of the bore.
  sketch(L"SketchCircles")(L"AddByCenterRadius", Late(RunningHost())(L"Point2d", 1.0, 2.0), 0.5);
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late extrusions = model(L"Features")(L"ExtrudeFeatures");
  const Late bore =
      extrusions(L"AddThroughAll", profile, LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  // A function that returns a Scene cannot use the ASSERT macros, which return without a value.
  // The checks are therefore EXPECT ones, and building goes on after a failure.
  EXPECT_OK(bore.Result());
  const Late proxy = placed(L"CreateGeometryProxy", bore);
  EXPECT_OK(proxy.Result());
  // This definition is never added, so the scene also has one that belongs to no feature, beside
  // the live definition that the bore gives.
  const Late spare = extrusions(L"CreateDefinition", profile, LONG{kCutOperation});
  const Late chamfer(
      SeedAssemblyChamfer(assembly, upper.Object(), RDxChamferTypeEnum::kDistance, true, false));
  const Late chamferProxy = placed(L"CreateGeometryProxy", chamfer);
  // Only these two states are written here; unlike the seeded chamfer, this fillet is given
  // neither an edge set nor a size.
  const Late fillet(SeedAssemblyFeature(assembly, upper.Object(), RDxAssemblyFeatureKind::kFillet,
                                        RDxFillet::kTemplate, [](RDxFeature& states) {
                                          states.SetValue(RDxFillet::kFilletType,
                                                          RDxFilletTypeEnum::kEdge);
                                          states.SetValue(RDxFillet::kFlag4, true);
                                        }));
  const Late filletProxy = placed(L"CreateGeometryProxy", fillet);
  EXPECT_OK(filletProxy.Result());
  EXPECT_OK(chamferProxy.Result());
  // The cut's live definition, a group of it that an add-in owns, a path of another sketch, the
  // collections of the kinds that the assembly lists but cannot make yet, and a finish that only
  // fixtures make here.
  const Late clients = model(L"Features")(L"ClientFeatures");
  const Late group = clients(L"Add", clients(L"CreateDefinition", L"Kit", bore, bore), L"Kit");
  EXPECT_OK(group.Result());
  const Late groupProxy = placed(L"CreateGeometryProxy", group);
  EXPECT_OK(groupProxy.Result());
  const Late loose = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  const Late line =
      loose(L"SketchLines")(L"AddByTwoPoints", Late(RunningHost())(L"Point2d", 5.0, 0.0),
                            Late(RunningHost())(L"Point2d", 5.0, 3.0));
  // No feature uses this path; it is made only to be listed. The sweep below makes its own from
  // another line.
  const Late path = model(L"Features")(L"CreatePath", line);
  CMxFinishConstraint* seeded = nullptr;
  assembly.Edit([&] {
    RDxFragment& fragment = assembly.Fragment();
    // The state node is created first because the constraint is constructed from it, and the
    // wrapping waits until the edit has ended.
    seeded = fragment.Create<CMxFinishConstraint>(fragment.Create<CMxFinishState>());
    seeded->SetName(fragment.NextName(L"Finish"));
    seeded->ShowInBrowser();
  });
  const Late finish(assembly.Wrap<IDispatch>(seeded));
  const Late finishProxy = placed(L"CreateGeometryProxy", finish);
  EXPECT_OK(finishProxy.Result());
  EXPECT_OK(path.Result());
  // A square turned about a line of a sketch of its own, into the lower block.
  const Late host(RunningHost());
  const Late turned = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  // The square spans 2.5 to 3.0 in x and the axis lies at x = 2, so the turn leaves a ring with an
  // inner radius of 0.5 and an outer one of 1.0. It reaches 1.0 to either side of the sketch
  // plane, less than the 2 by which the upper block is raised.
  turned(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 2.5, 1.0),
                         host(L"Point2d", 3.0, 1.5));
  // The profile is taken while the sketch holds nothing but the rectangle; the axis line is added
  // afterwards.
  const Late square = turned(L"Profiles")(L"AddRegionProfile");
  const Late axis = turned(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 2.0, 0.0),
                                           host(L"Point2d", 2.0, 4.0));
  const Late revolutions = model(L"Features")(L"RevolveFeatures");
  const Late revolution = revolutions(L"AddFullSweep", square, axis, LONG{kCutOperation});
  EXPECT_OK(revolution.Result());
  const Late revolutionProxy = placed(L"CreateGeometryProxy", revolution);
  EXPECT_OK(revolutionProxy.Result());
  // The bore's circle swept along a line of a sketch of its own.
  const Late along = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 1));
  // The line is 6 long, more than the 2 + 2 = 4 of the stacked blocks, so the sweep can run
  // through both.
  const Late alongLine = along(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                               host(L"Point2d", 0.0, 6.0));
  const Late sweeps = model(L"Features")(L"SweepFeatures");
  const Late sweep = sweeps(L"Add", profile, sweeps(L"CreatePath", alongLine), LONG{kCutOperation});
  EXPECT_OK(sweep.Result());
  const Late sweepProxy = placed(L"CreateGeometryProxy", sweep);
  EXPECT_OK(sweepProxy.Result());
  // The bore copied three times along the assembly's X axis.
  const Late parents = host(L"NewCollection");
  // This one collection is the input of all four copying features below: the rectangular, circular
  // and sketch-driven patterns and the mirror. Adding anything else to it would change each of
  // them.
  parents(L"Add", bore);
  const Late patterns = model(L"Features")(L"RectangularPatternFeatures");
  // The spacing of 1.2 exceeds the circle's diameter of 2 x 0.5 = 1.0, so neighbouring holes stay
  // 0.2 apart.
  const Late pattern = patterns(
      L"AddByDefinition", patterns(L"CreateDefinition", parents, model(L"WorkAxes")(L"Item", 1),
                                   true, LONG{3}, 1.2, LONG{kDefaultRectangularPatternSpacing}));
  EXPECT_OK(pattern.Result());
  const Late patternProxy = placed(L"CreateGeometryProxy", pattern);
  // The element is reached through the pattern's proxy instead of being given a proxy of its own,
  // so this check also covers the pattern's proxy, which is not checked separately.
  const Late elementProxy = patternProxy(L"PatternElements")(L"Item", 2);
  EXPECT_OK(elementProxy.Result());
  const Late circles = model(L"Features")(L"CircularPatternFeatures");
  const Late ring = circles(L"Add", parents, model(L"WorkAxes")(L"Item", 3), true, LONG{4},
                            L"360 deg", true, LONG{kIdenticalPatternCreation});
  EXPECT_OK(ring.Result());
  const Late ringProxy = placed(L"CreateGeometryProxy", ring);
  EXPECT_OK(ringProxy.Result());
  const Late pointSketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  // The first point coincides with the centre of the bore's circle, and the second lies 2 further
  // along x.
  pointSketch(L"SketchPoints")(L"Add", host(L"Point2d", 1.0, 2.0));
  pointSketch(L"SketchPoints")(L"Add", host(L"Point2d", 3.0, 2.0));
  const Late driven = model(L"Features")(L"SketchDrivenPatternFeatures");
  const Late copies = driven(
      L"Add", driven(L"CreateDefinition", parents, pointSketch, CComVariant(), CComVariant()));
  EXPECT_OK(copies.Result());
  const Late copiesProxy = placed(L"CreateGeometryProxy", copies);
  EXPECT_OK(copiesProxy.Result());
  // The bore mirrored in the assembly's YZ plane.
  const Late mirrors = model(L"Features")(L"MirrorFeatures");
  const Late mirror = mirrors(L"AddWithFlag", parents, model(L"WorkPlanes")(L"Item", 1), false);
  EXPECT_OK(mirror.Result());
  const Late mirrorProxy = placed(L"CreateGeometryProxy", mirror);
  EXPECT_OK(mirrorProxy.Result());
  std::vector<CComPtr<IUnknown>> objects;
  for (const Late& each : {proxy,
                           spare,
                           upper,
                           chamfer,
                           chamferProxy,
                           model(L"Features")(L"ChamferFeatures"),
                           bore(L"Definition"),
                           proxy(L"Definition"),
                           group,
                           groupProxy,
                           clients,
                           path,
                           model(L"Features")(L"FaceOffsetFeatures"),
                           model(L"Features")(L"MidSurfaceFeatures"),
                           model(L"Features")(L"FinishFeatures"),
                           revolution,
                           revolutionProxy,
                           revolutions,
                           sweep,
                           sweepProxy,
                           sweeps,
                           sweep(L"Path"),
                           sweep(L"Definition"),
                           sweep(L"SweepDefinition"),
                           patterns,
                           pattern,
                           pattern(L"Definition"),
                           pattern(L"PatternElements")(L"Item", 2),
                           patternProxy,
                           elementProxy,
                           circles,
                           ring,
                           ring(L"Definition"),
                           ringProxy,
                           driven,
                           copies,
                           copies(L"Definition"),
                           copiesProxy,
                           finish,
                           finishProxy,
                           mirror,
                           mirrorProxy,
                           mirrors,
                           mirror(L"Definition")}) {
    // Storing the raw pointer in a CComPtr adds a reference, so the object outlives the Late that
    // it came from, including the temporaries in the list above.
    objects.push_back(each.Object().p);
  }
  return {{blocks.block, assembly, blocks.top}, objects};
}

// Features are made on geometry as the assembly sees it: a part's edge, face or body is first
// turned into a proxy through the occurrence that shows it. The list of results grows in stages,
// since the thread, the face offset and the mid-surface need a pin that is added only after the
// first five features.
Scene AssemblyPlacedFeaturesScene() {
  const PlacedBlocks blocks;
  const TestDocument& assembly = blocks.assembly;
  const TestDocument& block = blocks.block;
  const RDxBody* body = blocks.body;
  const Late& upper = blocks.upper;
  const Late& model = blocks.model;
  const Late& placed = blocks.placed;
  const Late host(RunningHost());
  const Late sketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  // A hole and a slot at a point of the sketch, and a chamfer and a fillet made on edges of the
  // upper block, each seen directly and through the occurrence.
  const Late features = model(L"Features");
  const Late point = sketch(L"SketchPoints")(L"Add", Late(RunningHost())(L"Point2d", 3.0, 3.0));
  // The hole and the slot share this collection, so both are placed at the same sketch point.
  const Late points = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(points(L"Add", point).Result());
  const Late holes = features(L"HoleFeatures");
  const Late hole = holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", points), L"5 mm",
                          LONG{kDefaultExtentDirection});
  EXPECT_OK(hole.Result());
  const Late slots = features(L"SlotFeatures");
  const Late slotPlacement =
      slots(L"CreateSketchSlotPlacementDefinition", points, CComVariant::Missing(),
            CComVariant::Missing(), CComVariant::Missing(), CComVariant::Missing());
  const Late slotDefinition = slots(L"CreateSlotDefinition", slotPlacement, LONG{kSlotEndFillet2},
                                    0.5, 1.0, CComVariant::Missing(), CComVariant::Missing());
  const Late occurrences = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(occurrences(L"Add", upper).Result());
  // Naming the occurrences before the slot is added limits it to the upper block. A slot whose
  // definition names none takes every occurrence that it meets.
  EXPECT_OK(slotDefinition.Put(L"AffectedOccurrences", occurrences));
  const Late slot = slots(L"Add", slotDefinition);
  EXPECT_OK(slot.Result());
  // The edge belongs to the part's body, so it is wrapped in the part's document first and then
  // seen through the upper occurrence. The chamfer and the fillet are both given the collection
  // that holds it.
  const Late edge =
      upper(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(block, PartsOf<MIxEDGE>(body)[0]).p));
  const Late edges = Late(RunningHost())(L"NewEdgeCollection");
  EXPECT_OK(edges(L"Add", edge).Result());
  const Late madeChamfer =
      features(L"ChamferFeatures")(L"AddDistanceChamfer", edges, 0.1, true, false, false);
  EXPECT_OK(madeChamfer.Result());
  const Late madeFillet = features(L"FilletFeatures")(L"AddFromEdges", edges, 0.1, false, false,
                                                      false, false, false, false);
  EXPECT_OK(madeFillet.Result());
  // A face of the upper block moved up the assembly's Z axis.
  const Late moveFaces = features(L"MoveFaceFeatures");
  const Late faces = Late(RunningHost())(L"NewFaceCollection");
  EXPECT_OK(faces(L"Add", upper(L"CreateGeometryProxy",
                                Late(ObjectOf<IDispatch>(block, PartsOf<MIxFACE>(body)[0]).p)))
                .Result());
  // The definition starts with the faces alone and gets its direction and distance before it is
  // added.
  const Late lift = moveFaces(L"CreateMoveFaceDefinition", faces);
  EXPECT_OK(lift(L"SetDirectionAndDistanceMove", L"5 mm", model(L"WorkAxes")(L"Item", 3), false)
                .Result());
  const Late move = moveFaces(L"Add", lift);
  EXPECT_OK(move.Result());
  std::vector<CComPtr<IUnknown>> placedFeatures;
  // Each feature goes into the list directly followed by its proxy.
  for (const Late& made : {hole, slot, madeChamfer, madeFillet, move}) {
    const Late seen = placed(L"CreateGeometryProxy", made);
    EXPECT_OK(seen.Result());
    placedFeatures.push_back(made.Object().p);
    placedFeatures.push_back(seen.Object().p);
  }
  // A thread on the side of a pin placed away from the blocks.
  const TestDocument pin = NewPart();
  const RDxBody* rod = AddSolid(pin, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const Late pinned(assembly.Place(pin, 20, 0, 0));
  // A cylinder has two flat ends and one round side, so the loop ends with the side. It keeps the
  // last round face that it finds, and the face stays default-constructed if there is none.
  MIxFACE side;
  for (const MIxFACE& face : PartsOf<MIxFACE>(rod)) {
    side = face.RoundSurface() ? face : side;
  }
  const Late threads = features(L"ThreadFeatures");
  // The cast gives the null argument the type of an object pointer, which a bare nullptr would not
  // have.
  const Late thread =
      threads(L"Add", pinned(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(pin, side).p)),
              static_cast<IDispatch*>(nullptr),
              threads(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H"), false,
              true, CComVariant::Missing(), CComVariant::Missing());
  EXPECT_OK(thread.Result());
  const Late threadProxy = placed(L"CreateGeometryProxy", thread);
  EXPECT_OK(threadProxy.Result());
  placedFeatures.insert(placedFeatures.end(),
                        {thread.Object().p, threadProxy.Object().p, threads.Object().p,
                         thread(L"ThreadInfo").Object().p});
  // The proxy is asked for again here, and for both views of the move the list gets the definition
  // and the move definition inside it.
  for (const Late& seen : {move, placed(L"CreateGeometryProxy", move)}) {
    placedFeatures.push_back(seen(L"Definition").Object().p);
    placedFeatures.push_back(seen(L"Definition")(L"GetMoveDefinition").Object().p);
  }
  placedFeatures.push_back(moveFaces.Object().p);
  // A face offset of the pin's side, as the assembly sees it.
  const Late offsetFaces = host(L"NewFaceCollection");
  EXPECT_OK(
      offsetFaces(L"Add", pinned(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(pin, side).p)))
          .Result());
  const Late offsets = features(L"FaceOffsetFeatures");
  // The offset takes the same side face as the thread, through a collection of its own.
  const Late offset = offsets(
      L"Add", LONG{0},
      offsets(L"CreateDefinition", offsetFaces, 0.1, false, false, true, 0.1, LONG{0xED02}));
  EXPECT_OK(offset.Result());
  const Late offsetProxy = placed(L"CreateGeometryProxy", offset);
  EXPECT_OK(offsetProxy.Result());
  placedFeatures.insert(placedFeatures.end(), {offset.Object().p, offsetProxy.Object().p,
                                               offset(L"Definition").Object().p});
  // A mid-surface of the pin as the assembly sees it.
  const Late pinBodies = host(L"NewCollection");
  // Here the whole body of the pin is wrapped, not one of its faces, and again passed as its
  // occurrence shows it.
  EXPECT_OK(pinBodies(L"Add", pinned(L"CreateGeometryProxy",
                                     Late(ObjectOf<IDispatch>(pin, rod->GetEntity()).p)))
                .Result());
  const Late mid = features(L"MidSurfaceFeatures")(L"Add", LONG{0}, pinBodies);
  EXPECT_OK(mid.Result());
  const Late midProxy = placed(L"CreateGeometryProxy", mid);
  EXPECT_OK(midProxy.Result());
  placedFeatures.insert(placedFeatures.end(),
                        {mid.Object().p, midProxy.Object().p, mid(L"Thicknesses").Object().p});
  // Both slot definitions are listed: the one that was passed to Add, and the one that the
  // finished slot gives.
  placedFeatures.insert(
      placedFeatures.end(),
      {upper.Object().p, features(L"ChamferFeatures").Object().p, holes.Object().p,
       slots.Object().p, slotDefinition.Object().p, slot(L"Definition").Object().p});
  // The pin is returned as a document too, since it is not part of the shared fixture and some of
  // the listed objects come from its geometry.
  return {{block, pin, assembly, blocks.top}, placedFeatures};
}
