/*
 * Builds one cube part, places it three times along X in an assembly, and mates a face of the
 * first block to a face of the second. Both settings objects of that mate are then filled in and
 * returned beside the two documents, for a caller to drive.
 */
#include "assembly/drives_scene.h"

#include "idl/assembly/constraints.h"
#include "idl/assembly/drive_settings.h"
#include "support/solids.h"

Scene DrivesScene() {
  const TestDocument part = NewPart();
  RDxBody* cube = AddBlock(part, 2, 2, 2);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> a = assembly.Place(part, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b = assembly.Place(part, 5, 0, 0);
  const CComPtr<ComponentOccurrence> c = assembly.Place(part, 9, 0, 0);
  // Grounding holds the outer blocks still while the mate's offset changes.
  EXPECT_OK(a->put_Grounded(VARIANT_TRUE));
  EXPECT_OK(c->put_Grounded(VARIANT_TRUE));

  const auto face = [&](ComponentOccurrence* occurrence, std::size_t index) {
    // All occurrences share the one cube, so the proxy is what tells a's face from b's.
    return ProxyOf<IDispatch>(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(cube)[index]), occurrence);
  };
  const auto constraints =
      assembly.Collection<AssemblyConstraints>(&_IKxCalvoraPvtFactory::GetAssemblyConstraints);
  const CComVariant none;
  const auto mate =
      Get(constraints, &AssemblyConstraints::AddMate, face(a, 3), face(b, 5), CComVariant(1.0),
          LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity}, none, none);

  const auto drive = Get(mate, &MateConstraint::get_DriveSettings);
  EXPECT_OK(drive->put_StartValue(CComBSTR(L"0 cm")));
  EXPECT_OK(drive->put_EndValue(CComBSTR(L"6 cm")));
  // As an amount of value, 3 cm takes the offset from 0 through 3 to 6 cm in two steps.
  EXPECT_OK(drive->SetIncrement(kAmountOfValueDriveIncrement, CComBSTR(L"3 cm")));
  EXPECT_OK(drive->put_PauseDelay(0));
  EXPECT_OK(drive->put_CollisionDetection(VARIANT_TRUE));
  const auto settings = Get(mate, &MateConstraint::get_DriveConstraintSettings);
  EXPECT_OK(settings->put_PauseDelay(0.001));
  return {{part, assembly}, {drive.p, settings.p}};
}
