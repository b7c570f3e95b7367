/*
 * Serves a datum's definition in two forms behind the same interface: a live one that works on the
 * datum in the document, and one in memory that keeps its own copies of what it is given. The live
 * form looks its datum up anew on each call, reads from the datum and its targets, and sends edits
 * to the GD&T service. The form in memory clones collections and arrays on the way in and out, so
 * clients never share them with it. In both forms the target type decides which area sizes can be
 * reached, so in memory the type has to be set before the sizes. KxCopyDatumDefinition turns
 * either form into a new one in memory, using only the interface's getters and setters.
 */
#include "annotations/gdt/datums/datum_definitions.h"

#include <vector>

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/exhaustion.h"
#include "annotations/core/hub.h"
#include "annotations/core/text/value_strings.h"
#include "annotations/gdt/datums/datum_feature_types.h"
#include "annotations/gdt/datums/model_datum.h"
#include "annotations/gdt/datums/target_indices.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/geometry3.h"
#include "idl/annotations/planes.h"
#include "idl/geometry.h"
#include "idl/workfeatures/work_axes.h"
#include "idl/workfeatures/work_planes.h"
#include "objstore/services.h"
#include "paramcore/parameters/real.h"
#include "platform/atl/com_bstr.h"

namespace {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// The host's kinds of target that clients have a name for.
constexpr std::pair<TargetType, DatumTargetTypeEnum> kDatumTargetTypes[] = {
    {TargetType::kPoint, kPointDatumTarget},
    {TargetType::kCircularArea, kCircularAreaDatumTarget},
    {TargetType::kRectangularArea, kRectangularAreaDatumTarget},
};

// The kind of a datum's targets, which share it: its first target's, or a point without one.
bool ApiTargetTypeOf(const DUx3daDatumCollector& datum, DatumTargetTypeEnum& type) {
  const std::vector<DUx3daDatumTargetConstraint*> targets = datum.GetTargets();
  // Only the first target is looked at, as the targets of a datum share one kind. A datum without
  // targets counts as a point type, which also bars it from the area sizes.
  const TargetType kind =
      targets.empty() ? TargetType::kPoint : targets.front()->GetDatumTargetState().type;
  for (const auto& [internal, api] : kDatumTargetTypes) {
    if (internal == kind) {
      type = api;
      return true;
    }
  }
  // A kind outside the table leaves `type` untouched, and the getter turns this false into E_FAIL.
  return false;
}

// A length of a target in centimetres; E_FAIL for a size that the target has not.
HRESULT SizeOf(const DUx3daDatumTargetConstraint& target, bool height, double& value) {
  // A circle's diameter is kept as the target's width: the getters for diameters and for widths
  // both come here with `height` false.
  const RDxReal* size = height ? target.GetHeight() : target.GetWidth();
  KX_REQUIRE(size, E_FAIL);
  value = size->GetValue();
  return S_OK;
}

// A private copy of a client's array of `T`; E_FAIL for another element type or a failed copy.
template <class T>
HRESULT CopyArray(SAFEARRAY* given, CComSafeArray<T>& copy) {
  // Every setter that stores an array has it as its sole argument.
  KX_REQUIRE(given, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(IsSafeArrayVector(given, kElementVarType<T>),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongType,
                              L"an array of one dimension of its type"));
  // The copy is made in a local array and moved over only when complete, so a refused or failed
  // call leaves the held array as it was.
  CComSafeArray<T> made;
  KX_TRY(Kx3daUtil::ExhaustionOr(made.CopyFrom(given), E_FAIL));
  copy = std::move(made);
  return S_OK;
}

// The caller gets an array of its own, which it has to destroy. An array that was never set has no
// SAFEARRAY behind it and gives E_FAIL, unlike HandOutClone, which succeeds with null for an unset
// collection.
template <class T>
HRESULT HandOutArray(const CComSafeArray<T>& held, SAFEARRAY** result) {
  KX_REQUIRE(held.m_psa, E_FAIL);
  return Kx3daUtil::ExhaustionOr(held.CopyTo(result), E_FAIL);
}

// The clone replaces what is held only once it is made, so a refused call changes nothing.
HRESULT StoreClone(ObjectCollection* given, CComPtr<ObjectCollection>& held) {
  // Every setter that stores a collection has it as its sole argument.
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  CComPtr<ObjectCollection> clone;
  KX_TRY(KxCloneCollection(given, clone, E_FAIL));
  held = clone;
  return S_OK;
}

HRESULT HandOutClone(ObjectCollection* held, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // An unset collection is no error: the client gets null and S_OK.
  if (!held) {
    return S_OK;
  }
  CComPtr<ObjectCollection> clone;
  KX_TRY(KxCloneCollection(held, clone, E_FAIL));
  *result = clone.Detach();
  return S_OK;
}

bool IsAreaType(LONG type) {
  return type == kCircularAreaDatumTarget || type == kRectangularAreaDatumTarget;
}

// The second size of `SetAreaSize`: a number above 0 given as a short, long, float or double.
HRESULT ReadSecondSize(const VARIANT& given, double& size) {
  CComVariant value;
  const auto refuseKind = [] {
    return KxRefuseArgument(E_INVALIDARG, L"valueTwo", KxArgumentFault::kWrongKind, L"a number");
  };
  KX_REQUIRE(SUCCEEDED(KxUtil::DereferenceVariant(given, value)), refuseKind());
  const VARTYPE type = value.vt;
  // The type is tested before the conversion because ChangeType would also accept text or a
  // Boolean. "2.5" is refused here, while a short 3 becomes 3.0.
  KX_REQUIRE(type == VT_I2 || type == VT_I4 || type == VT_R4 || type == VT_R8, refuseKind());
  KX_REQUIRE(SUCCEEDED(value.ChangeType(VT_R8)), refuseKind());
  // Written as a test for being above 0, so that a NaN is refused as well, since every comparison
  // with it is false.
  KX_REQUIRE(value.dblVal > 0.0,
             KxRefuseArgument(E_INVALIDARG, L"valueTwo", KxArgumentFault::kOutOfRange, L"above 0"));
  size = value.dblVal;
  return S_OK;
}

}  // namespace

// The live definition.

CKxModelDatumDefinition::CKxModelDatumDefinition(CKxModelDatum& datum)
    : KxAutomation(KxOwner(datum)) {}

// The constructor takes a CKxModelDatum as the owner, which is what makes this cast of the owner
// hold.
CKxModelDatum& CKxModelDatumDefinition::Datum() const {
  return OwnerAs<CKxModelDatum>();
}

// The collector is asked for on each call and not kept in a member, so the definition holds no
// pointer of its own to an object of the document.
HRESULT CKxModelDatumDefinition::GetDatum(DUx3daDatumCollector*& datum) const {
  return Datum().GetDatum(datum);
}

// Yields what an edit needs: the datum and the service. `service` is null after any failure. The
// document's support is required here, and only the setters come this way; the getters make do
// with GetDatum.
HRESULT CKxModelDatumDefinition::GetService(DUx3daDatumCollector*& datum,
                                            IKxGdtService*& service) const {
  service = nullptr;
  KX_TRY(GetDatum(datum));
  KX_REQUIRE(Datum().Factory() && Datum().Factory()->DocumentSupport(), E_FAIL);
  return Datum().GetGdtService(service);
}

HRESULT CKxModelDatumDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelDatumDefinition::get_Parent(ModelDatum** result) {
  return KxHandOut(&Datum(), result);
}

HRESULT CKxModelDatumDefinition::Copy(ModelDatumDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumCollector* datum = nullptr;
  // Asked for first so that a datum that cannot be found fails with its own code, before the copy
  // runs and recodes its failures.
  KX_TRY(GetDatum(datum));
  return KxCopyDatumDefinition(*this, Datum().Factory(), result);
}

// Shared by the three collection getters. `read` takes one value from a target's client object,
// and the values keep the order of the datum's targets, so item 2 of the points, planes and
// positions belongs to the same target. One target that fails makes the whole call fail, with
// `result` left null.
template <class Read>
HRESULT CKxModelDatumDefinition::CollectPerTarget(Read&& read, ObjectCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  CCalvoraPvtFactory* factory = Datum().Factory();
  KX_REQUIRE(factory, E_FAIL);
  std::vector<CComPtr<IUnknown>> objects;
  for (DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    CComPtr<ModelDatumTarget> object;
    // The client object is asked for in the datum's occurrence, so that what `read` takes from it
    // belongs to the same context as the datum.
    KX_TRY(Datum().Collection().Hub().GetAnnotationObjectAs(target, Datum().Occurrence(),
                                                            KX_IID_AND_OUT(&object)));
    CComPtr<IUnknown> value;
    KX_TRY(read(*object, value));
    objects.push_back(value);
  }
  return factory->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumDefinition::get_TargetPoints(ObjectCollection** result) {
  return CollectPerTarget(
      [](ModelDatumTarget& target, CComPtr<IUnknown>& value) {
        CComPtr<IDispatch> point;
        KX_TRY(target.get_TargetPoint(&point));
        value = point;
        return S_OK;
      },
      result);
}

HRESULT CKxModelDatumDefinition::get_TargetPlanes(ObjectCollection** result) {
  // The items are annotation planes here, while the defaults of a new definition are plane
  // definitions. PlaneOfTargetPlane accepts both for that reason.
  return CollectPerTarget(
      [](ModelDatumTarget& target, CComPtr<IUnknown>& value) {
        CComPtr<AnnotationPlane> plane;
        KX_TRY(target.get_AnnotationPlane(&plane));
        value = plane;
        return S_OK;
      },
      result);
}

HRESULT CKxModelDatumDefinition::get_TextPositions(ObjectCollection** result) {
  return CollectPerTarget(
      [](ModelDatumTarget& target, CComPtr<IUnknown>& value) {
        CComPtr<Point> position;
        KX_TRY(target.get_TextPosition(&position));
        value = position;
        return S_OK;
      },
      result);
}

// The targets are redefined through the datum's `Definition`, as a whole.
HRESULT CKxModelDatumDefinition::put_TargetPoints(ObjectCollection* points) {
  // Nothing is changed in either case. A null argument gives E_FAIL, and a collection gives
  // E_NOTIMPL; the setters for planes and text positions answer alike.
  return points ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumDefinition::put_TargetPlanes(ObjectCollection* planes) {
  return planes ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumDefinition::put_TextPositions(ObjectCollection* positions) {
  return positions ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumDefinition::get_TargetIndices(SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  std::vector<LONG> indices;
  for (const DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    // Indices follow the order of the datum's targets, which is also the order of the collections
    // above. They need not be sorted.
    indices.push_back(target->GetDatumTargetState().index);
  }
  CComSafeArray<LONG> array;
  // Detach passes the array to the client, which then has to destroy it.
  KX_TRY(array.Assign(indices));
  *result = array.Detach();
  return S_OK;
}

HRESULT CKxModelDatumDefinition::put_TargetIndices(SAFEARRAY* values) {
  KX_REQUIRE(values, KxRefuseArgument(E_INVALIDARG, L"TargetIndices", KxArgumentFault::kNotGiven));
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  // The number of targets goes along with the client's array, so that the indices are read against
  // the targets that the datum has now.
  const auto count = static_cast<LONG>(datum->GetTargets().size());
  std::vector<long> indices;
  // The array is read before the service is asked for, so an array that is refused never gets as
  // far as an edit.
  KX_TRY(Kx3daUtil::FillTargetIndices(indices, values, count));
  IKxGdtService* service = nullptr;
  KX_TRY(GetService(datum, service));
  return service->SetTargetIndices(*datum, indices);
}

HRESULT CKxModelDatumDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  // E_FAIL here means that the host's kind has no name among the client's types, not that the
  // datum is missing.
  KX_REQUIRE(ApiTargetTypeOf(*datum, *type), E_FAIL);
  return S_OK;
}

HRESULT CKxModelDatumDefinition::put_TargetType(DatumTargetTypeEnum) {
  // The type of targets that exist cannot be changed in place. The definition in memory does
  // accept a new type.
  return E_FAIL;
}

HRESULT CKxModelDatumDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  return CopyToBstr(datum->GetLabel(), label);
}

HRESULT CKxModelDatumDefinition::put_DatumLabel(BSTR label) {
  KX_REQUIRE(label, KxRefuseArgument(E_INVALIDARG, L"DatumLabel", KxArgumentFault::kNotGiven));
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const std::wstring wanted(BstrView(label));
  // An unchanged label succeeds without an edit, and even without the service being asked for. The
  // comparison is exact, so going from "a" to "A" is a change.
  if (datum->GetLabel() == wanted) {
    return S_OK;
  }
  IKxGdtService* service = nullptr;
  KX_TRY(GetService(datum, service));
  return service->SetDatumLabel(*datum, wanted);
}

// Only a work plane or a work axis stands for a datum.
HRESULT CKxModelDatumDefinition::get_DatumGeometry(IDispatch** result) {
  KX_CLEAR_OUT(result);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  RDxNode* node = datum->GetDatumGeometry();
  // A datum without geometry is an ordinary case and gives null with S_OK. Geometry that is
  // neither a work plane nor a work line gives E_FAIL.
  if (!node) {
    return S_OK;
  }
  const auto* geometry = KxMetaCast<RDxGeometry3>(node);
  KX_REQUIRE(geometry && (geometry->IsWorkPlane() || geometry->IsWorkLine()), E_FAIL);
  KX_REQUIRE(Datum().Factory(), E_FAIL);
  return Datum().Factory()->GetObjectFromRefInContext(node, Datum().Occurrence(),
                                                      KX_IID_AND_OUT(result));
}

HRESULT CKxModelDatumDefinition::put_DatumGeometry(IDispatch* geometry) {
  // Stays null when the client passes null, and the service is then told to set no geometry. That
  // is how a client removes the datum's geometry.
  RDxNode* node = nullptr;
  if (geometry) {
    // The client's interface is checked before the internal object is looked up, so an object of a
    // wrong kind gets the explained refusal and not a plain code.
    KX_REQUIRE(CComQIPtr<WorkPlane>(geometry) || CComQIPtr<WorkAxis>(geometry),
               KxRefuseArgument(E_INVALIDARG, L"DatumGeometry", KxArgumentFault::kWrongKind,
                                L"a work plane or a work axis"));
    RSeIDed* object = KxGetInternalObject(geometry);
    KX_REQUIRE(object, E_FAIL);
    node = KxMetaCast<RDxGeometry3>(object);
    KX_REQUIRE(node, E_INVALIDARG);
  }
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  // The same node again needs no edit. This also covers null for a datum that has no geometry.
  if (datum->GetDatumGeometry() == node) {
    return S_OK;
  }
  IKxGdtService* service = nullptr;
  KX_TRY(GetService(datum, service));
  return service->SetDatumGeometry(*datum, node);
}

HRESULT CKxModelDatumDefinition::get_DatumFeatureType(DatumFeatureTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  KX_REQUIRE(Kx3daUtil::ToApiDatumFeatureType(datum->GetDatumFeatureType(), *type), E_NOTIMPL);
  return S_OK;
}

// Compared, and passed on, as the host's type, which the getter maps back.
HRESULT CKxModelDatumDefinition::put_DatumFeatureType(DatumFeatureTypeEnum type) {
  DUx3daDatumCollector* datum = nullptr;
  IKxGdtService* service = nullptr;
  // The service is asked for first here, so even an unchanged type needs the document's support,
  // unlike an unchanged label or geometry.
  KX_TRY(GetService(datum, service));
  int internal = 0;
  KX_REQUIRE(Kx3daUtil::ToInternalDatumFeatureType(type, internal),
             KxRefuseArgument(E_INVALIDARG, L"DatumFeatureType", KxArgumentFault::kUnknownCode));
  if (datum->GetDatumFeatureType() == internal) {
    return S_OK;
  }
  return service->SetDatumFeatureType(*datum, internal);
}

HRESULT CKxModelDatumDefinition::GetAreaValues(DatumTargetTypeEnum kind, bool heights,
                                               SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  // The type is read through the getter, so a kind without a client's name fails here too. Asking
  // a rectangle for diameters, or a circle for widths, ends at the comparison below.
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_TRY(Kx3daUtil::ExhaustionOr(get_TargetType(&type), E_FAIL));
  KX_REQUIRE(type == kind, E_FAIL);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  std::vector<double> values;
  for (const DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    // Appends a 0.0 and lets SizeOf write over it. If one target lacks the size, the call fails
    // and the values gathered so far are dropped.
    KX_TRY(SizeOf(*target, heights, values.emplace_back()));
  }
  CComSafeArray<double> array;
  KX_TRY(array.Assign(values));
  *result = array.Detach();
  return S_OK;
}

HRESULT CKxModelDatumDefinition::SetAreaValues(DatumTargetTypeEnum kind, bool heights,
                                               SAFEARRAY* values) {
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_TRY(Kx3daUtil::ExhaustionOr(get_TargetType(&type), E_FAIL));
  KX_REQUIRE(type == kind, E_FAIL);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const auto count = static_cast<LONG>(datum->GetTargets().size());
  // Without targets there is nothing to size, so the call fails before the client's values are
  // read.
  KX_REQUIRE(count > 0, E_FAIL);
  std::vector<std::wstring> texts;
  // The service takes sizes as text, one for each target in target order, so the numbers are
  // formatted first. `heights` later tells it which of the two sizes they are.
  KX_TRY(Kx3daUtil::FormatValuesAsStrings(texts, values, count, Datum().Factory()));
  IKxGdtService* service = nullptr;
  KX_TRY(GetService(datum, service));
  return service->SetTargetSizes(*datum, texts, heights);
}

HRESULT CKxModelDatumDefinition::get_AreaDiameters(SAFEARRAY** result) {
  return GetAreaValues(kCircularAreaDatumTarget, false, result);
}

HRESULT CKxModelDatumDefinition::put_AreaDiameters(SAFEARRAY* values) {
  return SetAreaValues(kCircularAreaDatumTarget, false, values);
}

HRESULT CKxModelDatumDefinition::get_AreaWidths(SAFEARRAY** result) {
  return GetAreaValues(kRectangularAreaDatumTarget, false, result);
}

HRESULT CKxModelDatumDefinition::put_AreaWidths(SAFEARRAY* values) {
  return SetAreaValues(kRectangularAreaDatumTarget, false, values);
}

HRESULT CKxModelDatumDefinition::get_AreaHeights(SAFEARRAY** result) {
  return GetAreaValues(kRectangularAreaDatumTarget, true, result);
}

HRESULT CKxModelDatumDefinition::put_AreaHeights(SAFEARRAY* values) {
  return SetAreaValues(kRectangularAreaDatumTarget, true, values);
}

HRESULT CKxModelDatumDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  DatumTargetTypeEnum type = kPointDatumTarget;
  // The failure of the type getter and a point type end alike, since a point target has no area to
  // size.
  KX_REQUIRE(SUCCEEDED(get_TargetType(&type)) && IsAreaType(type), E_FAIL);
  KX_REQUIRE(valueOne > 0.0,
             KxRefuseArgument(E_INVALIDARG, L"valueOne", KxArgumentFault::kOutOfRange, L"above 0"));
  // Holds one number for a circle and two for a rectangle, not one for each target. A rectangle
  // given 2.0 and 3.0 yields {2.0, 3.0} and so two texts; a circle given 2.0 yields one.
  std::vector<double> sizes{valueOne};
  // `valueTwo` is looked at only for a rectangle, so a circle accepts whatever stands there, or
  // nothing.
  if (type == kRectangularAreaDatumTarget) {
    KX_TRY(ReadSecondSize(valueTwo, sizes.emplace_back()));
  }
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  KX_REQUIRE(!datum->GetTargets().empty(), E_FAIL);
  CComSafeArray<double> array;
  KX_TRY(array.Assign(sizes));
  std::vector<std::wstring> texts;
  KX_TRY(Kx3daUtil::FormatValuesAsStrings(texts, array, static_cast<LONG>(sizes.size()),
                                          Datum().Factory()));
  IKxGdtService* service = nullptr;
  KX_TRY(GetService(datum, service));
  return service->SetTargetAreaSize(*datum, texts);
}

// The definition in memory.

CKxTransientModelDatumDefinition::CKxTransientModelDatumDefinition(CCalvoraPvtFactory* factory)
    : KxAutomation(KxOwner(factory)), factory_(factory) {}

HRESULT CKxTransientModelDatumDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelDatumDefinition::get_Parent(ModelDatum** result) {
  // A definition in memory belongs to no datum, so its parent is null and the call still succeeds.
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::Copy(ModelDatumDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxCopyDatumDefinition(*this, factory_, result);
}

HRESULT CKxTransientModelDatumDefinition::get_TargetPoints(ObjectCollection** result) {
  // The client gets a clone, so adding items to it does not change the definition until the
  // collection is put back.
  return HandOutClone(points_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_TargetPoints(ObjectCollection* points) {
  // The definition keeps a clone, so later changes to the client's own collection do not reach it.
  return StoreClone(points, points_);
}

HRESULT CKxTransientModelDatumDefinition::get_TargetPlanes(ObjectCollection** result) {
  return HandOutClone(planes_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_TargetPlanes(ObjectCollection* planes) {
  return StoreClone(planes, planes_);
}

HRESULT CKxTransientModelDatumDefinition::get_TextPositions(ObjectCollection** result) {
  return HandOutClone(positions_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_TextPositions(ObjectCollection* positions) {
  return StoreClone(positions, positions_);
}

HRESULT CKxTransientModelDatumDefinition::get_TargetIndices(SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  return HandOutArray(indices_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_TargetIndices(SAFEARRAY* indices) {
  // The element type and the shape are checked here, not the length. FillTargetsDefinition has
  // matched the length with the target points before it calls this.
  return CopyArray(indices, indices_);
}

HRESULT CKxTransientModelDatumDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  return KxGetValue(targetType_, type);
}

HRESULT CKxTransientModelDatumDefinition::put_TargetType(DatumTargetTypeEnum type) {
  // Stored as given, and the size arrays stay as they are. From here on the area getters and
  // setters answer for the new type.
  targetType_ = type;
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  return CopyToBstr(label_, label);
}

HRESULT CKxTransientModelDatumDefinition::put_DatumLabel(BSTR label) {
  // A null string is refused, as in the live definition, but an empty one that is not null is
  // stored.
  KX_REQUIRE(label, KxRefuseArgument(E_INVALIDARG, L"DatumLabel", KxArgumentFault::kNotGiven));
  label_ = BstrView(label);
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::get_DatumGeometry(IDispatch** result) {
  // The temporary pointer takes a reference of its own and Detach passes that one to the client,
  // so `geometry_` keeps its reference. Null geometry comes out as null.
  KX_CLEAR_OUT(result);
  *result = CComPtr<IDispatch>(geometry_).Detach();
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::put_DatumGeometry(IDispatch* geometry) {
  // Kept as given, null included. The live definition is the one that tests for a work plane or a
  // work axis.
  geometry_ = geometry;
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::get_DatumFeatureType(DatumFeatureTypeEnum* type) {
  return KxGetValue(featureType_, type);
}

HRESULT CKxTransientModelDatumDefinition::put_DatumFeatureType(DatumFeatureTypeEnum type) {
  featureType_ = type;
  return S_OK;
}

HRESULT CKxTransientModelDatumDefinition::GetAreaValues(DatumTargetTypeEnum kind,
                                                        const CComSafeArray<double>& held,
                                                        SAFEARRAY** result) const {
  // The out array is cleared before the type is compared, so a client that asks for sizes of the
  // wrong type finds null there and not an old pointer.
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(targetType_ == kind, E_FAIL);
  return HandOutArray(held, result);
}

HRESULT CKxTransientModelDatumDefinition::SetAreaValues(DatumTargetTypeEnum kind,
                                                        CComSafeArray<double>& held,
                                                        SAFEARRAY* values) {
  // The reason why the type is set before any sizes: an array for another type than the current
  // one is refused, even if the type would be changed right afterwards.
  KX_REQUIRE(targetType_ == kind, E_FAIL);
  return CopyArray(values, held);
}

HRESULT CKxTransientModelDatumDefinition::get_AreaDiameters(SAFEARRAY** result) {
  // Diameters and widths share `areaValuesOne_`, and `targetType_` decides under which name it can
  // be reached. Heights alone use `areaValuesTwo_`.
  return GetAreaValues(kCircularAreaDatumTarget, areaValuesOne_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_AreaDiameters(SAFEARRAY* values) {
  return SetAreaValues(kCircularAreaDatumTarget, areaValuesOne_, values);
}

HRESULT CKxTransientModelDatumDefinition::get_AreaWidths(SAFEARRAY** result) {
  return GetAreaValues(kRectangularAreaDatumTarget, areaValuesOne_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_AreaWidths(SAFEARRAY* values) {
  return SetAreaValues(kRectangularAreaDatumTarget, areaValuesOne_, values);
}

HRESULT CKxTransientModelDatumDefinition::get_AreaHeights(SAFEARRAY** result) {
  return GetAreaValues(kRectangularAreaDatumTarget, areaValuesTwo_, result);
}

HRESULT CKxTransientModelDatumDefinition::put_AreaHeights(SAFEARRAY* values) {
  return SetAreaValues(kRectangularAreaDatumTarget, areaValuesTwo_, values);
}

// One size for every target point, in arrays of their number.
HRESULT CKxTransientModelDatumDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  KX_REQUIRE(IsAreaType(targetType_), E_FAIL);
  KX_REQUIRE(valueOne > 0.0,
             KxRefuseArgument(E_INVALIDARG, L"valueOne", KxArgumentFault::kOutOfRange, L"above 0"));
  double second = 0.0;
  // The second size is read only for a rectangle, and before an array is touched, so a bad
  // `valueTwo` leaves the sizes as they were.
  const bool rectangular = targetType_ == kRectangularAreaDatumTarget;
  if (rectangular) {
    KX_TRY(ReadSecondSize(valueTwo, second));
  }
  LONG count = 0;
  // The number of target points sets the length of the arrays, so the points must have been stored
  // before.
  KX_REQUIRE(points_ && SUCCEEDED(points_->get_Count(&count)), E_FAIL);
  // Both arrays are there before either is filled, so a refused call changes neither.
  KX_REQUIRE(areaValuesOne_.m_psa && (!rectangular || areaValuesTwo_.m_psa), E_FAIL);
  const auto fill = [count](CComSafeArray<double>& held, double value) -> HRESULT {
    // A new array is made only when the number of points has changed since the sizes were stored.
    // With 3 points and the sizes 2.0 and 4.0, a rectangle ends with the widths {2, 2, 2} and the
    // heights {4, 4, 4}.
    if (held.GetCount() != static_cast<ULONG>(count)) {
      CComSafeArray<double> resized;
      KX_TRY(resized.Create(static_cast<ULONG>(count)));
      held = std::move(resized);
    }
    for (double& element : held) {
      element = value;
    }
    return S_OK;
  };
  KX_TRY(fill(areaValuesOne_, valueOne));
  if (rectangular) {
    KX_TRY(fill(areaValuesTwo_, second));
  }
  return S_OK;
}

// Reads through the interface and writes to a new definition in memory, so it serves both forms as
// the source. `copy` is set only once the transfer is complete; a failure on the way drops the new
// object.
HRESULT KxCopyDatumDefinition(ModelDatumDefinition& source, CCalvoraPvtFactory* factory,
                              ModelDatumDefinition** copy) {
  KX_CLEAR_OUT(copy);
  const CComPtr<CKxTransientModelDatumDefinition> made =
      KxNew<CKxTransientModelDatumDefinition>(factory);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  const auto transfer = [&]() -> HRESULT {
    CComPtr<ObjectCollection> points;
    CComPtr<ObjectCollection> planes;
    CComPtr<ObjectCollection> positions;
    // A getter may succeed with null for a collection that was never set, and the setter refuses
    // null. A source without its points, planes or text positions therefore cannot be copied.
    KX_TRY(source.get_TargetPoints(&points));
    KX_TRY(made->put_TargetPoints(points));
    KX_TRY(source.get_TargetPlanes(&planes));
    KX_TRY(made->put_TargetPlanes(planes));
    KX_TRY(source.get_TextPositions(&positions));
    KX_TRY(made->put_TextPositions(positions));
    CComSafeArray<LONG> indices;
    KX_TRY(source.get_TargetIndices(&indices));
    KX_TRY(made->put_TargetIndices(indices));
    // The type has to be transferred before the sizes, because the new definition refuses sizes
    // that do not match its type. It also chooses which sizes are asked for below.
    DatumTargetTypeEnum type = kPointDatumTarget;
    KX_TRY(source.get_TargetType(&type));
    KX_TRY(made->put_TargetType(type));
    CComBSTR label;
    KX_TRY(source.get_DatumLabel(&label));
    KX_TRY(made->put_DatumLabel(label));
    CComPtr<IDispatch> geometry;
    KX_TRY(source.get_DatumGeometry(&geometry));
    KX_TRY(made->put_DatumGeometry(geometry));
    DatumFeatureTypeEnum featureType = kDatumFeatureType0;
    KX_TRY(source.get_DatumFeatureType(&featureType));
    KX_TRY(made->put_DatumFeatureType(featureType));
    CComSafeArray<double> first;
    CComSafeArray<double> second;
    // A point type has no sizes, and asking the source for them would fail the whole copy, so
    // neither branch runs for it.
    if (type == kCircularAreaDatumTarget) {
      KX_TRY(source.get_AreaDiameters(&first));
      KX_TRY(made->put_AreaDiameters(first));
    } else if (type == kRectangularAreaDatumTarget) {
      KX_TRY(source.get_AreaWidths(&first));
      KX_TRY(made->put_AreaWidths(first));
      KX_TRY(source.get_AreaHeights(&second));
      KX_TRY(made->put_AreaHeights(second));
    }
    return S_OK;
  };
  // The steps run inside a lambda so that their differing failures can be recoded in this one
  // place.
  KX_TRY(Kx3daUtil::ExhaustionOr(transfer(), E_FAIL));
  return KxHandOut(made, copy);
}
