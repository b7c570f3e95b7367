#pragma once

#include <optional>
#include <string>

#include "dsgmodel/feature.h"
#include "dsgmodel/profile/profile.h"
#include "idl/features/sheetmetal/face.h"
#include "modelquery/primitives.h"

// Which side of its profile a sheet lies on.
enum class MBxOffsetDirectionType { kNormalSide, kOtherSide, kCentred };

// The plate of a face: the prism of its closed profile, as thick as the part's sheet. It stands
// on the thickness parameter of the part's settings, so it follows the style.
class KX_HOST_API MBxPlate : public RDxFeature {
  RSE_OBJECT(MBxPlate, RDxFeature);

  static constexpr UTxGUID g_guid = KxGuid("0C3B2F55-7A1E-4D5B-9F1E-5E7C2B6A4D10");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Plate", kFaceFeatureObject};

  static constexpr RDxStateSlot<RDxProfile> kProfile = {0};
  static constexpr RDxStateSlot<MBxOffsetDirectionType> kOffsetDirection = {2};
  static constexpr RDxStateSlot<RDxReal> kThickness = {3};

  MBxPlate() : RDxFeature(kTemplate) {}

  // The prism of its profile and sheet; nothing while either is missing.
  std::optional<MIxPrism> GetPrism() const;
  std::optional<MIxShape> MakeToolShape() const override;
  // Not of a profile that bounds nothing, nor of a sheet without thickness.
  std::wstring WhyNothingIsMade() const override;

 protected:
  HRESULT Compute() override;
};
