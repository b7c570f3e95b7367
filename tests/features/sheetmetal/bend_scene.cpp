/*
 * Builds a 4 by 2 cm plate through the scripting interface, then goes to the model beneath it to
 * record a bend between the plate's first two faces, and asks the part's private sheet-metal
 * factory for the API object of that record. A step that fails is reported and the steps that need
 * its result are passed over, so the scene then comes back with a null bend.
 */
#include "features/sheetmetal/bend_scene.h"

#include "apikit/document_support.h"
#include "apikit/sheet_metal_factory.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "idl/features/sheetmetal/bend.h"
#include "sheetmodel/parent_features.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

Scene BendScene() {
  const TestDocument part = NewSheetMetalPart();
  const Late script(part.Script());
  const CComPtr<CKxApplication> application = RunningHost();
  const Late host(application.p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late faces = script(L"PartFeatures")(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  const auto* group = NodeOf<MBxFaceFeature>(face.Object());
  RDxFeature* plate = group ? group->GetPlate() : nullptr;
  EXPECT_TRUE(plate && plate->GetOutputBody());
  CComPtr<Bend> bend;
  // The check is made again as a condition because EXPECT_TRUE reports and carries on; without it
  // a null plate would be dereferenced here.
  if (plate && plate->GetOutputBody()) {
    const std::vector<MIxFACE> sides = PartsOf<MIxFACE>(plate->GetOutputBody());
    MBxBendRecord* record = nullptr;
    EXPECT_OK(part.Service(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService)
                  .AddBendRecord(*plate, sides.at(0), sides.at(1), false, record));
    CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
    EXPECT_OK(part.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
    if (record && sheetMetal) {
      EXPECT_OK(sheetMetal->GetBendObject(MBxReadBend(*record), KX_IID_AND_OUT(&bend)));
    }
  }
  return {{part}, {bend.p}};
}
