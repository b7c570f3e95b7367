/*
 * Implements what circular, rectangular and feature-based occurrence patterns add to the common
 * pattern object. Getters read the pattern's data or its typed copy and wrap the parameter or
 * entity they find. Setters of the first two kinds check their argument, then pass a small lambda
 * to Redefine, which fills a record from the current definition, applies the lambda and gives the
 * record to the assembly service. The feature-based kind has no such record, and its setters call
 * the service directly.
 */
#include "assembly/patterns/kinds.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"
#include "assembly/patterns/elements.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/model/count_parameter.h"
#include "idl/collections.h"

namespace {

// Clients see these two values through PositioningMethod, so changing them would break callers.
constexpr LONG kIncremental = 0x1BB02;
constexpr LONG kFitted = 0x1BB01;

// The text that hands a value back as it stands: its own name, which the host reads as no change.
HRESULT ExpressionOf(const RDxReal* parameter, std::optional<std::wstring>& text) {
  // A missing parameter stops the edit here, before a record without its text can reach the
  // service.
  KX_REQUIRE(parameter, E_FAIL);
  text = parameter->GetName();
  return S_OK;
}

// The same for a count, which only a parameter that drives it can hand back.
HRESULT CountExpressionOf(const RDxIntCount* count, std::optional<std::wstring>& text) {
  // A count that no parameter drives ends as a null parameter and so as E_FAIL. That fails the
  // whole Redefine, even when the edit concerns only the axis or a flag.
  return ExpressionOf(count ? KxGetCountParameter(count) : nullptr, text);
}

}  // namespace

// For getters that need the copy alone; the pattern found on the way is dropped.
HRESULT CKxCircularOccurrencePattern::GetCopy(
    RDxPolarUnassociatedComponentPatternCopy*& copy) const {
  RDxComponentPattern* pattern = nullptr;
  return GetPatternCopy(pattern, copy);
}

// Everything is read before `change` runs, so the caller's value overrides the current one and the
// rest goes back as it was. All failures up to the last line happen before the service is asked to
// edit, so they leave the pattern as it is.
HRESULT CKxCircularOccurrencePattern::Redefine(
    const std::function<void(KxCircularOccurrencePatternRecord&)>& change) {
  RDxComponentPattern* pattern = nullptr;
  RDxPolarUnassociatedComponentPatternCopy* copy = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPatternCopy(pattern, copy));
  KX_TRY(GetAssemblyService(service));
  const RDxComponentPatternData& data = pattern->GetData();
  KxCircularOccurrencePatternRecord record;
  KX_TRY(GetParentsAsPathedObjects(record.components));
  record.axis = data.column.entity;
  // A null axis at this point is the pattern's own state and gives a plain E_FAIL. The same test
  // after `change` names the argument instead.
  KX_REQUIRE(!record.axis.IsNull(), E_FAIL);
  // The model stores the opposite sense: a reversed copy has a natural direction of false.
  record.naturalDirection = !copy->GetReversed();
  KX_TRY(CountExpressionOf(copy->GetCount(), record.countText));
  KX_TRY(ExpressionOf(copy->GetAngle(), record.angleText));
  record.lockRotation = data.lockRotation;
  // The current base point is not copied into the record; this flag stands in for it. Only
  // put_BasePoint clears it.
  record.keepBasePoint = true;
  record.incremental = data.incremental;
  change(record);
  // What a client gives is held to the same: some components, and an axis.
  KX_REQUIRE(!record.components.empty(),
             KxRefuseArgument(E_FAIL, L"ParentComponents", KxArgumentFault::kEmpty));
  KX_REQUIRE(!record.axis.IsNull(),
             KxRefuseArgument(E_FAIL, L"AxisEntity", KxArgumentFault::kNotGiven));
  return service->RedefineCircularPattern(*pattern, record);
}

// The collection is read before Redefine starts, so an unusable argument is refused without
// touching the definition. The lambda may capture `objects` by reference because Redefine calls it
// before returning and does not keep it.
HRESULT CKxCircularOccurrencePattern::put_ParentComponents(ObjectCollection* components) {
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxReadPatternComponents(components, L"ParentComponents", objects));
  return Redefine([&](KxCircularOccurrencePatternRecord& record) { record.components = objects; });
}

HRESULT CKxCircularOccurrencePattern::get_AngleOffset(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxPolarUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  KX_REQUIRE(copy->GetAngle(), E_FAIL);
  return GetParameterObject(copy->GetAngle(), result);
}

// When the pattern has no axis direction, GetDirectionObject returns S_OK with a null result, so
// callers must test the pointer as well as the code.
HRESULT CKxCircularOccurrencePattern::get_AxisEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return GetDirectionObject(pattern->GetData().column, result);
}

// The axis must be reached from the pattern's own document; GetEntityOfPatternDocument refuses
// others under the name given here.
HRESULT CKxCircularOccurrencePattern::put_AxisEntity(IUnknown* axis) {
  FBxPathedObject pathed;
  KX_TRY(GetEntityOfPatternDocument(axis, L"AxisEntity", pathed));
  return Redefine([&](KxCircularOccurrencePatternRecord& record) { record.axis = pathed; });
}

// The output is preset to true and not cleared, so a call that fails after the null test leaves
// true behind.
HRESULT CKxCircularOccurrencePattern::get_AxisEntityNaturalDirection(VARIANT_BOOL* natural) {
  KX_REQUIRE(natural, E_INVALIDARG);
  *natural = VARIANT_TRUE;
  RDxPolarUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  return KxGetFlag(!copy->GetReversed(), natural);
}

HRESULT CKxCircularOccurrencePattern::put_AxisEntityNaturalDirection(VARIANT_BOOL natural) {
  return Redefine([&](KxCircularOccurrencePatternRecord& record) {
    record.naturalDirection = natural != VARIANT_FALSE;
  });
}

HRESULT CKxCircularOccurrencePattern::get_Count(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxPolarUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  KX_REQUIRE(copy->GetCount(), E_FAIL);
  const RDxReal* parameter = KxGetCountParameter(copy->GetCount());
  // The two refusals differ: a copy without a count is E_FAIL, while a count that no parameter
  // drives is E_INVALIDARG, since there is then no Parameter to hand out.
  KX_REQUIRE(parameter, E_INVALIDARG);
  return GetParameterObject(parameter, result);
}

HRESULT CKxCircularOccurrencePattern::get_LockRotation(VARIANT_BOOL* lock) {
  KX_REQUIRE(lock, E_INVALIDARG);
  *lock = VARIANT_TRUE;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(pattern->GetData().lockRotation, lock);
}

HRESULT CKxCircularOccurrencePattern::put_LockRotation(VARIANT_BOOL lock) {
  return Redefine([&](KxCircularOccurrencePatternRecord& record) {
    record.lockRotation = lock != VARIANT_FALSE;
  });
}

HRESULT CKxCircularOccurrencePattern::get_BasePoint(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const FBxPathedObject& point = pattern->GetData().basePoint;
  // Having no base point is not an error: the call succeeds with a null result.
  if (point.IsNull() || !point.StoredObject())
    return S_OK;
  return GetObjectSeenHere(point, result);
}

HRESULT CKxCircularOccurrencePattern::put_BasePoint(IUnknown* point) {
  FBxPathedObject pathed;
  KX_TRY(GetEntityOfPatternDocument(point, L"BasePoint", pathed));
  // Both fields have to be set together, because Redefine has already preset keepBasePoint to
  // true.
  return Redefine([&](KxCircularOccurrencePatternRecord& record) {
    record.basePoint = pathed;
    record.keepBasePoint = false;
  });
}

// Incremental is the preset and is also what remains if the pattern cannot be reached; only a
// readable pattern that is not incremental gives kFitted.
HRESULT CKxCircularOccurrencePattern::get_PositioningMethod(LONG* method) {
  KX_REQUIRE(method, E_INVALIDARG);
  *method = kIncremental;
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  if (!pattern->GetData().incremental)
    *method = kFitted;
  return S_OK;
}

HRESULT CKxCircularOccurrencePattern::put_PositioningMethod(LONG method) {
  return Redefine([&](KxCircularOccurrencePatternRecord& record) {
    // Any value other than kIncremental is taken as fitted.
    record.incremental = method == kIncremental;
  });
}

HRESULT CKxRectangularOccurrencePattern::GetCopy(
    RDxRectUnassociatedComponentPatternCopy*& copy) const {
  RDxComponentPattern* pattern = nullptr;
  return GetPatternCopy(pattern, copy);
}

// Works in the same order as the circular Redefine, with a count and an offset for each of two
// directions. Only the components are tested after `change`; neither entity is, as a pattern may
// do without a row direction.
HRESULT CKxRectangularOccurrencePattern::Redefine(
    const std::function<void(KxRectangularOccurrencePatternRecord&)>& change) {
  RDxComponentPattern* pattern = nullptr;
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetPatternCopy(pattern, copy));
  KX_TRY(GetAssemblyService(service));
  const RDxComponentPatternData& data = pattern->GetData();
  KxRectangularOccurrencePatternRecord record;
  KX_TRY(GetParentsAsPathedObjects(record.components));
  record.columnEntity = data.column.entity;
  // Flip is the inverse of natural direction, so columnFlip true is handed over as false; the row
  // is treated alike.
  record.columnNaturalDirection = !data.columnFlip;
  KX_TRY(CountExpressionOf(copy->GetColumnCount(), record.columnCountText));
  KX_TRY(ExpressionOf(copy->GetColumnOffset(), record.columnOffsetText));
  // Type 0 means that no direction is set, as in GetDirectionObject. An empty object is then
  // handed over, whatever the stored entity holds.
  record.rowEntity = data.row.type == 0 ? FBxPathedObject() : data.row.entity;
  record.rowNaturalDirection = !data.rowFlip;
  // Required even without a row entity: a row count with no driving parameter, or a missing row
  // offset, fails the edit.
  KX_TRY(CountExpressionOf(copy->GetRowCount(), record.rowCountText));
  KX_TRY(ExpressionOf(copy->GetRowOffset(), record.rowOffsetText));
  // No setter in this class changes the mid-plane flags. They are copied so that an edit of
  // something else carries them along.
  record.rowMidPlane = data.rowMidPlane;
  record.columnMidPlane = data.columnMidPlane;
  change(record);
  KX_REQUIRE(!record.components.empty(),
             KxRefuseArgument(E_FAIL, L"ParentComponents", KxArgumentFault::kEmpty));
  return service->RedefineRectangularPattern(*pattern, record);
}

HRESULT CKxRectangularOccurrencePattern::put_ParentComponents(ObjectCollection* components) {
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxReadPatternComponents(components, L"ParentComponents", objects));
  return Redefine(
      [&](KxRectangularOccurrencePatternRecord& record) { record.components = objects; });
}

// Fails with E_FAIL without a count and E_INVALIDARG without a parameter behind it, like the
// circular Count; get_RowCount does the same.
HRESULT CKxRectangularOccurrencePattern::get_ColumnCount(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  KX_REQUIRE(copy->GetColumnCount(), E_FAIL);
  const RDxReal* parameter = KxGetCountParameter(copy->GetColumnCount());
  KX_REQUIRE(parameter, E_INVALIDARG);
  return GetParameterObject(parameter, result);
}

HRESULT CKxRectangularOccurrencePattern::get_RowCount(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  KX_REQUIRE(copy->GetRowCount(), E_FAIL);
  const RDxReal* parameter = KxGetCountParameter(copy->GetRowCount());
  KX_REQUIRE(parameter, E_INVALIDARG);
  return GetParameterObject(parameter, result);
}

// The offset is passed on untested because GetParameterObject refuses a null parameter with
// E_FAIL.
HRESULT CKxRectangularOccurrencePattern::get_ColumnOffset(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  return GetParameterObject(copy->GetColumnOffset(), result);
}

HRESULT CKxRectangularOccurrencePattern::get_RowOffset(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  return GetParameterObject(copy->GetRowOffset(), result);
}

HRESULT CKxRectangularOccurrencePattern::get_ColumnEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return GetDirectionObject(pattern->GetData().column, result);
}

// A pattern with no row direction gives S_OK and a null result.
HRESULT CKxRectangularOccurrencePattern::get_RowEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return GetDirectionObject(pattern->GetData().row, result);
}

HRESULT CKxRectangularOccurrencePattern::put_ColumnEntity(IUnknown* entity) {
  FBxPathedObject pathed;
  KX_TRY(GetEntityOfPatternDocument(entity, L"ColumnEntity", pathed));
  return Redefine(
      [&](KxRectangularOccurrencePatternRecord& record) { record.columnEntity = pathed; });
}

HRESULT CKxRectangularOccurrencePattern::put_RowEntity(IUnknown* entity) {
  FBxPathedObject pathed;
  KX_TRY(GetEntityOfPatternDocument(entity, L"RowEntity", pathed));
  return Redefine([&](KxRectangularOccurrencePatternRecord& record) { record.rowEntity = pathed; });
}

HRESULT CKxRectangularOccurrencePattern::get_ColumnEntityNaturalDirection(VARIANT_BOOL* natural) {
  KX_CLEAR_OUT(natural);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(!pattern->GetData().columnFlip, natural);
}

HRESULT CKxRectangularOccurrencePattern::get_RowEntityNaturalDirection(VARIANT_BOOL* natural) {
  KX_CLEAR_OUT(natural);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  return KxGetFlag(!pattern->GetData().rowFlip, natural);
}

HRESULT CKxRectangularOccurrencePattern::put_ColumnEntityNaturalDirection(VARIANT_BOOL natural) {
  return Redefine([&](KxRectangularOccurrencePatternRecord& record) {
    record.columnNaturalDirection = natural != VARIANT_FALSE;
  });
}

HRESULT CKxRectangularOccurrencePattern::put_RowEntityNaturalDirection(VARIANT_BOOL natural) {
  return Redefine([&](KxRectangularOccurrencePatternRecord& record) {
    record.rowNaturalDirection = natural != VARIANT_FALSE;
  });
}

// Finds an element by its place in the grid, both numbers counting from 1, and hands out the same
// cached object that the element collection gives for the resulting index.
HRESULT CKxRectangularOccurrencePattern::get_OccurrencePatternElement(
    LONG row, LONG column, OccurrencePatternElement** result) {
  KX_CLEAR_OUT(result);
  RDxRectUnassociatedComponentPatternCopy* copy = nullptr;
  KX_TRY(GetCopy(copy));
  KX_REQUIRE(copy->GetRowCount() && copy->GetColumnCount(), E_FAIL);
  const LONG rows = copy->GetRowCount()->GetValue();
  const LONG columns = copy->GetColumnCount()->GetValue();
  // A negative count would become a huge size_t and let almost any position pass, so it is raised
  // to 0 before the cast.
  KX_TRY(KxRequirePosition(row, static_cast<std::size_t>(std::max<LONG>(rows, 0)), L"row"));
  KX_TRY(
      KxRequirePosition(column, static_cast<std::size_t>(std::max<LONG>(columns, 0)), L"column"));
  // Elements are numbered down each column before the next one starts. With 3 rows and 4 columns,
  // row 2 of column 3 is (3 - 1) * 3 + 2 = 8, and the last element is (4 - 1) * 3 + 3 = 12.
  const auto index = static_cast<unsigned>((column - 1) * rows + row);
  return Elements()->GetOrCreateElement(index, KX_IID_AND_OUT(result));
}

// The service replaces the components alone, so nothing else of the definition has to be read and
// sent back.
HRESULT CKxFeatureBasedOccurrencePattern::put_ParentComponents(ObjectCollection* components) {
  std::vector<FBxPathedObject> objects;
  KX_TRY(KxReadPatternComponents(components, L"ParentComponents", objects));
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(service));
  KX_TRY(GetPattern(pattern));
  return service->SetPatternComponents(*pattern, objects);
}

HRESULT CKxFeatureBasedOccurrencePattern::get_FeaturePattern(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const FBxPathedObject& feature = pattern->GetData().associatedFeature;
  // The feature can be absent in two ways, as a null pathed object or as one whose stored object
  // is gone, and both fail. This differs from an absent axis or base point, which succeeds with
  // null.
  KX_REQUIRE(!feature.IsNull() && feature.StoredObject() && Factory(), E_FAIL);
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  // The document that holds the feature makes its object, so that its edits go to that document.
  return Factory()->DocumentSupport()->GetAutomationObject(feature, KX_IID_AND_OUT(result));
}

HRESULT CKxFeatureBasedOccurrencePattern::put_FeaturePattern(IUnknown* feature) {
  KX_REQUIRE(feature,
             KxRefuseArgument(E_INVALIDARG, L"FeaturePattern", KxArgumentFault::kNotGiven));
  // The interface is tested first so that an object of another kind is refused by argument name
  // and does not reach KxGetPathedObject.
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(feature),
             KxRefuseArgument(E_INVALIDARG, L"FeaturePattern", KxArgumentFault::kWrongKind));
  FBxPathedObject pathed;
  // The document is not compared here, unlike for axis and direction entities, because the feature
  // may belong to a different document from the pattern.
  KX_TRY(KxGetPathedObject(feature, pathed));
  RDxComponentPattern* pattern = nullptr;
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(service));
  KX_TRY(GetPattern(pattern));
  return service->SetPatternFeature(*pattern, pathed);
}
