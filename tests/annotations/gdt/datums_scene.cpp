/*
 * Builds one part with annotations and gathers interface pointers to them from two sides. The
 * datums and the tolerance feature are made first through the GDT service as model nodes; the
 * part's script interface then reaches the same annotations as a client would. The occurrence in
 * an assembly comes last, because the two proxies need both the nodes and a placed part.
 */
#include "annotations/gdt/datums_scene.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "apikit/private_factory.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"

Scene DatumsScene() {
  const TestDocument part = NewPart();
  IKxGdtService& service = *KxGetInterface<IKxGdtService>(&part.Database());
  std::vector<UCx3daDatumTargetUtil> utils(2);
  for (UCx3daDatumTargetUtil& util : utils) {
    util.type = DUxDatumTargetState::EDatumTargetType::kRectangularArea;
    util.widthText = L"2 mm";
    util.heightText = L"3 mm";
  }
  // Only the second target gets an index here; the first keeps the default one.
  utils[1].index = 2;
  DUx3daDatumCollector* datum = nullptr;
  EXPECT_OK(service.CreateDatumTargets(part.Root(), L"A", utils, datum));
  DUx3daDatumIdConstraint* identifier = nullptr;
  EXPECT_OK(service.CreateDatumIdentifier(part.Root(), {L"B", {}}, identifier));
  DUx3daToleranceFeature* feature = nullptr;
  // The identifier's datum becomes a child of this feature and so leaves the datums collection,
  // which makes item 1 below the datum of targets.
  EXPECT_OK(service.CreateToleranceFeature(
      part.Root(), nullptr,
      {kFirstToleranceFeature + 1, {}, {identifier->GetNameState()->GetDatumCollector()}, L"scene"},
      L"", feature));

  const Late document = Late(part.Script());
  const Late datums = document(L"ModelAnnotations")(L"Datums");
  const Late host = Late(RunningHost());
  const Late points = host(L"NewCollection");
  EXPECT_OK(
      points(L"Add", document(L"WorkPoints")(L"AddFixed", host(L"Point", 1.0, 1.0, 2.0))).Result());
  // The definition is created but not passed to Add, so it stays transient.
  const Late transient = datums(L"CreateDefinition", points);
  EXPECT_OK(transient.Result());
  const CComPtr<ModelDatumFeaturesEnumerator> features = GetAs<ModelDatumFeaturesEnumerator>(
      part.Factory(), &_IKxCalvoraPvtFactory::GetModelDatumFeaturesEnumerator);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> datumProxy = part.Wrap<IDispatch>(datum, occurrence);
  const CComPtr<IDispatch> featureProxy =
      part.Wrap<IDispatch>(feature->GetDatumFeatures().front(), occurrence);
  // The raw pointers are read while the local smart pointers still hold their objects.
  return {{part, assembly},
          {datums.Object().p, datums(L"Item", LONG{1})(L"Definition").Object().p,
           transient.Object().p, features.p, datumProxy.p, featureProxy.p}};
}
