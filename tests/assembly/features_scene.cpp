#include "assembly/features_scene.h"

#include "asmmodel/features/body_modifying.h"
#include "compmodel/finish.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/features/placed/fillet.h"
#include "dsgmodel/topology_sets.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/extrude.h"
#include "support/late.h"
#include "support/solids.h"

CComPtr<IDispatch> SeedAssemblyFeature(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxAssemblyFeatureKind kind, const RDxTemplate& primitive,
                                       const std::function<void(RDxFeature&)>& write) {
  RDxBodyModifyingFeature* made = nullptr;
  assembly.Edit([&] {
    RDxFragment& fragment = assembly.Fragment();
    auto* states = fragment.Create<RDxFeature>(primitive);
    states->RemoveFromBrowser();
    states->SetName({});
    write(*states);
    made = fragment.Create<RDxBodyModifyingFeature>(kind, states);
    made->SetName(fragment.NextName(primitive.stem));
    made->ShowInBrowser();
    RDxOccurrencePath path;
    path.Append(NodeOf<RDxComponentInstance>(occurrence));
    fragment.Create<RDxBodyOverrider>(made, std::move(path));
  });
  return assembly.Wrap<IDispatch>(made);
}

CComPtr<IDispatch> SeedAssemblyChamfer(const TestDocument& assembly, IUnknown* occurrence,
                                       RDxChamferTypeEnum type, bool smoothChain, bool option) {
  return SeedAssemblyFeature(
      assembly, occurrence, RDxAssemblyFeatureKind::kChamfer, RDxChamfer::kTemplate,
      [&](RDxFeature& chamfer) {
        chamfer.SetState(RDxChamfer::kEdges, RDxEdgeSet::Create(*chamfer.GetFragment(), {}));
        chamfer.SetValue(RDxChamfer::kType, type);
        EXPECT_OK(chamfer.SetParameter(RDxChamfer::kDistance, RDxParameterInput(0.2),
                                       RDxUnitKind::kLength));
        chamfer.SetValue(RDxChamfer::kSmoothChain, smoothChain);
        chamfer.SetValue(RDxChamfer::kOption, option);
      });
}

Scene AssemblyFeaturesScene() {
  const TestDocument block = NewPart();
  AddBlock(block, 4, 4, 2);
  const TestDocument assembly = NewAssembly();
  const Late lower(assembly.Place(block, 0, 0, 0));
  const Late upper(assembly.Place(block, 0, 0, 2));
  const Late model(assembly.Script());
  const Late sketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchCircles")(L"AddByCenterRadius", Late(RunningHost())(L"Point2d", 1.0, 2.0), 0.5);
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late extrusions = model(L"Features")(L"ExtrudeFeatures");
  const Late bore =
      extrusions(L"AddThroughAll", profile, LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  EXPECT_OK(bore.Result());
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", bore);
  EXPECT_OK(proxy.Result());
  const Late spare = extrusions(L"CreateDefinition", profile, LONG{kCutOperation});
  const Late chamfer(
      SeedAssemblyChamfer(assembly, upper.Object(), RDxChamferTypeEnum::kDistance, true, false));
  const Late chamferProxy = placed(L"CreateGeometryProxy", chamfer);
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
  const Late path = model(L"Features")(L"CreatePath", line);
  CMxFinishConstraint* seeded = nullptr;
  assembly.Edit([&] {
    RDxFragment& fragment = assembly.Fragment();
    seeded = fragment.Create<CMxFinishConstraint>(fragment.Create<CMxFinishState>());
    seeded->SetName(fragment.NextName(L"Finish"));
    seeded->ShowInBrowser();
  });
  const Late finish(assembly.Wrap<IDispatch>(seeded));
  const Late finishProxy = placed(L"CreateGeometryProxy", finish);
  EXPECT_OK(finishProxy.Result());
  EXPECT_OK(path.Result());
  return {{block, assembly, top},
          {proxy.Object().p, spare.Object().p, upper.Object().p, chamfer.Object().p,
           chamferProxy.Object().p, model(L"Features")(L"ChamferFeatures").Object().p,
           bore(L"Definition").Object().p, proxy(L"Definition").Object().p, group.Object().p,
           groupProxy.Object().p, clients.Object().p, path.Object().p,
           model(L"Features")(L"FaceOffsetFeatures").Object().p,
           model(L"Features")(L"MidSurfaceFeatures").Object().p,
           model(L"Features")(L"FinishFeatures").Object().p, finish.Object().p,
           finishProxy.Object().p}};
}
