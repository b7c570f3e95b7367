/*
 * Holds the loft description that a client fills in before a loft is made, and turns a definition,
 * read through its interface, into the inputs for the host. KxReadLoftDefinition calls the getters
 * in turn, has ReadEnd read the start and the end, and keeps the objects it gets in `values`,
 * because the inputs refer to them. The client definition stores its own state: its loft type
 * follows from centre line, rails and section dimensions, and the setters of an end check that
 * end's condition, and mostly its section, before they store. Set a condition before its weight
 * and angle, since SetCondition resets both.
 */
#include "features/swept/loft/loft_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/model/closed_inputs.h"
#include "features/swept/loft/loft_rules.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "modelquery/entity.h"

namespace {

// The client's collection, cloned as the definition keeps it. Null when a step fails; `cloned` is
// the failure of the clone itself.
CComPtr<ObjectCollection> CloneSections(ObjectCollection* sections, HRESULT& cloned) {
  // The constructor passes `cloned_` here while it initializes `sections_`. That works because the
  // header declares `cloned_` before `sections_`: its own initializer has already run and cannot
  // overwrite the code stored here. Null sections give null with S_OK, as no clone is tried.
  cloned = S_OK;
  const CComQIPtr<IEnumUnknown> items(sections);
  CComPtr<IEnumUnknown> clone;
  if (!items || FAILED(cloned = items->Clone(&clone))) {
    return {};
  }
  // A clone that does not offer ObjectCollection also gives null, but leaves `cloned` a success.
  // CheckMade lets such a definition pass, and the lack of sections shows later, in get_Sections
  // or GetEndSection.
  return CComQIPtr<ObjectCollection>(clone);
}

// The copy goes into a local first, so one that fails leaves the caller's VARIANT as it was.
HRESULT CopyVariant(const CComVariant& value, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant copy;
  KX_TRY(copy.Copy(&value));
  *result = {};
  // Detach clears its target before it moves the value in. An out VARIANT may come in
  // uninitialized, and clearing garbage could release a pointer that is none, so the target has to
  // be emptied before this call.
  return copy.Detach(result);
}

// A value for the host: a text, or else a number; nothing changes for a missing one.
HRESULT ReadValue(const VARIANT& value, KxFeatureValue& read, std::wstring_view name) {
  return KxIsMissingValue(value) ? S_OK
                                 : KxNameTheProperty(KxReadLoftEndValue(value, read, name), name);
}

// Reads through the interface's getters, so it does not depend on which class implements the
// definition. `plane` must come in empty, because its address goes to a getter that would
// overwrite a held pointer without releasing it.
HRESULT ReadEnd(LoftDefinition& definition, bool start, KxLoftEnd& end, CComPtr<IDispatch>& plane) {
  LoftConditionEnum condition = kFreeLoftCondition;
  CComVariant weight;
  CComVariant angle;
  VARIANT_BOOL flip = VARIANT_FALSE;
  if (start) {
    KX_TRY(definition.get_StartCondition(&condition));
    KX_TRY(definition.get_StartWeight(&weight));
    KX_TRY(definition.get_StartAngle(&angle));
    KX_TRY(definition.get_StartFlipTakeOffDirection(&flip));
    KX_TRY(definition.get_StartTangentPlane(&plane));
  } else {
    KX_TRY(definition.get_EndCondition(&condition));
    KX_TRY(definition.get_EndWeight(&weight));
    KX_TRY(definition.get_EndAngle(&angle));
    KX_TRY(definition.get_EndFlipTakeOffDirection(&flip));
    KX_TRY(definition.get_EndTangentPlane(&plane));
  }
  // The names go into the refusals, so that the client learns which of the four properties could
  // not be read.
  const wchar_t* weightName = start ? L"StartWeight" : L"EndWeight";
  const wchar_t* angleName = start ? L"StartAngle" : L"EndAngle";
  // Each text starts as a copy of the value itself, so if the conversion writes nothing, the value
  // as the definition gave it is what ReadValue sees.
  CComVariant weightText = weight;
  CComVariant angleText = angle;
  KX_TRY(KxNameTheProperty(KxParameterVariantToText(weight, weightText), weightName));
  KX_TRY(KxNameTheProperty(KxParameterVariantToText(angle, angleText), angleName));
  end.condition = condition;
  // The right angle is set before reading because ReadValue leaves its target alone for a missing
  // value. With no angle given the host thus gets kLoftRightAngle; an angle that is given replaces
  // it.
  end.angle.number = kLoftRightAngle;
  KX_TRY(ReadValue(weightText, end.weight, weightName));
  KX_TRY(ReadValue(angleText, end.angle, angleName));
  end.flip = flip != VARIANT_FALSE;
  // The inputs refer to the plane that the caller's `plane` holds, so the KxLoftDefinitionValues
  // must outlive each use of its inputs.
  end.tangentPlane = plane;
  return S_OK;
}

// The rails of a definition, as a collection of rail objects, with their weights.
HRESULT ReadRails(CCalvoraPvtFactory& factory, LoftRails* rails, KxLoftDefinitionValues& values) {
  // Null and an empty collection both mean a loft without rails: `values.rails` and the rail
  // inputs stay unset, and that is a success.
  if (!rails) {
    return S_OK;
  }
  LONG count = 0;
  KX_TRY(rails->get_Count(&count));
  if (count == 0) {
    return S_OK;
  }
  std::vector<CComPtr<IUnknown>> items;
  // Items count from 1. Weight and object are appended in the same turn, which keeps the two lists
  // parallel: of two rails, index 1 fills railWeights[0] and items[0], index 2 fills
  // railWeights[1] and items[1].
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<LoftRail> rail;
    KX_TRY(rails->get_Item(index, &rail));
    // The weight comes from the class behind the interface, so a rail of another implementation
    // ends the read with E_FAIL.
    const auto* object = dynamic_cast<CKxLoftRail*>(KxObject::From(rail));
    KX_REQUIRE(object, E_FAIL);
    CComVariant weight;
    KX_TRY(object->GetWeightValue(weight));
    values.inputs.railWeights.push_back(weight);
    items.emplace_back(rail.p);
  }
  KX_TRY(factory.MakeObjectCollection(items, KX_IID_AND_OUT(&values.rails)));
  values.inputs.rails = values.rails;
  return S_OK;
}

// False for an object without a body entity, for an entity that is no face and for a face that is
// not flat. The handle stays in a local while `entity`, a pointer obtained from it, is in use.
bool IsPlanarFace(IUnknown* object) {
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  return entity && MIxFACE(*entity) && MIxFACE(*entity).Plane();
}

}  // namespace

// A failure can leave `values` partly filled, so the caller must drop it then. Both the
// definition's getters and the class checks below can end the read.
HRESULT KxReadLoftDefinition(LoftDefinition& definition, KxLoftDefinitionValues& values) {
  KxLoftInputs& inputs = values.inputs;
  FeatureOperationEnum operation = kNewBodyOperation;
  KX_TRY(definition.get_Sections(&values.sections));
  KX_REQUIRE(values.sections, E_FAIL);
  KX_TRY(definition.get_Operation(&operation));
  inputs.sections = values.sections;
  inputs.operation = operation;
  KX_TRY(ReadEnd(definition, true, inputs.start, values.startPlane));
  KX_TRY(ReadEnd(definition, false, inputs.end, values.endPlane));
  VARIANT_BOOL closed = VARIANT_FALSE;
  VARIANT_BOOL option = VARIANT_FALSE;
  CComPtr<LoftRails> rails;
  CComPtr<MapPointCurves> curves;
  KX_TRY(definition.get_Closed(&closed));
  KX_TRY(definition.get_LoftOption(&option));
  KX_TRY(definition.get_CentreLine(&values.centreLine));
  KX_TRY(definition.get_Rails(&rails));
  KX_TRY(definition.get_MapPointCurves(&curves));
  inputs.closed = closed != VARIANT_FALSE;
  inputs.loftOption = option != VARIANT_FALSE;
  inputs.centreLine = values.centreLine;

  // Map point curves are needed even for a loft that has none, since the factory that builds the
  // rail collection is taken from them. Hence they are read and checked before ReadRails. No
  // curves object gives E_INVALIDARG, one of a foreign class or without a factory E_FAIL.
  CKxMapPointCurves* points = KxAsMapPointCurves(curves);
  KX_REQUIRE(curves, E_INVALIDARG);
  KX_REQUIRE(points && points->Factory(), E_FAIL);
  inputs.mapPoints = points->PointLists();
  // A curves object with no curves in it counts as no map points.
  inputs.hasMapPoints = !inputs.mapPoints.empty();
  KX_TRY(ReadRails(*points->Factory(), rails, values));
  KX_TRY(definition.get_SectionDimensions(&values.dimensions));
  inputs.sectionDimensions = values.dimensions;
  return S_OK;
}

HRESULT KxUpdateLoftType(CKxLoftDefinition& definition) {
  return definition.UpdateLoftType();
}

// Null for the definition of an existing loft too: CKxLoftDefinitionLF is a class of its own and
// not derived from this one. CKxLoftFeature::put_Definition relies on this to tell the two apart.
CKxLoftDefinition* KxAsLoftDefinition(IUnknown* object) {
  return dynamic_cast<CKxLoftDefinition*>(KxObject::From(object));
}

// The client's definition.

CKxLoftDefinition::CKxLoftDefinition(KxObject& owner, ObjectCollection* sections, LONG operation)
    : KxAutomation(owner), sections_(CloneSections(sections, cloned_)), operation_(operation) {}

// Sections and operation are not touched here; they come from the constructor. A failure on the
// way leaves the values stored so far in place, so the caller should not hand out a definition
// whose Fill failed.
HRESULT CKxLoftDefinition::Fill(const CopiedValues& values) {
  centreLine_ = values.centreLine;
  closed_ = values.closed;
  loftOption_ = values.loftOption;
  mapPoints_ = values.mapPoints;
  // The type is taken as given and not derived here, unlike in put_CentreLine, which ends with
  // UpdateLoftType.
  loftType_ = values.loftType;
  for (bool start : {true, false}) {
    const KxLoftEndValues& source = start ? values.start : values.end;
    KxLoftEndValues& end = End(start);
    end.condition = source.condition;
    end.flip = source.flip;
    end.tangentPlane = source.tangentPlane;
    KX_TRY(end.angle.Copy(&source.angle));
    KX_TRY(end.weight.Copy(&source.weight));
    // Example: a direction end without an angle gets kLoftRightAngle, while a tangent end without
    // one keeps the missing value, for which ReadEnd has its own preset.
    if (KxIsMissingValue(end.angle) && end.condition == kDirectionLoftCondition) {
      end.angle = kLoftRightAngle;
    }
    if (KxIsMissingValue(end.weight)) {
      end.weight = CComVariant(0, VT_I4);
    }
  }
  // Rails of another class are passed over without a failure, and the definition then gets none
  // from here. The same holds for the section dimensions below.
  if (values.rails && dynamic_cast<CKxLoftRails*>(KxObject::From(values.rails))) {
    const CComPtr<CKxLoftRails> rails = rails_.GetOrCreate(*this);
    KX_REQUIRE(rails, E_OUTOFMEMORY);
    KX_TRY(rails->CopyRails(*values.rails));
  }
  if (values.dimensions &&
      dynamic_cast<CKxLoftSectionDimensions*>(KxObject::From(values.dimensions))) {
    const CComPtr<CKxLoftSectionDimensions> dimensions = dimensions_.GetOrCreate(*this);
    KX_REQUIRE(dimensions, E_OUTOFMEMORY);
    KX_TRY(dimensions->CopyDimensions(*values.dimensions));
  }
  return S_OK;
}

// Does not create the collection: as long as nobody has asked for the rails, the count is 0.
HRESULT CKxLoftDefinition::RailCount(LONG& count) const {
  count = 0;
  return rails_.Get() ? rails_.Get()->get_Count(&count) : S_OK;
}

HRESULT CKxLoftDefinition::DimensionCount(LONG& count) const {
  count = 0;
  return dimensions_.Get() ? dimensions_.Get()->get_Count(&count) : S_OK;
}

// A centre line outweighs rails: with one set, the rails are not even counted. Example: a centre
// line with no section dimensions gives kCentreLineLoft, with two of them kAreaLoft; without a
// centre line, one rail gives kRailLoft and none kRegularLoft. If a count fails, the old type
// stays.
HRESULT CKxLoftDefinition::UpdateLoftType() {
  LONG count = 0;
  if (centreLine_) {
    KX_TRY(DimensionCount(count));
    loftType_ = count > 0 ? kAreaLoft : kCentreLineLoft;
    return S_OK;
  }
  KX_TRY(RailCount(count));
  loftType_ = count >= 1 ? kRailLoft : kRegularLoft;
  return S_OK;
}

// Sections count from 1, so the start is item 1 and the end is item `count`; with a single section
// both are the same one. A definition whose sections could not be cloned is treated like one with
// an empty collection.
HRESULT CKxLoftDefinition::GetEndSection(bool start, CComPtr<IDispatch>& section) const {
  section.Release();
  LONG count = 0;
  if (sections_) {
    KX_TRY(sections_->get_Count(&count));
  }
  KX_REQUIRE(count > 0, KxFailByOwnRule(*this, E_INVALIDARG, L"the loft has no sections"));
  return sections_->get_Item(start ? 1 : count, &section);
}

HRESULT CKxLoftDefinition::get_CentreLine(IDispatch** centreLine) {
  KX_CLEAR_OUT(centreLine);
  return centreLine_ ? centreLine_.CopyTo(centreLine) : S_OK;
}

// For a loft of rails or areas null is refused as well, not just a new centre line.
HRESULT CKxLoftDefinition::put_CentreLine(IDispatch* centreLine) {
  KX_REQUIRE(loftType_ == kRegularLoft || loftType_ == kCentreLineLoft,
             KxFailByOwnRule(*this, E_FAIL, L"a loft of rails or of areas takes no centre line"));
  centreLine_ = centreLine;
  // The option follows the centre line and is written straight to the field, since put_LoftOption
  // refuses once the type is kCentreLineLoft. Clearing the centre line sets it back to false, and
  // UpdateLoftType then picks the type anew.
  loftOption_ = centreLine != nullptr;
  return UpdateLoftType();
}

// With rails, the stored flag is ignored and the answer is worked out from the rails on each call.
// This is why put_Closed refuses a value for a rail loft: it would have no effect on what is read
// back.
HRESULT CKxLoftDefinition::get_Closed(VARIANT_BOOL* closed) {
  KX_CLEAR_OUT(closed);
  LONG count = 0;
  KX_TRY(RailCount(count));
  if (count == 0) {
    return KxGetFlag(closed_, closed);
  }
  // The first rail's entity tells.
  CComPtr<LoftRail> rail;
  CComPtr<IDispatch> entity;
  KX_TRY(rails_.Get()->get_Item(1, &rail));
  KX_TRY(rail->get_Entity(&entity));
  bool isClosed = false;
  KX_TRY(KxIsClosedLoopInput(entity, isClosed));
  return KxGetFlag(isClosed, closed);
}

HRESULT CKxLoftDefinition::put_Closed(VARIANT_BOOL closed) {
  KX_REQUIRE(loftType_ != kRailLoft,
             KxFailBecause(E_FAIL, L"a loft along rails is closed or open as its rails are"));
  closed_ = closed != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxLoftDefinition::GetAngle(const KxLoftEndValues& end, VARIANT* angle) const {
  return CopyVariant(end.angle, angle);
}

HRESULT CKxLoftDefinition::GetWeight(const KxLoftEndValues& end, VARIANT* weight) const {
  return CopyVariant(end.weight, weight);
}

// An angle is taken just for a profile section under the direction condition. Whatever made
// GetEndSection fail, the client gets E_FAIL here, not the E_INVALIDARG of that method.
HRESULT CKxLoftDefinition::SetAngle(bool start, const VARIANT& angle) {
  CComPtr<IDispatch> section;
  KX_REQUIRE(SUCCEEDED(GetEndSection(start, section)),
             KxFailByOwnRule(*this, E_FAIL, L"the loft has no sections"));
  if (KxGetLoftInputKind(section) != KxLoftInputKind::kProfile ||
      End(start).condition != kDirectionLoftCondition) {
    return KxRefuseForLoftCondition(*this, start, L"angle");
  }
  // The client's VARIANT may refer to memory of the caller, so what is kept is a dereferenced
  // copy. The value is stored as it is and turned into a number or text when KxReadLoftDefinition
  // reads it.
  CComVariant copy;
  KX_TRY(KxUtil::DereferenceVariant(angle, copy));
  End(start).angle = copy;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_StartCondition(LoftConditionEnum* condition) {
  return KxGetValue(static_cast<LoftConditionEnum>(start_.condition), condition);
}

HRESULT CKxLoftDefinition::get_EndCondition(LoftConditionEnum* condition) {
  return KxGetValue(static_cast<LoftConditionEnum>(end_.condition), condition);
}

// Which conditions are allowed depends on the kind of section at that end. Unlike the other
// setters, this one passes on the code of GetEndSection, so a loft without sections gives
// E_INVALIDARG.
HRESULT CKxLoftDefinition::SetCondition(bool start, LONG condition) {
  CComPtr<IDispatch> section;
  KX_TRY(GetEndSection(start, section));
  KX_TRY(KxRequireLoftCondition(KxGetLoftInputKind(section), condition, E_INVALIDARG,
                                start ? L"StartCondition" : L"EndCondition"));
  KxLoftEndValues& end = End(start);
  end.condition = condition;
  // Weight and angle go back to the defaults for the condition, even if the same condition is set
  // again. A client that sets StartAngle and then StartCondition loses the angle and must set it
  // afterwards. Flip and tangent plane are kept.
  end.weight = KxLoftConditionWeight(condition);
  end.angle = kLoftRightAngle;
  return S_OK;
}

HRESULT CKxLoftDefinition::SetWeight(bool start, const VARIANT& weight) {
  CComPtr<IDispatch> section;
  KX_REQUIRE(SUCCEEDED(GetEndSection(start, section)),
             KxFailByOwnRule(*this, E_FAIL, L"the loft has no sections"));
  const KxLoftInputKind kind = KxGetLoftInputKind(section);
  const LONG condition = End(start).condition;
  // A collection of edges takes a weight if its edges join into one closed loop; this is checked
  // before the condition, so its refusal comes first.
  if (kind == KxLoftInputKind::kEdgeCollection) {
    const CComQIPtr<EdgeCollection> edges(section);
    KX_REQUIRE(edges, E_FAIL);
    bool joined = false;
    KX_TRY(KxIsClosedLoopInputList(edges, joined));
    if (!joined) {
      return KxFailBecause(E_INVALIDARG, start ? L"the start's edges are no closed loop"
                                               : L"the end's edges are no closed loop");
    }
  }
  bool accepted = false;
  if (kind == KxLoftInputKind::kProfile) {
    // The range test depends on the numeric order of the LoftConditionEnum values. Example for the
    // branches below: the direction condition is refused for edges, and a free condition for a
    // point, though edges take a weight when free. An unknown kind of section matches no branch
    // and is refused.
    accepted = condition >= kFreeLoftCondition && condition <= kSmoothLoftCondition;
  } else if (KxIsEdgesKind(kind)) {
    accepted = condition == kFreeLoftCondition || condition == kTangentLoftCondition ||
               condition == kSmoothLoftCondition;
  } else if (KxIsPointKind(kind)) {
    accepted = condition == kTangentLoftCondition || condition == kTangentToPlaneLoftCondition;
  }
  if (!accepted) {
    return KxRefuseForLoftCondition(*this, start, L"weight");
  }
  CComVariant copy;
  KX_TRY(KxUtil::DereferenceVariant(weight, copy));
  End(start).weight = copy;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_StartFlipTakeOffDirection(VARIANT_BOOL* flip) {
  return KxGetFlag(start_.flip, flip);
}

HRESULT CKxLoftDefinition::get_EndFlipTakeOffDirection(VARIANT_BOOL* flip) {
  return KxGetFlag(end_.flip, flip);
}

// A point end has no take-off direction to flip, so it is refused whatever its condition; profiles
// and edges need the tangent or smooth condition.
HRESULT CKxLoftDefinition::SetFlip(bool start, VARIANT_BOOL flip) {
  CComPtr<IDispatch> section;
  KX_REQUIRE(SUCCEEDED(GetEndSection(start, section)),
             KxFailByOwnRule(*this, E_FAIL, L"the loft has no sections"));
  const KxLoftInputKind kind = KxGetLoftInputKind(section);
  const LONG condition = End(start).condition;
  if ((kind != KxLoftInputKind::kProfile && !KxIsEdgesKind(kind)) ||
      (condition != kTangentLoftCondition && condition != kSmoothLoftCondition)) {
    return KxRefuseForLoftCondition(*this, start, L"flip of its take-off direction");
  }
  End(start).flip = flip != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_StartTangentPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  return start_.tangentPlane ? start_.tangentPlane.CopyTo(plane) : S_OK;
}

HRESULT CKxLoftDefinition::get_EndTangentPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  return end_.tangentPlane ? end_.tangentPlane.CopyTo(plane) : S_OK;
}

// Null clears the plane and needs no section, but the condition must still be tangent to plane.
// `refusal` is the code for a wrong section or a wrong kind of plane; the refusal over the
// condition does not use it.
HRESULT CKxLoftDefinition::SetTangentPlane(bool start, IDispatch* plane, HRESULT refusal) {
  if (End(start).condition != kTangentToPlaneLoftCondition) {
    return KxRefuseForLoftCondition(*this, start, L"tangent plane");
  }
  if (plane) {
    CComPtr<IDispatch> section;
    KX_REQUIRE(SUCCEEDED(GetEndSection(start, section)) && section,
               KxFailByOwnRule(*this, refusal, L"the loft has no sections"));
    KX_REQUIRE(KxIsPointKind(KxGetLoftInputKind(section)),
               KxRefuseTangentPlaneSection(*this, start, refusal));
    // The order counts: IsPlanarFace looks into the object's handle, so it is reached just for
    // objects that answer both _IKxObjectSupport and Face. A work plane needs no test of its
    // shape.
    const bool planar =
        KxAnswers(plane, IidOf<_IKxObjectSupport>()) &&
        (KxAnswers(plane, kWorkPlaneId) || (KxAnswersAny<Face>(plane) && IsPlanarFace(plane)));
    KX_REQUIRE(planar, KxRefuseTangentPlaneKind(*this, start, refusal));
  }
  End(start).tangentPlane = plane;
  return S_OK;
}

// The collection is made at the first request and kept, so rails added through it later are the
// ones that RailCount and Closed see.
HRESULT CKxLoftDefinition::get_Rails(LoftRails** rails) {
  KX_CLEAR_OUT(rails);
  return KxHandOutMade(rails_.GetOrCreate(*this), KX_IID_AND_OUT(rails));
}

// Null with S_OK means that this type of loft has no section dimensions, so the client must test
// the pointer.
HRESULT CKxLoftDefinition::get_SectionDimensions(LoftSectionDimensions** dimensions) {
  KX_CLEAR_OUT(dimensions);
  if (loftType_ != kCentreLineLoft && loftType_ != kAreaLoft) {
    return S_OK;
  }
  return KxHandOutMade(dimensions_.GetOrCreate(*this), KX_IID_AND_OUT(dimensions));
}

// The curves are made from the sections at the first request. The client receives a copy: changes
// to it reach the definition through put_MapPointCurves and not before.
HRESULT CKxLoftDefinition::get_MapPointCurves(MapPointCurves** curves) {
  KX_CLEAR_OUT(curves);
  if (!mapPoints_) {
    KX_REQUIRE(Factory(), E_FAIL);
    mapPoints_ = KxNew<CKxMapPointCurves>(*Factory(), sections_);
    KX_REQUIRE(mapPoints_, E_OUTOFMEMORY);
  }
  const CComPtr<CKxMapPointCurves> copy = KxNew<CKxMapPointCurves>(*Factory(), nullptr);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  KX_TRY(copy->CopyFrom(*mapPoints_));
  return KxHandOut(copy, curves);
}

// Keeps a copy for the same reason that the getter gives one: the client's later edits to its own
// object must not change the definition. The old curves stay until the copy has succeeded.
HRESULT CKxLoftDefinition::put_MapPointCurves(MapPointCurves* curves) {
  if (!curves) {
    return KxRefuseArgument(E_INVALIDARG, L"MapPointCurves", KxArgumentFault::kNotGiven);
  }
  const CKxMapPointCurves* source = KxAsMapPointCurves(curves);
  KX_REQUIRE(source, E_FAIL);
  const CComPtr<CKxMapPointCurves> copy = KxNew<CKxMapPointCurves>(*Factory(), nullptr);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  KX_TRY(copy->CopyFrom(*source));
  mapPoints_ = copy;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_LoftOption(VARIANT_BOOL* option) {
  return KxGetFlag(loftOption_, option);
}

// With a centre line the option is fixed by put_CentreLine, so setting it is refused.
HRESULT CKxLoftDefinition::put_LoftOption(VARIANT_BOOL option) {
  KX_REQUIRE(loftType_ != kCentreLineLoft && loftType_ != kAreaLoft, E_FAIL);
  loftOption_ = option != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_Operation(FeatureOperationEnum* operation) {
  return KxGetValue(static_cast<FeatureOperationEnum>(operation_), operation);
}

HRESULT CKxLoftDefinition::put_Operation(FeatureOperationEnum operation) {
  operation_ = operation;
  return S_OK;
}

// A clone keeps the client from adding or removing sections behind the checks of put_Sections.
HRESULT CKxLoftDefinition::get_Sections(ObjectCollection** sections) {
  KX_CLEAR_OUT(sections);
  KX_REQUIRE(sections_, E_FAIL);
  CComPtr<ObjectCollection> clone;
  KX_TRY(KxCloneCollection(sections_.p, clone, E_FAIL));
  *sections = clone.Detach();
  return S_OK;
}

// The new sections replace the old ones after both checks and the clone have succeeded, so a
// refusal leaves the definition unchanged.
HRESULT CKxLoftDefinition::put_Sections(ObjectCollection* sections) {
  if (!sections) {
    return KxRefuseArgument(E_INVALIDARG, L"Sections", KxArgumentFault::kNotGiven);
  }
  KX_TRY(KxRequireLoftSections(*this, sections, L"Sections"));
  KX_TRY(KxRequireOwnLoftInputs(Factory(), sections, L"Sections"));
  CComPtr<ObjectCollection> cloned;
  KX_TRY(KxCloneCollection(sections, cloned, E_INVALIDARG, E_FAIL));
  sections_ = cloned;
  return S_OK;
}

HRESULT CKxLoftDefinition::get_LoftType(LoftTypeEnum* type) {
  return KxGetValue(static_cast<LoftTypeEnum>(loftType_), type);
}

HRESULT CKxLoftDefinition::get_StartAngle(VARIANT* angle) {
  return GetAngle(start_, angle);
}

HRESULT CKxLoftDefinition::put_StartAngle(VARIANT angle) {
  return SetAngle(true, angle);
}

HRESULT CKxLoftDefinition::put_StartCondition(LoftConditionEnum condition) {
  return SetCondition(true, condition);
}

HRESULT CKxLoftDefinition::get_StartWeight(VARIANT* weight) {
  return GetWeight(start_, weight);
}

HRESULT CKxLoftDefinition::put_StartWeight(VARIANT weight) {
  return SetWeight(true, weight);
}

HRESULT CKxLoftDefinition::put_StartFlipTakeOffDirection(VARIANT_BOOL flip) {
  return SetFlip(true, flip);
}

HRESULT CKxLoftDefinition::put_StartTangentPlane(IDispatch* plane) {
  // The two ends differ in their code for a wrong section or plane: E_FAIL here, E_INVALIDARG in
  // put_EndTangentPlane.
  return SetTangentPlane(true, plane, E_FAIL);
}

HRESULT CKxLoftDefinition::get_EndAngle(VARIANT* angle) {
  return GetAngle(end_, angle);
}

HRESULT CKxLoftDefinition::put_EndAngle(VARIANT angle) {
  return SetAngle(false, angle);
}

HRESULT CKxLoftDefinition::put_EndCondition(LoftConditionEnum condition) {
  return SetCondition(false, condition);
}

HRESULT CKxLoftDefinition::get_EndWeight(VARIANT* weight) {
  return GetWeight(end_, weight);
}

HRESULT CKxLoftDefinition::put_EndWeight(VARIANT weight) {
  return SetWeight(false, weight);
}

HRESULT CKxLoftDefinition::put_EndFlipTakeOffDirection(VARIANT_BOOL flip) {
  return SetFlip(false, flip);
}

HRESULT CKxLoftDefinition::put_EndTangentPlane(IDispatch* plane) {
  return SetTangentPlane(false, plane, E_INVALIDARG);
}

HRESULT CKxLoftDefinition::Copy(LoftDefinition**) {
  return KxNotImplemented();
}

// The first flag picks the end, the second the angle (true) or the weight (false). The four
// getters of weights and angles differ in these flags alone.
HRESULT CKxLoftDefinitionLF::get_StartAngle(VARIANT* angle) {
  return GetEndParameter(true, true, angle);
}

// Refused whatever the value, as are the other weights and angles of an existing loft: the getter
// hands out the parameter, and the loft is not changed through this property.
HRESULT CKxLoftDefinitionLF::put_StartAngle(VARIANT) {
  return KxRefuseParameterValue(L"StartAngle", L"loft");
}

HRESULT CKxLoftDefinitionLF::put_StartCondition(LoftConditionEnum condition) {
  return SetCondition(true, condition);
}

HRESULT CKxLoftDefinitionLF::get_StartWeight(VARIANT* weight) {
  return GetEndParameter(true, false, weight);
}

HRESULT CKxLoftDefinitionLF::put_StartWeight(VARIANT) {
  return KxRefuseParameterValue(L"StartWeight", L"loft");
}

HRESULT CKxLoftDefinitionLF::put_StartFlipTakeOffDirection(VARIANT_BOOL flip) {
  return SetFlip(true, flip);
}

HRESULT CKxLoftDefinitionLF::put_StartTangentPlane(IDispatch* plane) {
  return SetTangentPlane(true, plane);
}

HRESULT CKxLoftDefinitionLF::get_EndAngle(VARIANT* angle) {
  return GetEndParameter(false, true, angle);
}

HRESULT CKxLoftDefinitionLF::put_EndAngle(VARIANT) {
  return KxRefuseParameterValue(L"EndAngle", L"loft");
}

HRESULT CKxLoftDefinitionLF::put_EndCondition(LoftConditionEnum condition) {
  return SetCondition(false, condition);
}

HRESULT CKxLoftDefinitionLF::get_EndWeight(VARIANT* weight) {
  return GetEndParameter(false, false, weight);
}

HRESULT CKxLoftDefinitionLF::put_EndWeight(VARIANT) {
  return KxRefuseParameterValue(L"EndWeight", L"loft");
}

HRESULT CKxLoftDefinitionLF::put_EndFlipTakeOffDirection(VARIANT_BOOL flip) {
  return SetFlip(false, flip);
}

HRESULT CKxLoftDefinitionLF::put_EndTangentPlane(IDispatch* plane) {
  return SetTangentPlane(false, plane);
}
