/*
 * Implements the two forms of a datum targets definition, both by forwarding to a
 * ModelDatumDefinition. The live form asks its datum for that definition on every forwarded call,
 * while the transient form creates one in memory at first use and keeps it. Collections can be put
 * only on the transient form. KxCopyDatumTargetsDefinition turns either form into a new transient
 * one, reading and writing through the shared interface and using the kind to choose which sizes
 * to copy.
 */
#include "annotations/gdt/datums/datum_target_definitions.h"

#include <utility>
#include <vector>

#include "annotations/core/exhaustion.h"
#include "annotations/gdt/datums/datum_definitions.h"
#include "annotations/gdt/datums/datum_targets.h"
#include "annotations/gdt/datums/model_datum.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"

namespace {

// A member of the datum's definition that holds a targets definition's values; none is there only
// when memory is exhausted.
template <class Member, class... Arguments>
HRESULT AskDatumDefinition(ModelDatumDefinition* definition, Member member,
                           Arguments&&... arguments) {
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The call goes through the interface pointer, so the override of the actual definition runs,
  // whether it belongs to a made datum or to one in memory.
  return (definition->*member)(std::forward<Arguments>(arguments)...);
}

// A collection that a datum's definition in memory takes: a copy of any object that enumerates
// its items as one does; E_FAIL, with what it held kept, for another.
HRESULT PutTargetCollection(ModelDatumDefinition* values,
                            HRESULT (ModelDatumDefinition::*member)(ObjectCollection*),
                            IDispatch* given) {
  // A null collection is the caller's error and a null definition is exhaustion, so each has its
  // own code. Without this check a null would fail the query below and be reported as an object of
  // the wrong kind.
  KX_REQUIRE(given, E_INVALIDARG);
  KX_REQUIRE(values, E_OUTOFMEMORY);
  const CComQIPtr<ObjectCollection> collection(given);
  // The refusal comes before the setter is called, which is how the collection held so far
  // survives it.
  KX_REQUIRE(collection,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"an object collection"));
  return (values->*member)(collection);
}

}  // namespace

// The live definition.

CKxModelDatumTargetsDefinition::CKxModelDatumTargetsDefinition(CKxModelDatumTargets& targets)
    : KxAutomation(&targets) {}

// The cast holds because the constructor takes a CKxModelDatumTargets and passes it to the base as
// the owner.
CKxModelDatumTargets& CKxModelDatumTargetsDefinition::Targets() const {
  return OwnerAs<CKxModelDatumTargets>();
}

// Fetches the datum's definition anew for each call, so nothing read earlier can go stale here. If
// that fetch fails, its error is returned and the member is not called. Arguments are taken by
// value, which suits the pointers, enumerations and doubles passed here; a VARIANT is copied bit
// by bit, so whatever it refers to still belongs to the caller.
template <class Member, class... Arguments>
HRESULT CKxModelDatumTargetsDefinition::AskDatum(Member member, Arguments... arguments) {
  CComPtr<ModelDatumDefinition> definition;
  KX_TRY(Targets().Datum().get_Definition(&definition));
  return AskDatumDefinition(definition, member, arguments...);
}

HRESULT CKxModelDatumTargetsDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelDatumTargetsDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  // QueryInterface adds the reference that the client must release.
  return Targets().QueryInterface(IidOf<ModelDatumTargets>(), reinterpret_cast<void**>(result));
}

// The copy is of the transient class, so it accepts the collection setters that this class
// refuses, and values put on it do not go to the datum.
HRESULT CKxModelDatumTargetsDefinition::Copy(ModelDatumTargetsDefinition** result) {
  return KxCopyDatumTargetsDefinition(*this, Factory(), result);
}

// From here to SetAreaSize, each member forwards to the datum definition's member of the same
// name, except the three collection setters.
HRESULT CKxModelDatumTargetsDefinition::get_TargetPoints(ObjectCollection** result) {
  return AskDatum(&ModelDatumDefinition::get_TargetPoints, result);
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetPlanes(ObjectCollection** result) {
  return AskDatum(&ModelDatumDefinition::get_TargetPlanes, result);
}

HRESULT CKxModelDatumTargetsDefinition::get_TextPositions(ObjectCollection** result) {
  return AskDatum(&ModelDatumDefinition::get_TextPositions, result);
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetIndices(SAFEARRAY** result) {
  return AskDatum(&ModelDatumDefinition::get_TargetIndices, result);
}

// No check of length or element type is made here; the datum's definition decides, and its result
// is returned unchanged.
HRESULT CKxModelDatumTargetsDefinition::put_TargetIndices(SAFEARRAY* indices) {
  return AskDatum(&ModelDatumDefinition::put_TargetIndices, indices);
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  return AskDatum(&ModelDatumDefinition::get_TargetType, type);
}

HRESULT CKxModelDatumTargetsDefinition::put_TargetType(DatumTargetTypeEnum type) {
  return AskDatum(&ModelDatumDefinition::put_TargetType, type);
}

HRESULT CKxModelDatumTargetsDefinition::get_DatumLabel(BSTR* label) {
  return AskDatum(&ModelDatumDefinition::get_DatumLabel, label);
}

HRESULT CKxModelDatumTargetsDefinition::put_DatumLabel(BSTR label) {
  return AskDatum(&ModelDatumDefinition::put_DatumLabel, label);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaDiameters(SAFEARRAY** result) {
  return AskDatum(&ModelDatumDefinition::get_AreaDiameters, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaDiameters(SAFEARRAY* diameters) {
  return AskDatum(&ModelDatumDefinition::put_AreaDiameters, diameters);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaWidths(SAFEARRAY** result) {
  return AskDatum(&ModelDatumDefinition::get_AreaWidths, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaWidths(SAFEARRAY* widths) {
  return AskDatum(&ModelDatumDefinition::put_AreaWidths, widths);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaHeights(SAFEARRAY** result) {
  return AskDatum(&ModelDatumDefinition::get_AreaHeights, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaHeights(SAFEARRAY* heights) {
  return AskDatum(&ModelDatumDefinition::put_AreaHeights, heights);
}

// Never succeeds and never asks the datum: null gives E_FAIL and any object gives E_NOTIMPL. Code
// that has to set collections, such as KxCopyDatumTargetsDefinition, therefore writes to a
// transient definition.
HRESULT CKxModelDatumTargetsDefinition::put_TargetPoints(IDispatch* points) {
  return points ? E_NOTIMPL : E_FAIL;
}

// Same two answers as for the points, and the text positions below follow suit.
HRESULT CKxModelDatumTargetsDefinition::put_TargetPlanes(IDispatch* planes) {
  return planes ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumTargetsDefinition::put_TextPositions(IDispatch* positions) {
  return positions ? E_NOTIMPL : E_FAIL;
}

// The second value is passed on untouched, so the meaning of an empty VARIANT is settled by the
// datum's definition and not here.
HRESULT CKxModelDatumTargetsDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  return AskDatum(&ModelDatumDefinition::SetAreaSize, valueOne, valueTwo);
}

// The definition in memory.

ModelDatumDefinition* CKxTransientModelDatumTargetsDefinition::Values() {
  // Created at first use and then kept, so that a value put by one call is there for the next. If
  // the allocation fails, values_ stays null: the caller reports E_OUTOFMEMORY, and a later call
  // tries again.
  if (!values_) {
    values_ = KxNew<CKxTransientModelDatumDefinition>(Factory());
  }
  return values_;
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_Parent(IDispatch** result) {
  // A definition in memory belongs to no targets object, so a null parent counts as success and
  // not as an error.
  KX_CLEAR_OUT(result);
  return S_OK;
}

// The copy creates its own values object, so a label or kind put on one of the two does not change
// the other.
HRESULT CKxTransientModelDatumTargetsDefinition::Copy(ModelDatumTargetsDefinition** result) {
  return KxCopyDatumTargetsDefinition(*this, Factory(), result);
}

// Getters go through Values() too, so even a read on a fresh definition creates the values object
// and answers with what a new one holds. It can thus fail with E_OUTOFMEMORY.
HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetPoints(ObjectCollection** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_TargetPoints, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetPlanes(ObjectCollection** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_TargetPlanes, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TextPositions(ObjectCollection** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_TextPositions, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetIndices(SAFEARRAY** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_TargetIndices, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetIndices(SAFEARRAY* indices) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_TargetIndices, indices);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_TargetType, type);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetType(DatumTargetTypeEnum type) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_TargetType, type);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_DatumLabel(BSTR* label) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_DatumLabel, label);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_DatumLabel(BSTR label) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_DatumLabel, label);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaDiameters(SAFEARRAY** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_AreaDiameters, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaDiameters(SAFEARRAY* diameters) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_AreaDiameters, diameters);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaWidths(SAFEARRAY** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_AreaWidths, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaWidths(SAFEARRAY* widths) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_AreaWidths, widths);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaHeights(SAFEARRAY** result) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::get_AreaHeights, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaHeights(SAFEARRAY* heights) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::put_AreaHeights, heights);
}

// The three collection setters need PutTargetCollection because this interface takes any
// IDispatch, while the datum's definition takes an ObjectCollection.
HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetPoints(IDispatch* points) {
  return PutTargetCollection(Values(), &ModelDatumDefinition::put_TargetPoints, points);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetPlanes(IDispatch* planes) {
  return PutTargetCollection(Values(), &ModelDatumDefinition::put_TargetPlanes, planes);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TextPositions(IDispatch* positions) {
  return PutTargetCollection(Values(), &ModelDatumDefinition::put_TextPositions, positions);
}

HRESULT CKxTransientModelDatumTargetsDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  return AskDatumDefinition(Values(), &ModelDatumDefinition::SetAreaSize, valueOne, valueTwo);
}

// Works member by member through the public interface, so it depends on neither class's storage
// and serves the live and the transient form alike. ExhaustionOr keeps running out of memory apart
// from the other failures, which become E_FAIL.
HRESULT KxCopyDatumTargetsDefinition(ModelDatumTargetsDefinition& source,
                                     CCalvoraPvtFactory* factory,
                                     ModelDatumTargetsDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(result, E_INVALIDARG);
  const CComPtr<CKxTransientModelDatumTargetsDefinition> copy =
      KxNew<CKxTransientModelDatumTargetsDefinition>(factory);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // Each collection, then the indices, the kind and the label, then the kind's sizes.
  using Getter = HRESULT (ModelDatumTargetsDefinition::*)(ObjectCollection**);
  using Setter = HRESULT (ModelDatumTargetsDefinition::*)(IDispatch*);
  const std::pair<Getter, Setter> collections[] = {
      {&ModelDatumTargetsDefinition::get_TargetPoints,
       &ModelDatumTargetsDefinition::put_TargetPoints},
      {&ModelDatumTargetsDefinition::get_TargetPlanes,
       &ModelDatumTargetsDefinition::put_TargetPlanes},
      {&ModelDatumTargetsDefinition::get_TextPositions,
       &ModelDatumTargetsDefinition::put_TextPositions},
  };
  // The member pointers belong to the interface, so the copy is addressed through it, just as the
  // source is.
  ModelDatumTargetsDefinition& target = *copy;
  for (const auto& [get, put] : collections) {
    CComPtr<ObjectCollection> items;
    KX_TRY(Kx3daUtil::ExhaustionOr((source.*get)(&items), E_FAIL));
    // A source that hands back a null collection fails here: PutTargetCollection refuses it with
    // E_INVALIDARG, which ExhaustionOr turns into E_FAIL. The copy stops there and does not go on
    // with fewer than three collections.
    KX_TRY(Kx3daUtil::ExhaustionOr((target.*put)(items), E_FAIL));
  }
  CComSafeArray<LONG> indices;
  KX_TRY(Kx3daUtil::ExhaustionOr(source.get_TargetIndices(&indices), E_FAIL));
  // Checked here so that a wrong element type is reported as E_INVALIDARG; the same refusal from
  // the setter would come out as E_FAIL.
  KX_REQUIRE(IsSafeArrayVector(indices, VT_I4), E_INVALIDARG);
  KX_TRY(Kx3daUtil::ExhaustionOr(target.put_TargetIndices(indices), E_FAIL));
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_TRY(Kx3daUtil::ExhaustionOr(source.get_TargetType(&type), E_FAIL));
  KX_TRY(Kx3daUtil::ExhaustionOr(target.put_TargetType(type), E_FAIL));
  CComBSTR label;
  KX_TRY(Kx3daUtil::ExhaustionOr(source.get_DatumLabel(&label), E_FAIL));
  // A null BSTR is a valid empty label, so it is replaced by an allocated empty string. A null at
  // the check that follows can then only mean that the allocation failed.
  if (!label) {
    label = CComBSTR(L"");
  }
  KX_REQUIRE(label, E_OUTOFMEMORY);
  KX_TRY(Kx3daUtil::ExhaustionOr(target.put_DatumLabel(label), E_FAIL));
  using Sizes = HRESULT (ModelDatumTargetsDefinition::*)(SAFEARRAY**);
  using SetSizes = HRESULT (ModelDatumTargetsDefinition::*)(SAFEARRAY*);
  // Holds one pair for circular areas, two for rectangular ones and none for points, where the
  // loop below does nothing. Sizes that the kind does not have are never asked for, so a source
  // that fails on them can still be copied.
  std::vector<std::pair<Sizes, SetSizes>> sizes;
  if (type == kCircularAreaDatumTarget) {
    sizes = {{&ModelDatumTargetsDefinition::get_AreaDiameters,
              &ModelDatumTargetsDefinition::put_AreaDiameters}};
  } else if (type == kRectangularAreaDatumTarget) {
    sizes = {{&ModelDatumTargetsDefinition::get_AreaWidths,
              &ModelDatumTargetsDefinition::put_AreaWidths},
             {&ModelDatumTargetsDefinition::get_AreaHeights,
              &ModelDatumTargetsDefinition::put_AreaHeights}};
  }
  for (const auto& [get, put] : sizes) {
    CComSafeArray<double> values;
    KX_TRY(Kx3daUtil::ExhaustionOr((source.*get)(&values), E_FAIL));
    KX_REQUIRE(IsSafeArrayVector(values, VT_R8), E_INVALIDARG);
    KX_TRY(Kx3daUtil::ExhaustionOr((target.*put)(values), E_FAIL));
  }
  // Reached only when every step has succeeded, so a client never receives a half-filled copy; on
  // the earlier returns the smart pointer releases it.
  return KxHandOut(copy, result);
}
