/*
 * Implements a loft definition that edits an existing loft in place. Getters pass straight to the
 * feature, so this code keeps no values of its own. Most setters first compare with the current
 * value and return S_OK when nothing changes, then check what the loft's type or its end sections
 * permit, and last call BeginLoftEdit and one operation. Copy goes the other way and reads the
 * whole loft into a separate CKxLoftDefinition.
 */
#include "features/swept/loft/loft_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "features/swept/loft/loft_feature.h"
#include "features/swept/loft/loft_rules.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

namespace {

// Compares truth and not bits: VARIANT_TRUE is -1, but a caller may pass 1, and the two must count
// as the same value or an unchanged flag would start an edit.
bool Same(VARIANT_BOOL a, VARIANT_BOOL b) {
  return (a != VARIANT_FALSE) == (b != VARIANT_FALSE);
}

// A Parameter, or nothing, as the value of a VARIANT.
HRESULT AsVariant(Parameter* parameter, VARIANT* result) {
  *result = {};
  // The type is set even for a null parameter, so the reader gets an empty object and not
  // VT_EMPTY. MissingIfNull looks for exactly this pair.
  result->vt = VT_DISPATCH;
  result->pdispVal = parameter;
  // The VARIANT owns a reference of its own, which clearing it releases. Without this call that
  // release would take the reference held by the caller's smart pointer.
  if (parameter) {
    parameter->AddRef();
  }
  return S_OK;
}

// Collections count from 1, so the first item is number 1 and the last has the number of the
// count: with three sections the last is item 3.
HRESULT ItemOf(ObjectCollection& collection, bool first, CComPtr<IDispatch>& item) {
  LONG index = 1;
  if (!first) {
    KX_TRY(collection.get_Count(&index));
  }
  KX_TRY(collection.get_Item(index, &item));
  // A success without an item becomes a failure, so callers may use the item without a null test.
  KX_REQUIRE(item, E_FAIL);
  return S_OK;
}

// A missing value for an empty object, so that a copy takes its defaults.
CComVariant MissingIfNull(const CComVariant& value) {
  // Only a null object turns into an empty VARIANT; numbers, text and real objects pass through
  // unchanged.
  if (value.vt == VT_DISPATCH && !value.pdispVal) {
    return {};
  }
  return value;
}

}  // namespace

CKxLoftDefinitionLF::CKxLoftDefinitionLF(CKxLoftFeature& feature) : KxAutomation(feature) {}

HRESULT CKxLoftDefinitionLF::BeginLoftEdit(RDxFeature*& feature,
                                           IKxLoftOperations*& operations) const {
  return Feature().BeginLoftEdit(feature, operations);
}

// A failed read, a success without a collection and a missing item all come out as E_FAIL, with a
// text that names the end. Callers can rely on a section after success.
HRESULT CKxLoftDefinitionLF::GetEndSection(bool start, CComPtr<IDispatch>& section) const {
  CComPtr<ObjectCollection> sections;
  HRESULT read = Feature().get_Sections(&sections);
  if (SUCCEEDED(read)) {
    read = sections ? ItemOf(*sections, start, section) : E_FAIL;
  }
  return KxExplainFailure(KxRecode(read, E_FAIL),
                          start ? L"the loft has no first section that can be read"
                                : L"the loft has no last section that can be read");
}

HRESULT CKxLoftDefinitionLF::get_CentreLine(IDispatch** centreLine) {
  return Feature().get_CentreLine(centreLine);
}

HRESULT CKxLoftDefinitionLF::put_CentreLine(IDispatch* centreLine) {
  CComPtr<IDispatch> current;
  KX_TRY(get_CentreLine(&current));
  // Two lines are compared, and the same one ends here; two nulls end just below. What goes on is
  // a new line, a different line, or null for a loft that has a line now.
  if (current && centreLine) {
    bool same = false;
    KX_TRY(KxIsSameLoftSection(current, centreLine, same));
    if (same) {
      return S_OK;
    }
  }
  if (!current && !centreLine) {
    return S_OK;
  }
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(get_LoftType(&type));
  // A loft along rails is refused here, since a loft follows either rails or a centre line.
  KX_REQUIRE(type == kRegularLoft || type == kCentreLineLoft, E_FAIL);
  CComPtr<CKxLoftSectionDimensions> dimensions;
  KX_TRY(Feature().GetSectionDimensions(dimensions));
  // Dimensions placed along the present line block any change of it, so they must be deleted
  // first. A count that cannot be read blocks it too.
  if (dimensions) {
    LONG count = 0;
    KX_REQUIRE(SUCCEEDED(dimensions->get_Count(&count)) && count == 0, E_FAIL);
  }
  KX_TRY(KxRequireOwnLoftInput(Feature().Factory(), centreLine, L"CentreLine"));
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  // The edit begins only after the checks, so a refused value returns without having begun one.
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftCentreLine(*feature, centreLine);
}

HRESULT CKxLoftDefinitionLF::get_Closed(VARIANT_BOOL* closed) {
  return Feature().get_Closed(closed);
}

HRESULT CKxLoftDefinitionLF::put_Closed(VARIANT_BOOL closed) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Closed(&current));
  // This test comes before the look at the type, so giving a loft along rails the value it already
  // has still succeeds.
  if (Same(current, closed)) {
    return S_OK;
  }
  LoftTypeEnum type = kRegularLoft;
  KX_TRY(get_LoftType(&type));
  KX_REQUIRE(type != kRailLoft,
             KxFailBecause(E_FAIL, L"a loft along rails is closed or open as its rails are"));
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftClosed(*feature, closed != VARIANT_FALSE);
}

// Failures of the read are flattened to E_FAIL. A loft without such a parameter is no failure: the
// value is then a null object.
HRESULT CKxLoftDefinitionLF::GetEndParameter(bool start, bool angle, VARIANT* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  CComPtr<Parameter> parameter;
  CKxLoftFeature& feature = Feature();
  const HRESULT read =
      angle ? (start ? feature.get_StartAngle(&parameter) : feature.get_EndAngle(&parameter))
            : (start ? feature.get_StartWeight(&parameter) : feature.get_EndWeight(&parameter));
  KX_REQUIRE(SUCCEEDED(read), E_FAIL);
  return AsVariant(parameter, value);
}

HRESULT CKxLoftDefinitionLF::get_StartCondition(LoftConditionEnum* condition) {
  return Feature().get_StartCondition(condition);
}

HRESULT CKxLoftDefinitionLF::get_EndCondition(LoftConditionEnum* condition) {
  return Feature().get_EndCondition(condition);
}

// The condition arrives as a LONG, so it can hold numbers outside the enumeration. The current
// value is compared first, and anything else has to pass KxRequireLoftCondition.
HRESULT CKxLoftDefinitionLF::SetCondition(bool start, LONG condition) {
  LoftConditionEnum current = kFreeLoftCondition;
  KX_TRY(start ? get_StartCondition(&current) : get_EndCondition(&current));
  if (current == condition) {
    return S_OK;
  }
  CComPtr<IDispatch> section;
  KX_TRY(GetEndSection(start, section));
  // What an end may do depends on the kind of its section, so the kind is read from the loft's
  // present section and not remembered.
  const KxLoftInputKind kind = KxGetLoftInputKind(section);
  KX_TRY(
      KxRequireLoftCondition(kind, condition, E_FAIL, start ? L"StartCondition" : L"EndCondition"));
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftCondition(*feature, condition, start);
}

HRESULT CKxLoftDefinitionLF::get_StartFlipTakeOffDirection(VARIANT_BOOL* flip) {
  return Feature().get_StartFlipTakeOffDirection(flip);
}

HRESULT CKxLoftDefinitionLF::get_EndFlipTakeOffDirection(VARIANT_BOOL* flip) {
  return Feature().get_EndFlipTakeOffDirection(flip);
}

HRESULT CKxLoftDefinitionLF::SetFlip(bool start, VARIANT_BOOL flip) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(start ? get_StartFlipTakeOffDirection(&current) : get_EndFlipTakeOffDirection(&current));
  // The value the loft already has is accepted even at an end where a flip would be refused below.
  if (Same(current, flip)) {
    return S_OK;
  }
  CComPtr<IDispatch> section;
  KX_TRY(GetEndSection(start, section));
  LoftConditionEnum condition = kFreeLoftCondition;
  KX_TRY(start ? get_StartCondition(&condition) : get_EndCondition(&condition));
  const KxLoftInputKind kind = KxGetLoftInputKind(section);
  // Both halves must hold: a section that is a profile or edges, and a tangent or smooth
  // condition. A profile with a free condition is refused, and so is a point whatever its
  // condition.
  if ((kind != KxLoftInputKind::kProfile && !KxIsEdgesKind(kind)) ||
      (condition != kTangentLoftCondition && condition != kSmoothLoftCondition)) {
    return KxRefuseForLoftCondition(*this, start, L"flip of its take-off direction");
  }
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftFlipTakeOffDirection(*feature, flip != VARIANT_FALSE, start);
}

HRESULT CKxLoftDefinitionLF::get_StartTangentPlane(IDispatch** plane) {
  return Feature().get_StartTangentPlane(plane);
}

HRESULT CKxLoftDefinitionLF::get_EndTangentPlane(IDispatch** plane) {
  return Feature().get_EndTangentPlane(plane);
}

HRESULT CKxLoftDefinitionLF::SetTangentPlane(bool start, IDispatch* plane) {
  CComPtr<IDispatch> section;
  KX_TRY(GetEndSection(start, section));
  // Only an end that is a point takes a tangent plane. This is tested before the plane itself, so
  // passing null for a profile end is refused as well.
  KX_REQUIRE(KxIsPointKind(KxGetLoftInputKind(section)),
             KxRefuseTangentPlaneSection(*this, start, E_FAIL));
  LoftConditionEnum condition = kFreeLoftCondition;
  KX_TRY(KxRecode(start ? get_StartCondition(&condition) : get_EndCondition(&condition), E_FAIL));
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  // Null clears the plane only where the condition uses one. Under any other condition there is
  // nothing to clear, and the call succeeds without an operation.
  if (!plane) {
    return condition == kTangentToPlaneLoftCondition
               ? operations->SetLoftTangentPlane(*feature, nullptr, start)
               : S_OK;
  }
  // Only this condition has a current plane to compare with; under any other the given plane goes
  // on to the checks.
  if (condition == kTangentToPlaneLoftCondition) {
    CComPtr<IDispatch> current;
    KX_TRY(start ? get_StartTangentPlane(&current) : get_EndTangentPlane(&current));
    if (!current) {
      return S_OK;
    }
    bool same = false;
    KX_TRY(KxRecode(KxIsSameLoftSection(current, plane, same), E_FAIL));
    if (same) {
      return S_OK;
    }
  }
  const std::wstring_view argument = start ? L"StartTangentPlane" : L"EndTangentPlane";
  const KxObjectHandle handle = KxGetObjectHandle(plane);
  // An object without a handle is reported as gone before its kind is judged, so the caller learns
  // the real cause.
  KX_REQUIRE(handle, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kGone));
  const auto* entity = handle.Detail<MIxENTITY>();
  // The null test must precede the conversions, which dereference the entity. Answering as a Face
  // is not enough: a curved face does so too but yields no Plane(), and is refused. A work plane
  // is accepted by its interface alone.
  const bool planarFace =
      KxAnswersAny<Face>(plane) && entity && MIxFACE(*entity) && MIxFACE(*entity).Plane();
  KX_REQUIRE(KxAnswers(plane, kWorkPlaneId) || planarFace,
             KxRefuseTangentPlaneKind(*this, start, E_FAIL));
  KX_TRY(KxRequireOwnLoftInput(Feature().Factory(), plane, argument));
  return operations->SetLoftTangentPlane(*feature, plane, start);
}

HRESULT CKxLoftDefinitionLF::get_Rails(LoftRails** rails) {
  return Feature().get_Rails(rails);
}

HRESULT CKxLoftDefinitionLF::get_SectionDimensions(LoftSectionDimensions** dimensions) {
  KX_CLEAR_OUT(dimensions);
  CComPtr<CKxLoftSectionDimensions> held;
  KX_TRY(Feature().GetSectionDimensions(held));
  // A loft that has no section dimensions gives success and null, which lets Copy go on for such
  // lofts.
  return held ? KxHandOut(held, dimensions) : S_OK;
}

HRESULT CKxLoftDefinitionLF::get_MapPointCurves(MapPointCurves** curves) {
  return Feature().get_MapPointCurves(curves);
}

HRESULT CKxLoftDefinitionLF::put_MapPointCurves(MapPointCurves* curves) {
  KX_REQUIRE(curves, E_INVALIDARG);
  // The point lists are read from the class and not through the interface, so curves that are not
  // a CKxMapPointCurves are refused. There is no comparison with the current curves: each accepted
  // call makes an edit.
  const CKxMapPointCurves* source = KxAsMapPointCurves(curves);
  KX_REQUIRE(source, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftMapPoints(*feature, source->PointLists());
}

HRESULT CKxLoftDefinitionLF::get_LoftOption(VARIANT_BOOL* option) {
  return Feature().get_LoftOption(option);
}

HRESULT CKxLoftDefinitionLF::put_LoftOption(VARIANT_BOOL option) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_LoftOption(&current));
  if (Same(current, option)) {
    return S_OK;
  }
  // The test uses the number stored in the model, not the LoftTypeEnum of get_LoftType. With 1 or
  // 2 a change is refused; with 0, for example, it goes on.
  int kind = 0;
  KX_TRY(Feature().GetStateValue(RDxLoft::kLoftType, kind));
  KX_REQUIRE(kind != 1 && kind != 2, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftOption(*feature, option != VARIANT_FALSE);
}

HRESULT CKxLoftDefinitionLF::get_Operation(FeatureOperationEnum* operation) {
  return Feature().get_Operation(operation);
}

HRESULT CKxLoftDefinitionLF::put_Operation(FeatureOperationEnum operation) {
  FeatureOperationEnum current = kNewBodyOperation;
  KX_TRY(get_Operation(&current));
  if (current == operation) {
    return S_OK;
  }
  // The operation takes the sections together with the new kind of result, so a loft whose
  // sections cannot be read is refused before the edit begins.
  CComPtr<ObjectCollection> sections;
  KX_REQUIRE(SUCCEEDED(Feature().get_Sections(&sections)) && sections, E_FAIL);
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftOperation(*feature, operation, sections);
}

HRESULT CKxLoftDefinitionLF::get_Sections(ObjectCollection** sections) {
  return Feature().get_Sections(sections);
}

HRESULT CKxLoftDefinitionLF::put_Sections(ObjectCollection* sections) {
  KX_REQUIRE(sections, KxRefuseArgument(E_INVALIDARG, L"Sections", KxArgumentFault::kNotGiven));
  CComPtr<ObjectCollection> current;
  KX_TRY(get_Sections(&current));
  // The read can succeed and still give no collection, and the comparison below needs one.
  KX_REQUIRE(current, E_INVALIDARG);
  bool same = false;
  KX_TRY(KxIsSameLoftSectionList(current, sections, same));
  if (same) {
    return S_OK;
  }
  // The rules on the list as a whole come first, then the test that its items may be used here.
  // Both run on the caller's collection before it is copied.
  KX_TRY(KxRequireLoftSections(*this, sections, L"Sections"));
  KX_TRY(KxRequireOwnLoftInputs(Feature().Factory(), sections, L"Sections"));
  CComPtr<ObjectCollection> cloned;
  // The comparison of the ends and the edit both work on this copy, so they see the same list and
  // leave the caller's collection alone.
  KX_TRY(KxCloneCollection(sections, cloned, E_FAIL));
  // Slot 0 tells whether the first section changed, slot 1 the last. Going from A, B, C to A, D, C
  // gives false, false, as only the middle differs; going from A, B to A, B, C gives false, true,
  // as the last is now C.
  bool changed[2] = {};
  for (bool first : {true, false}) {
    CComPtr<IDispatch> before;
    CComPtr<IDispatch> after;
    KX_TRY(ItemOf(*current, first, before));
    KX_TRY(ItemOf(*cloned, first, after));
    bool kept = false;
    KX_TRY(KxIsSameLoftSection(before, after, kept));
    changed[first ? 0 : 1] = !kept;
  }
  RDxFeature* feature = nullptr;
  IKxLoftOperations* operations = nullptr;
  KX_TRY(BeginLoftEdit(feature, operations));
  return operations->SetLoftSections(*feature, cloned, changed[0], changed[1]);
}

HRESULT CKxLoftDefinitionLF::get_LoftType(LoftTypeEnum* type) {
  return Feature().get_LoftType(type);
}

// Gathers the five values of one end in the form that a definition under construction takes. It
// stops at the first failure and may leave the result partly filled, so the caller must then drop
// it.
HRESULT CKxLoftDefinitionLF::ReadEnd(bool start, KxLoftEndValues& end) {
  CComVariant angle;
  CComVariant weight;
  LoftConditionEnum condition = kFreeLoftCondition;
  VARIANT_BOOL flip = VARIANT_FALSE;
  KX_TRY(start ? get_StartAngle(&angle) : get_EndAngle(&angle));
  KX_TRY(start ? get_StartCondition(&condition) : get_EndCondition(&condition));
  KX_TRY(start ? get_StartWeight(&weight) : get_EndWeight(&weight));
  KX_TRY(start ? get_StartFlipTakeOffDirection(&flip) : get_EndFlipTakeOffDirection(&flip));
  KX_TRY(start ? get_StartTangentPlane(&end.tangentPlane) : get_EndTangentPlane(&end.tangentPlane));
  // These lines must stay ahead of the conversions, which write to the same fields. In the other
  // order the text would be overwritten by the loft's own Parameter object.
  end.angle = MissingIfNull(angle);
  end.weight = MissingIfNull(weight);
  KX_TRY(KxParameterVariantToText(angle, end.angle));
  KX_TRY(KxParameterVariantToText(weight, end.weight));
  end.condition = condition;
  end.flip = flip != VARIANT_FALSE;
  return S_OK;
}

// Reads everything first and makes the new definition last, so a failed read leaves nothing half
// made and the caller's pointer null.
HRESULT CKxLoftDefinitionLF::Copy(LoftDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<ObjectCollection> sections;
  FeatureOperationEnum operation = kNewBodyOperation;
  KX_REQUIRE(SUCCEEDED(get_Sections(&sections)) && sections, E_FAIL);
  KX_TRY(get_Operation(&operation));
  CComPtr<IDispatch> centreLine;
  VARIANT_BOOL closed = VARIANT_FALSE;
  VARIANT_BOOL option = VARIANT_FALSE;
  CComPtr<MapPointCurves> curves;
  CComPtr<LoftRails> rails;
  LoftTypeEnum type = kRegularLoft;
  CComPtr<LoftSectionDimensions> dimensions;
  KX_TRY(get_CentreLine(&centreLine));
  KX_TRY(get_Closed(&closed));
  KX_TRY(get_LoftOption(&option));
  // The curves must be there, unlike the centre line, rails and dimensions, which may be null when
  // the loft has none.
  KX_REQUIRE(SUCCEEDED(get_MapPointCurves(&curves)) && curves, E_FAIL);
  KX_TRY(get_Rails(&rails));
  KX_TRY(get_LoftType(&type));
  CKxLoftDefinition::CopiedValues values;
  KX_TRY(ReadEnd(true, values.start));
  KX_TRY(ReadEnd(false, values.end));
  KX_TRY(get_SectionDimensions(&dimensions));
  values.centreLine = centreLine;
  values.closed = closed != VARIANT_FALSE;
  values.loftOption = option != VARIANT_FALSE;
  // The local smart pointers keep the objects behind these values alive, so they must stay in
  // scope until Fill has run.
  values.mapPoints = KxAsMapPointCurves(curves);
  values.rails = rails;
  values.loftType = type;
  values.dimensions = dimensions;
  CCalvoraPvtFactory* factory = Feature().Factory();
  KX_REQUIRE(factory, E_FAIL);
  const CComPtr<CKxLoftDefinition> made = KxNew<CKxLoftDefinition>(*factory, sections, operation);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // A constructor cannot return a result, so whether the sections and operation were taken is
  // asked here, before anything is filled in.
  KX_TRY(made->CheckMade());
  KX_TRY(made->Fill(values));
  return KxHandOut(made, copy);
}
