/*
 * Builds a part with a block, two datum identifiers and a frame made through the service, and
 * places it in an assembly. The made frame's specifications are read once without a context and
 * once through the occurrence, and a definition in memory gets a specification and a datum list of
 * its own. The objects gather as late-bound results, are checked in one loop at the end and go
 * into the scene together with both documents.
 */
#include "annotations/gdt/specifications_scene.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/codes.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"
#include "support/transients.h"

namespace {

// A datum identifier of the label on the block's bottom.
DUx3daDatumIdConstraint* AddSpecIdentifier(const TestDocument& part, IKxGdtService& service,
                                           const RDxBody* solid, const wchar_t* label) {
  KxAnchorRecord anchor;
  // Top and bottom are asked for with the same direction {0, 0, 1}; the point's height, 0 here and
  // 4 for the frame, tells them apart.
  anchor.entity = FaceOf(solid, {0, 0, 0}, {0, 0, 1});
  anchor.point = {1, 1, 0};
  DUx3daDatumIdConstraint* identifier = nullptr;
  EXPECT_OK(service.CreateDatumIdentifier(
      part.Root(), {label, {kXY, anchor, ZmGePoint3d(1, -1, 0)}}, identifier));
  return identifier;
}

}  // namespace

Scene SpecificationsScene() {
  const TestDocument part = NewPart();
  RDxBody* solid = AddBlock(part, 2, 3, 4);
  IKxGdtService& service = *KxGetInterface<IKxGdtService>(&part.Database());
  DUx3daDatumIdConstraint* a = AddSpecIdentifier(part, service, solid, L"A");
  DUx3daDatumIdConstraint* b = AddSpecIdentifier(part, service, solid, L"B");

  UCx3daGDTUtil util;
  UCx3daGDTDataRow row;
  row.SetBaseData(0, 5, 0.1, -1, 0, 16, 0);
  DUx3daGDTCompositeDatumData compartment;
  compartment.first.datum = a->GetNameState();
  // A and B share one compartment as datum and co-datum, so one referenced datum entry of the line
  // stands for both.
  compartment.first.coDatum = b->GetNameState();
  compartment.first.coDatumModifiers = {93};
  row.data.datums = {compartment};
  util.AddDataRow(row);
  KxAnchorRecord anchor;
  anchor.entity = FaceOf(solid, {0, 0, 4}, {0, 0, 1});
  anchor.point = {1, 1, 4};
  DUx3daGDTConstraint* frame = nullptr;
  EXPECT_OK(service.CreateFeatureControlFrame(
      part.Root(), {ZmGePlane({0, 0, 4}, {1, 0, 0}, {0, 1, 0}), anchor, ZmGePoint3d(3, 1, 4)}, util,
      frame));

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  std::vector<CComPtr<IUnknown>> objects;
  std::vector<Late> kept;
  // The casts give both entries one type, without which the braced list could not be deduced. The
  // null context yields the part's own objects.
  for (IUnknown* context :
       {static_cast<IUnknown*>(nullptr), static_cast<IUnknown*>(occurrence.p)}) {
    const Late specifications =
        Late(part.Wrap<IDispatch>(frame, context))(L"Definition")(L"Specifications");
    const Late specification = specifications(L"Item", LONG{1});
    const Late referenced = specification(L"ReferencedDatums");
    kept.insert(kept.end(),
                {specifications, specification, referenced, referenced(L"Item", LONG{1})});
  }
  const Late top = Late(part.Script())(L"ModelAnnotations");
  const Late definition = top(L"FeatureControlFrames")(
      L"CreateDefinition",
      Late(part.Script())(L"CreateGeometryIntent",
                          Late(ObjectOf<IDispatch>(part, FaceOf(solid, {0, 0, 4}, {0, 0, 1})))),
      top(L"CreateAnnotationPlaneDefinition",
          Late(ObjectOf<IDispatch>(part, FaceOf(solid, {0, 0, 4}, {0, 0, 1})))),
      Late(Transient<Point>(ZmGePoint3d(3, 1, 4))));
  const Late transients = definition(L"Specifications");
  // The client's code 16 is the characteristic that the row above gives as 5.
  const Late transient = transients(L"Add", LONG{kSpecificationGroup0}, 16, 0.1);
  const Late list = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(list(L"Add", Late(part.Wrap<IDispatch>(a))).Result());
  const Late transientDatums = transient(L"ReferencedDatums");
  kept.insert(kept.end(), {transients, transient, transientDatums, transientDatums(L"Add", list)});
  // Four objects for each of the two contexts and four of the definition make twelve.
  for (const Late& object : kept) {
    EXPECT_OK(object.Result());
    objects.emplace_back(object.Object());
  }
  return {{part, assembly}, objects};
}
