/*
 * Implements the stations along a loft's centre line and the collection that lists them, both for
 * a client's definition and for a loft in the model. A station of a definition keeps its values in
 * its own record; a live one wraps a loft point, reads it again for each call and sends a whole
 * record to the host for each change. Every interface call on a station begins with CheckUsable.
 * The host knows a live station by its 0-based index in the list from ListPoints, so IndexOf must
 * look it up just before an edit. Adding or removing needs IsAvailable, and on a definition it
 * ends with UpdateType.
 */
#include "features/swept/loft/loft_section_dimensions.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "features/swept/loft/loft_definition.h"
#include "features/swept/loft/loft_feature.h"

namespace {

// Both ends count, so 0.0 and 1.0 pass. NaN fails both comparisons and is refused with the rest.
bool IsFraction(double position) {
  return position >= 0.0 && position <= 1.0;
}

// A position that is no distance is a fraction of the loft's length. An empty `argument` is the
// one that the member is about.
HRESULT RequirePosition(const CKxLoftSectionDimension::Record& record, std::wstring_view argument) {
  // With positionIsDistance clear, 1.5 is refused; with it set, 1.5 passes, since no range is
  // checked for a distance here.
  return record.positionIsDistance || IsFraction(record.position)
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOutOfRange, L"0 to 1");
}

// VARIANT_TRUE is -1, while a client may pass 1 for true. Bringing every nonzero value to
// VARIANT_TRUE lets Change compare flags with a plain ==.
VARIANT_BOOL Flag(bool value) {
  return value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

// A dimension.

CKxLoftSectionDimension::CKxLoftSectionDimension(CKxLoftSectionDimensions& owner,
                                                 const Record& record)
    : KxAutomation(owner), live_(false), record_(record) {}

// record_ keeps its defaults here and is not read for a live station; Read goes to the point
// instead.
CKxLoftSectionDimension::CKxLoftSectionDimension(CKxLoftSectionDimensions& owner, RDxNode& point)
    : KxAutomation(owner), place_(point), live_(true) {}

// Two ways to be unusable: the station was detached, as Delete does, or it is live and its point
// can no longer be found. A station of a definition has no node, so the second test applies to
// live ones only.
HRESULT CKxLoftSectionDimension::CheckUsable() const {
  KX_REQUIRE(!place_.IsDetached(), KxFailDetached(*this));
  KX_REQUIRE(!live_ || place_.Node(), E_FAIL);
  return S_OK;
}

// Translates the point's own terms into the record's, and two flags turn round on the way:
// byParameter becomes "not a distance", byArea becomes "not a scale". A point that does not drive
// reads as size 0 and no scale, whatever its values hold.
HRESULT CKxLoftSectionDimension::ReadPoint(Record& record) const {
  const auto* point = KxMetaCast<RDxAreaLoftPoint>(place_.Node());
  KX_REQUIRE(point, E_INVALIDARG);
  const RDxAreaLoftPoint::Values& values = point->GetValues();
  record.position = values.position;
  record.driving = Flag(values.driving);
  record.positionIsDistance = Flag(!values.byParameter);
  record.size = values.driving ? values.size : 0;
  record.sizeIsScale = Flag(values.driving && !values.byArea);
  return S_OK;
}

// The one place where the two sorts of station part for reading. The getters, Change and
// RequireDriving go through it and need not know which sort they have.
HRESULT CKxLoftSectionDimension::Read(Record& record) const {
  if (!live_) {
    record = record_;
    return S_OK;
  }
  return ReadPoint(record);
}

// Sends all five values at once, because the host's edit takes a complete station. The position is
// checked against the flag in the same record, so changing the flag alone can be refused: a
// station at distance 3.0 cannot become a fraction, as 3.0 lies outside 0 to 1.
HRESULT CKxLoftSectionDimension::ApplyRecord(const Record& record) const {
  CKxLoftFeature* loft = Owner().Feature();
  KX_REQUIRE(loft, E_INVALIDARG);
  KX_TRY(RequirePosition(record, {}));
  // The cast is needed because IndexOf takes a non-const station to reach Place(), which has no
  // const form. The station is not changed by it.
  const LONG index = Owner().IndexOf(const_cast<CKxLoftSectionDimension&>(*this));
  KX_REQUIRE(index >= 0, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(loft->BeginLoftEdit(feature, operations));
  return operations->EditLoftSectionDimension(
      *feature, index, record.driving != VARIANT_FALSE, record.position,
      record.positionIsDistance != VARIANT_FALSE, record.size, record.sizeIsScale != VARIANT_FALSE);
}

template <class Value>
HRESULT CKxLoftSectionDimension::Change(Value Record::*field, Value value) {
  // Starts from the full current record, so that a live edit sends the other four values back as
  // they were read. Setting position to 0.5 on a driving station at 0.25 sends 0.5 with the old
  // size and flags.
  Record record;
  KX_TRY(Read(record));
  if (record.*field == value) {
    return S_OK;
  }
  // A station of a definition only stores the value; nothing is sent, and RequirePosition is not
  // run on this path.
  if (!live_) {
    record_.*field = value;
    return S_OK;
  }
  KX_REQUIRE(Owner().IndexOf(*this) >= 0, E_INVALIDARG);
  record.*field = value;
  return ApplyRecord(record);
}

// Size and its scale flag mean something only on a driving station, so their getters and setters
// call this first. A failed read also ends as E_FAIL here, not as its own code.
HRESULT CKxLoftSectionDimension::RequireDriving() const {
  Record record;
  KX_REQUIRE(SUCCEEDED(Read(record)) && record.driving, E_FAIL);
  return S_OK;
}

HRESULT CKxLoftSectionDimension::Delete() {
  KX_TRY(CheckUsable());
  // Removal may drop the collection's reference, which could be the last one. Holding one here
  // keeps place_ valid for the Detach that follows.
  const CComPtr<CKxLoftSectionDimension> self(this);
  KX_TRY(Owner().Remove(*this));
  // Done only after the removal worked, so a station whose removal failed stays usable. From here
  // on CheckUsable refuses it.
  place_.Detach();
  return S_OK;
}

HRESULT CKxLoftSectionDimension::get_Driving(VARIANT_BOOL* driving) {
  KX_TRY(CheckUsable());
  KX_CLEAR_OUT(driving);
  Record record;
  KX_TRY(Read(record));
  *driving = record.driving;
  return S_OK;
}

HRESULT CKxLoftSectionDimension::put_Driving(VARIANT_BOOL driving) {
  KX_TRY(CheckUsable());
  // Only a station of a definition stores the normalised flag. A live one passes the value on, and
  // ApplyRecord turns it into a bool for the host.
  const VARIANT_BOOL stored = live_ ? driving : Flag(driving != VARIANT_FALSE);
  // Switching off, or any change on a definition, touches just this flag. Only a live station that
  // is switched on needs a size along with it.
  if (!live_ || driving == VARIANT_FALSE) {
    return Change(&Record::driving, stored);
  }
  Record record;
  KX_TRY(Read(record));
  if (record.driving == driving) {
    return S_OK;
  }
  // A station that starts to drive starts at the section's own size.
  record.driving = driving;
  // ReadPoint gave size 0 and no scale, because the point was not driving. Sending those would ask
  // for a driving station of size 0, so a scale of 1.0 goes out in the same edit as the flag.
  record.size = 1.0;
  record.sizeIsScale = VARIANT_TRUE;
  return ApplyRecord(record);
}

HRESULT CKxLoftSectionDimension::get_Position(double* position) {
  KX_TRY(CheckUsable());
  KX_REQUIRE(position, E_INVALIDARG);
  Record record;
  KX_TRY(Read(record));
  *position = record.position;
  return S_OK;
}

HRESULT CKxLoftSectionDimension::put_Position(double position) {
  KX_TRY(CheckUsable());
  return Change(&Record::position, position);
}

HRESULT CKxLoftSectionDimension::get_PositionIsDistance(VARIANT_BOOL* isDistance) {
  KX_TRY(CheckUsable());
  KX_CLEAR_OUT(isDistance);
  Record record;
  KX_TRY(Read(record));
  *isDistance = record.positionIsDistance;
  return S_OK;
}

HRESULT CKxLoftSectionDimension::put_PositionIsDistance(VARIANT_BOOL isDistance) {
  KX_TRY(CheckUsable());
  return Change(&Record::positionIsDistance,
                live_ ? isDistance : Flag(isDistance != VARIANT_FALSE));
}

HRESULT CKxLoftSectionDimension::get_Size(double* size) {
  KX_TRY(CheckUsable());
  KX_TRY(RequireDriving());
  KX_REQUIRE(size, E_INVALIDARG);
  Record record;
  KX_TRY(Read(record));
  *size = record.size;
  return S_OK;
}

HRESULT CKxLoftSectionDimension::put_Size(double size) {
  KX_TRY(CheckUsable());
  // Comes before Change, so a size set on a station that does not drive gives E_FAIL, even if the
  // value equals the stored one.
  KX_TRY(RequireDriving());
  return Change(&Record::size, size);
}

HRESULT CKxLoftSectionDimension::get_SizeIsScale(VARIANT_BOOL* isScale) {
  KX_TRY(CheckUsable());
  KX_TRY(RequireDriving());
  KX_CLEAR_OUT(isScale);
  Record record;
  KX_TRY(Read(record));
  *isScale = record.sizeIsScale;
  return S_OK;
}

HRESULT CKxLoftSectionDimension::put_SizeIsScale(VARIANT_BOOL isScale) {
  KX_TRY(CheckUsable());
  KX_TRY(RequireDriving());
  return Change(&Record::sizeIsScale, live_ ? isScale : Flag(isScale != VARIANT_FALSE));
}

// The collection.

CKxLoftSectionDimensions::CKxLoftSectionDimensions(CKxLoftDefinition& definition)
    : KxLoftChildren(definition, nullptr, &definition) {}

CKxLoftSectionDimensions::CKxLoftSectionDimensions(CKxLoftFeature& feature)
    : KxLoftChildren(feature, &feature, nullptr) {}

// Stations need a centre line. A live loft shows this by its type, centre line or area; a
// definition by having a centre line object set. A getter that fails counts as not available.
bool CKxLoftSectionDimensions::IsAvailable() const {
  if (IsLive()) {
    LoftTypeEnum type = kRegularLoft;
    return SUCCEEDED(Feature()->get_LoftType(&type)) &&
           (type == kCentreLineLoft || type == kAreaLoft);
  }
  CComPtr<IDispatch> centreLine;
  return SUCCEEDED(Definition()->get_CentreLine(&centreLine)) && centreLine;
}

// Defines the order and the numbering that IndexOf, get_Item and the host edits share. A loft
// without a point set yields an empty list and S_OK, while a null point inside the set is a
// failure.
HRESULT CKxLoftSectionDimensions::ListPoints(std::vector<RDxAreaLoftPoint*>& points) const {
  points.clear();
  const RDxFeature* feature = Feature()->GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  const RDxAreaLoftPointSet* set = feature->GetState(RDxLoft::kAreaPoints);
  if (!set) {
    return S_OK;
  }
  for (RDxAreaLoftPoint* point : set->GetLoftPoints()) {
    KX_REQUIRE(point, E_FAIL);
    // Points with a section index sit on a section and are left out. With section indices 0, -1,
    // 1, -1 the list holds the second and fourth points, which get indices 0 and 1.
    if (point->GetValues().sectionIndex == -1) {
      points.push_back(point);
    }
  }
  return S_OK;
}

// A station of a definition is found by object identity. A live one is found by its node, since
// separate wrappers may stand for the same point.
LONG CKxLoftSectionDimensions::IndexOf(CKxLoftSectionDimension& dimension) const {
  if (!IsLive()) {
    const auto dimensions = Transients();
    const auto found = std::ranges::find_if(
        dimensions,
        [&](const CComPtr<CKxLoftSectionDimension>& held) { return held == &dimension; });
    return found == dimensions.end() ? -1 : static_cast<LONG>(found - dimensions.begin());
  }
  std::vector<RDxAreaLoftPoint*> points;
  RSeIDed* node = dimension.Place().Node();
  if (!node || FAILED(ListPoints(points))) {
    return -1;
  }
  const auto found = std::ranges::find(points, node);
  return found == points.end() ? -1 : static_cast<LONG>(found - points.begin());
}

HRESULT CKxLoftSectionDimensions::Remove(CKxLoftSectionDimension& dimension) {
  KX_REQUIRE(IsAvailable(), E_FAIL);
  if (!IsLive()) {
    KX_REQUIRE(Holds(dimension), E_INVALIDARG);
    KxLoftChildren::Remove(dimension);
    return UpdateType();
  }
  // The index is taken while the point is still listed, as the host needs it to know what to
  // remove.
  const LONG index = IndexOf(dimension);
  KX_REQUIRE(index >= 0, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(Feature()->BeginLoftEdit(feature, operations));
  KX_TRY(operations->RemoveLoftSectionDimension(*feature, index));
  // Runs only once the host has removed the point; on a failure there the collection keeps its
  // wrapper.
  KxLoftChildren::Remove(dimension);
  return S_OK;
}

// Goes through the public interface of `source`, so live stations end up as plain records here.
// Copies are appended to what is already held, and a failure part way leaves those made so far.
HRESULT CKxLoftSectionDimensions::CopyDimensions(LoftSectionDimensions& source) {
  LONG count = 0;
  KX_TRY(source.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<LoftSectionDimension> item;
    KX_TRY(source.get_Item(index, &item));
    KX_REQUIRE(item, E_FAIL);
    CKxLoftSectionDimension::Record record;
    KX_TRY(item->get_Position(&record.position));
    KX_TRY(item->get_PositionIsDistance(&record.positionIsDistance));
    KX_TRY(item->get_Driving(&record.driving));
    // The size getters fail on a station that does not drive, so asking for them regardless would
    // stop the copy. The record keeps its defaults of 0 and false instead.
    if (record.driving) {
      KX_TRY(item->get_Size(&record.size));
      KX_TRY(item->get_SizeIsScale(&record.sizeIsScale));
    }
    const CComPtr<CKxLoftSectionDimension> copy = KxNew<CKxLoftSectionDimension>(*this, record);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(Append(*copy));
  }
  return S_OK;
}

HRESULT CKxLoftSectionDimensions::get_Item(LONG index, LoftSectionDimension** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(index >= 1, E_INVALIDARG);
  if (!IsLive()) {
    const auto dimensions = Transients();
    KX_TRY(KxRequirePosition(index, dimensions.size(), L"index"));
    return KxHandOut(dimensions[index - 1], result);
  }
  std::vector<RDxAreaLoftPoint*> points;
  KX_TRY(ListPoints(points));
  // ListPoints accepts a loft with no point set as an empty list; an item asked of such a loft
  // ends in E_FAIL, before the index is compared with the count.
  KX_REQUIRE(Feature()->GetInternalFeature()->GetState(RDxLoft::kAreaPoints), E_FAIL);
  KX_TRY(KxRequirePosition(index, points.size(), L"index"));
  return KxHandOutMade(WrapLive(*points[index - 1]), KX_IID_AND_OUT(result));
}

HRESULT CKxLoftSectionDimensions::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  if (!IsLive()) {
    *count = static_cast<LONG>(Transients().size());
    return S_OK;
  }
  std::vector<RDxAreaLoftPoint*> points;
  KX_TRY(ListPoints(points));
  *count = static_cast<LONG>(points.size());
  return S_OK;
}

HRESULT CKxLoftSectionDimensions::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  // Both cases gather their stations first, so the enumerator runs over those present at the time
  // of this call.
  std::vector<CComPtr<CKxLoftSectionDimension>> dimensions;
  if (IsLive()) {
    std::vector<RDxAreaLoftPoint*> points;
    KX_TRY(ListPoints(points));
    for (RDxAreaLoftPoint* point : points) {
      dimensions.push_back(WrapLive(*point));
      KX_REQUIRE(dimensions.back(), E_OUTOFMEMORY);
    }
  } else {
    dimensions = Transients();
  }
  KxObjectList items;
  for (const CComPtr<CKxLoftSectionDimension>& dimension : dimensions) {
    items.emplace_back(static_cast<LoftSectionDimension*>(dimension.p));
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxLoftSectionDimensions::AddNonDriving(double position, VARIANT_BOOL positionIsDistance,
                                                LoftSectionDimension** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  // The braces fill Record in the order of its fields: position, size, driving,
  // positionIsDistance, sizeIsScale. Reordering the three flags in the struct would still compile
  // and silently swap their meaning.
  return Add({position, 0, VARIANT_FALSE, Flag(positionIsDistance != VARIANT_FALSE), VARIANT_FALSE},
             result);
}

HRESULT CKxLoftSectionDimensions::AddDriving(double position, double size,
                                             VARIANT_BOOL positionIsDistance,
                                             VARIANT_BOOL sizeIsScale,
                                             LoftSectionDimension** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return Add({position, size, VARIANT_TRUE, Flag(positionIsDistance != VARIANT_FALSE),
              Flag(sizeIsScale != VARIANT_FALSE)},
             result);
}

HRESULT CKxLoftSectionDimensions::Add(const CKxLoftSectionDimension::Record& record,
                                      LoftSectionDimension** result) {
  KX_REQUIRE(IsAvailable(), E_FAIL);
  KX_TRY(RequirePosition(record, L"position"));
  KX_CLEAR_OUT(result);
  // For a definition this object becomes the station itself. For a live loft it only carries the
  // values to the host, and the caller gets a wrapper of the real point instead.
  const CComPtr<CKxLoftSectionDimension> dimension = KxNew<CKxLoftSectionDimension>(*this, record);
  KX_REQUIRE(dimension, E_OUTOFMEMORY);
  if (IsLive()) {
    RDxFeature* feature = nullptr;
    IKxLoftOperations* operations = nullptr;
    KX_TRY(Feature()->BeginLoftEdit(feature, operations));
    KX_TRY(operations->AddLoftSectionDimension(*feature, *dimension));
    // The list is read again after the edit, and its last entry is handed out as the new station.
    // This relies on the host listing a new point last.
    std::vector<RDxAreaLoftPoint*> points;
    KX_TRY(ListPoints(points));
    KX_REQUIRE(!points.empty(), E_FAIL);
    return KxHandOutMade(WrapLive(*points.back()), KX_IID_AND_OUT(result));
  }
  KX_TRY(Append(*dimension));
  KX_TRY(KxHandOut(dimension, result));
  return UpdateType();
}
