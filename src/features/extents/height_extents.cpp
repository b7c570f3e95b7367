/*
 * Answers and changes the height of a flange for the extent objects that clients hold. The getters
 * keep no copy of the height: they go through ReadHeight, which finds the owner's feature and has
 * the sheet-metal service fill a fresh KxFlangeHeightData. The setters go through SetHeight, which
 * takes the feature for edit and hands the change to the same service. HeightKindOf derives the
 * kind from the profile's numeric types, and ValidateKind compares it with the kind of the object,
 * so where that check runs, an object fails once its flange has moved to another kind of height.
 */
#include "features/extents/height_extents.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "core/model/sheet_metal.h"
#include "featsvc/sheetmetal/flange_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/sheetmetal/feature_base.h"
#include "parameters/parameter_object.h"

namespace {

// A height runs one way or the other, so the symmetric direction is refused along with unknown
// codes.
bool IsHeightDirection(LONG direction) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection;
}

HRESULT ServiceOf(const KxExtentOwner& owner, IKxSheetMetalFeatureService*& service) {
  service = nullptr;
  KX_REQUIRE(owner.IsPartFeature(), E_FAIL);
  return KxGetSheetMetalService(&owner.Factory(), service);
}

HRESULT HandOutParameter(const KxExtentOwner& owner, RDxReal* parameter, Parameter** result) {
  KX_REQUIRE(parameter, E_FAIL);
  return KxGetParameterObject(owner.Factory(), parameter, result);
}

}  // namespace

// An aligned distance has a datum three below the unaligned one of the same height type: type 1
// gives 0x12702 when aligned and 0x12705 when not. Type 3 has a single datum, whatever the
// alignment. For other types, 0 and 4 among them, `datum` is left as it was.
HRESULT KxHeightDatumOf(const MBxFlangeProfile& profile, LONG& datum) {
  const bool aligned = profile.IsHeightDistanceAligned();
  switch (profile.GetHeightType()) {
    case 1:
      datum = aligned ? 0x12702 : 0x12705;
      return S_OK;
    case 2:
      datum = aligned ? 0x12701 : 0x12704;
      return S_OK;
    case 3:
      datum = 0x12703;
      return S_OK;
    default:
      return E_NOTIMPL;
  }
}

// `data` is reset first, so a failure never leaves values of an earlier read in it. With
// `plateOnly` false the kind of feature is not tested, and one without a profile state ends in
// E_FAIL instead of E_NOTIMPL. Callers use `data.profile` without a test, so they may do so only
// after success.
HRESULT CKxFlangeHeightExtentBase::ReadHeight(const KxExtentOwner& owner, bool plateOnly,
                                              RDxFeature*& plate, KxFlangeHeightData& data) {
  data = {};
  KX_TRY(owner.GetFeatureToRead(plate));
  if (plateOnly) {
    KX_REQUIRE(KxIsFlangePlate<MBxFlangeFeature>(plate), E_NOTIMPL);
  }
  const MBxFlangeProfile* wire = plate->GetState(MBxFlangePlate::kProfile);
  KX_REQUIRE(wire, E_FAIL);
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(ServiceOf(owner, service));
  return service->Flanges().GetFlangeProfile(*wire, data);
}

// The bend location matters only for height type 0: with location 0 or 4 it is a legacy distance,
// while type 0 with location 2 is a plain distance. That last height has no datum, so
// get_HeightDatum answers E_NOTIMPL for it although its kind is valid.
HRESULT CKxFlangeHeightExtentBase::HeightKindOf(const KxExtentOwner& owner,
                                                PartFeatureExtentEnum& kind) {
  RDxFeature* plate = nullptr;
  KxFlangeHeightData data;
  KX_TRY(ReadHeight(owner, false, plate, data));
  const LONG height = data.profile->GetHeightType();
  const LONG location = data.profile->GetBendLocationType();
  if (height == 4) {
    kind = kToHeightExtent;
  } else if (height == 0 && (location == 0 || location == 4)) {
    kind = kLegacyDistanceHeightExtent;
  } else if (height >= 0 && height <= 3) {
    kind = kDistanceHeightExtent;
  } else {
    return E_NOTIMPL;
  }
  return S_OK;
}

// The service is fetched before the feature is taken for edit, so an owner that is no part feature
// is refused without touching it. The service needs two features: the plate, which the owner
// stands for, and the flange, which is the plate's parent in the browser.
HRESULT CKxFlangeHeightExtentBase::SetHeight(const KxExtentOwner& owner, LONG direction, LONG datum,
                                             LONG change, bool legacy) {
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(ServiceOf(owner, service));
  RDxFeature* plate = nullptr;
  KX_TRY(owner.GetFeatureToEdit(plate));
  KX_REQUIRE(KxIsFlangePlate<MBxFlangeFeature>(plate), E_NOTIMPL);
  auto* flange = KxMetaCast<MBxFlangeFeature>(KxGetBrowserParent(plate));
  KX_REQUIRE(flange, E_FAIL);
  return service->Flanges().SetDistanceHeight(*plate, *flange, {}, direction, datum, change,
                                              legacy);
}

// E_FAIL means that the height is of another kind; failures of the read itself, such as E_NOTIMPL
// for a height type outside 0 to 4, come through unchanged.
HRESULT CKxFlangeHeightExtentBase::ValidateKind(const KxExtentOwner& owner,
                                                PartFeatureExtentEnum own) {
  PartFeatureExtentEnum kind = {};
  KX_TRY(HeightKindOf(owner, kind));
  return kind == own ? S_OK : E_FAIL;
}

// The caller's check has already run when this starts, but its outcome is returned only after
// `result` is cleared, so the client gets null on a failed check too. A missing parameter, such as
// the offset of a height without one, gives E_FAIL.
HRESULT CKxFlangeHeightExtentBase::GetHeightParameter(const KxExtentOwner& owner, HRESULT valid,
                                                      bool toOffset, Parameter** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(valid);
  RDxFeature* plate = nullptr;
  KxFlangeHeightData data;
  KX_TRY(ReadHeight(owner, true, plate, data));
  return HandOutParameter(owner, toOffset ? data.toOffset : data.height, result);
}

// The kind of the height is not checked, so the direction is read for whichever kind the flange
// has now. `value` is written only on success.
HRESULT CKxFlangeHeightExtentBase::GetHeightDirection(const KxExtentOwner& owner,
                                                      PartFeatureExtentDirectionEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxFeature* plate = nullptr;
  KxFlangeHeightData data;
  KX_TRY(ReadHeight(owner, false, plate, data));
  *value = data.reversed ? kReversedExtentDirection : kDefaultExtentDirection;
  return S_OK;
}

HRESULT CKxDistanceHeightExtent::ValidateAgainstOwner() const {
  return ValidateKind(Owner(), Kind());
}

HRESULT CKxDistanceHeightExtent::get_Distance(Parameter** result) {
  return GetHeightParameter(Owner(), ValidateAgainstOwner(), false, result);
}

HRESULT CKxDistanceHeightExtent::get_Direction(PartFeatureExtentDirectionEnum* value) {
  return GetHeightDirection(Owner(), value);
}

// The code is tested before SetHeight, so a refused direction never reaches the edit. The change
// code tells the service that this call is about the direction; a datum goes with it because
// SetHeight takes both.
HRESULT CKxDistanceHeightExtent::put_Direction(PartFeatureExtentDirectionEnum value) {
  KX_REQUIRE(IsHeightDirection(value),
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode));
  return SetHeight(Owner(), value, 0x12701, kFlangeHeightDirection, false);
}

// The datum comes from the profile as it is now, without a check of the kind: a flange that has
// become a to-height has type 4 and gives E_NOTIMPL.
HRESULT CKxDistanceHeightExtent::get_HeightDatum(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxFeature* plate = nullptr;
  KxFlangeHeightData data;
  KX_TRY(ReadHeight(Owner(), false, plate, data));
  return KxHeightDatumOf(*data.profile, *value);
}

HRESULT CKxDistanceHeightExtent::put_HeightDatum(LONG value) {
  return SetHeight(Owner(), kDefaultExtentDirection, value, kFlangeHeightMeasure, false);
}

HRESULT CKxLegacyDistanceHeightExtent::ValidateAgainstOwner() const {
  return ValidateKind(Owner(), Kind());
}

HRESULT CKxLegacyDistanceHeightExtent::get_Distance(Parameter** result) {
  return GetHeightParameter(Owner(), ValidateAgainstOwner(), false, result);
}

HRESULT CKxLegacyDistanceHeightExtent::get_Direction(PartFeatureExtentDirectionEnum* value) {
  return GetHeightDirection(Owner(), value);
}

// Same path as for the plain distance, except that the last argument marks the height as a legacy
// one for the service.
HRESULT CKxLegacyDistanceHeightExtent::put_Direction(PartFeatureExtentDirectionEnum value) {
  KX_REQUIRE(IsHeightDirection(value),
             KxRefuseArgument(E_INVALIDARG, L"Direction", KxArgumentFault::kUnknownCode));
  return SetHeight(Owner(), value, 0x12701, kFlangeHeightDirection, true);
}

HRESULT CKxToHeightExtent::ValidateAgainstOwner() const {
  return ValidateKind(Owner(), Kind());
}

HRESULT CKxToHeightExtent::get_ToOffset(Parameter** result) {
  return GetHeightParameter(Owner(), ValidateAgainstOwner(), true, result);
}

// The reference is either a point of the model or a piece of topology, and the point wins when
// both are set. Both ways build the client's object in the owner's occurrence, so it belongs to
// the same context as the feature object.
HRESULT CKxToHeightExtent::get_ToPoint(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(ValidateAgainstOwner());
  RDxFeature* plate = nullptr;
  KxFlangeHeightData data;
  KX_TRY(ReadHeight(Owner(), true, plate, data));
  const MBxFlangeReference& reference = data.profile->GetToPoint();
  CCalvoraPvtFactory& factory = Owner().Factory();
  if (RDxPoint3* point = reference.point.get()) {
    return factory.GetObjectFromRefInContext(point, Owner().Occurrence(), KX_IID_AND_OUT(result));
  }
  // Otherwise a vertex of a body, as the model matches it now.
  const RDxTopology* vertex = reference.entity.get();
  // A null reference and one that matches nothing both end as an empty list, which the next test
  // turns into E_FAIL. Of several matches the first is used, and it must be a vertex.
  const std::vector<MIxENTITY> matched = vertex ? vertex->GetEntities() : std::vector<MIxENTITY>();
  KX_REQUIRE(!matched.empty() && matched.front().Kind() == MIxKind::kVertex, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(matched.front(), Owner().Occurrence(), KX_IID_AND_OUT(result));
}

// `extent` is null after any failure. An unknown kind gives E_FAIL, and E_OUTOFMEMORY is left for
// an object that could not be made.
HRESULT KxMakeFlangeHeightExtent(CKxPartFeatureBase& owner, LONG kind,
                                 CComPtr<PartFeatureExtent>& extent) {
  extent = nullptr;
  switch (kind) {
    case kDistanceHeightExtent:
      extent = KxNew<CKxDistanceHeightExtent>(owner).p;
      break;
    case kLegacyDistanceHeightExtent:
      extent = KxNew<CKxLegacyDistanceHeightExtent>(owner).p;
      break;
    case kToHeightExtent:
      extent = KxNew<CKxToHeightExtent>(owner).p;
      break;
    default:
      return E_FAIL;
  }
  return extent ? S_OK : E_OUTOFMEMORY;
}

// The plate test comes before ReadHeight because a feature that is no flange is a normal answer
// here, not an error; ReadHeight would report it as a failure.
HRESULT KxGetFlangePlateHeightDistance(CKxPartFeatureBase& owner, RDxReal*& distance) {
  distance = nullptr;
  const KxExtentOwner extentOwner(owner);
  RDxFeature* plate = nullptr;
  KX_TRY(extentOwner.GetFeatureToRead(plate));
  if (!KxIsFlangePlate<MBxFlangeFeature>(plate)) {
    return S_OK;
  }
  KxFlangeHeightData data;
  KX_TRY(CKxFlangeHeightExtentBase::ReadHeight(extentOwner, false, plate, data));
  distance = data.height;
  return S_OK;
}

HRESULT KxGetFlangePlateToOffset(CKxPartFeatureBase& owner, RDxReal*& offset) {
  offset = nullptr;
  const KxExtentOwner extentOwner(owner);
  RDxFeature* plate = nullptr;
  KX_TRY(extentOwner.GetFeatureToRead(plate));
  KX_REQUIRE(KxIsFlangePlate<MBxFlangeFeature>(plate), E_NOTIMPL);
  KxFlangeHeightData data;
  KX_TRY(CKxFlangeHeightExtentBase::ReadHeight(extentOwner, false, plate, data));
  offset = data.toOffset;
  return offset ? S_OK : E_FAIL;
}
