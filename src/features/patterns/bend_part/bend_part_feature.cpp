#include "features/patterns/bend_part/bend_part_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "features/base/body_inputs.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/lines.h"

namespace {

HRESULT ReadValue(const VARIANT& value, std::wstring_view argument, KxFeatureValue& read) {
  read = {};
  return SUCCEEDED(KxGetStringOrDouble(value, read.number, read.text))
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongType,
                                L"a number or an expression");
}

// The sketch line behind an object with a way back to the model; nothing for any other object,
// which the host refuses.
// A refusal names `argument`, or, left empty, the argument that the member is about.
HRESULT ReadLine(IDispatch* line, RDxSketchOccGeom& read, std::wstring_view argument = {}) {
  const CComQIPtr<_IKxObjectSupport> support(line);
  KX_REQUIRE(support, line ? KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind,
                                              L"a line of a sketch")
                           : KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* view = handle.Detail<RDxIGeometry2>();
  read = view && *view ? view->GetSketchOccGeom() : RDxSketchOccGeom();
  return S_OK;
}

}  // namespace

HRESULT KxReadBendPartInputs(CCalvoraPvtFactory* factory, IDispatch* line, LONG type,
                             const VARIANT& first, const VARIANT& second, LONG direction,
                             VARIANT_BOOL firstOption, const VARIANT& body,
                             VARIANT_BOOL secondOption, KxBendPartRecord& record) {
  KX_TRY(ReadLine(line, record.line, L"bendLine"));
  record.definitionType = type;
  KX_TRY(ReadValue(first, L"firstValue", record.first));
  KX_TRY(ReadValue(second, L"secondValue", record.second));
  record.direction = direction;
  record.firstOption = firstOption != VARIANT_FALSE;
  KX_TRY(KxReadOptionalBody(
      body, factory, record.body,
      {.withoutSupport = E_FAIL, .kind = KxBodyKind::kSurfaceBody, .argument = L"body"}));
  record.secondOption = secondOption != VARIANT_FALSE;
  return S_OK;
}

// The feature.

HRESULT CKxBendPartFeature::ReadDefinitionType(LONG& type) const {
  const RDxFeature* bend = GetInternalFeature();
  KX_REQUIRE(bend, E_FAIL);
  const bool radius = bend->GetState(RDxBend::kRadius) != nullptr;
  const bool angle = bend->GetState(RDxBend::kAngle) != nullptr;
  const bool arcLength = bend->GetState(RDxBend::kArcLength) != nullptr;
  if (radius && angle) {
    type = kBendPartDefinitionType2;
  } else if (!radius && angle && arcLength) {
    type = kBendPartDefinitionType1;
  } else if (radius && arcLength) {
    type = kBendPartDefinitionType3;
  } else {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT CKxBendPartFeature::ValueSlots(RDxStateSlot<RDxReal>& first,
                                       RDxStateSlot<RDxReal>& second) const {
  LONG type = 0;
  KX_TRY(ReadDefinitionType(type));
  first = type == kBendPartDefinitionType1 ? RDxBend::kArcLength : RDxBend::kRadius;
  second = type == kBendPartDefinitionType3 ? RDxBend::kArcLength : RDxBend::kAngle;
  return S_OK;
}

HRESULT CKxBendPartFeature::ReadDirection(LONG& direction) const {
  bool reversed = false;
  bool both = false;
  KX_TRY(GetStateValue(RDxBend::kDirectionA, reversed));
  KX_TRY(GetStateValue(RDxBend::kDirectionB, both));
  direction = both       ? kSymmetricExtentDirection
              : reversed ? kReversedExtentDirection
                         : kDefaultExtentDirection;
  return S_OK;
}

HRESULT CKxBendPartFeature::get_FirstOption(VARIANT_BOOL* option) {
  KX_REQUIRE(option, E_INVALIDARG);
  bool off = false;
  KX_TRY(GetStateValue(RDxBend::kFirstOptionOff, off));
  return KxGetValue(!off, option);
}

HRESULT CKxBendPartFeature::put_FirstOption(VARIANT_BOOL option) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_FirstOption(&current));
  if ((current != VARIANT_FALSE) == (option != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* bend = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(bend, creator));
  return creator->BendParts().SetBendPartFirstOption(*bend, option != VARIANT_FALSE);
}

HRESULT CKxBendPartFeature::get_SecondOption(VARIANT_BOOL* option) {
  return GetStateFlag(RDxBend::kSecondOption, option);
}

HRESULT CKxBendPartFeature::put_SecondOption(VARIANT_BOOL option) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_SecondOption(&current));
  if ((current != VARIANT_FALSE) == (option != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* bend = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(bend, creator));
  return creator->BendParts().SetBendPartSecondOption(*bend, option != VARIANT_FALSE);
}

HRESULT CKxBendPartFeature::get_BendLine(SketchLine** line) {
  KX_CLEAR_OUT(line);
  RDxWireSet* wires = nullptr;
  KX_TRY(GetState(RDxBend::kBendLine, wires));
  const RDxNodes members = wires->GetWires();
  KX_REQUIRE(!members.empty(), E_FAIL);
  const auto* path = RDxFragment::GetImmediateKindOfPredecessor<RDxPath>(*members.front());
  KX_REQUIRE(path, E_FAIL);
  if (const auto* shown = RDxFragment::GetFirstTypePredecessor<RDxRigidSetInstanceGeom2>(*path)) {
    return Factory()->GetSketchGeometryObject(RDxIGeometry2(shown->GetSketchOccGeom()),
                                              Occurrence(), KX_IID_AND_OUT(line));
  }
  auto* drawn = RDxFragment::GetFirstTypePredecessor<RDxLine2>(*path);
  KX_REQUIRE(drawn, E_FAIL);
  return WrapInContext(drawn, KX_IID_AND_OUT(line));
}

HRESULT CKxBendPartFeature::put_BendLine(IDispatch* line) {
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  RDxSketchOccGeom given;
  KX_TRY(ReadLine(line, given));
  CComPtr<SketchLine> current;
  KX_TRY(get_BendLine(&current));
  RDxSketchOccGeom now;
  KX_TRY(ReadLine(current, now));
  if (given == now) {
    return S_OK;
  }
  RDxFeature* bend = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(bend, creator));
  return creator->BendParts().SetBendPartLine(*bend, given);
}

HRESULT CKxBendPartFeature::get_DefinitionType(LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  LONG read = 0;
  KX_TRY(ReadDefinitionType(read));
  return KxGetValue(read, type);
}

HRESULT CKxBendPartFeature::get_BendDirection(LONG* direction) {
  KX_REQUIRE(direction, E_INVALIDARG);
  LONG read = 0;
  KX_TRY(ReadDirection(read));
  return KxGetValue(read, direction);
}

HRESULT CKxBendPartFeature::put_BendDirection(LONG direction) {
  LONG current = 0;
  KX_TRY(ReadDirection(current));
  if (current == direction) {
    return S_OK;
  }
  RDxFeature* bend = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(bend, creator));
  return creator->BendParts().SetBendPartDirection(*bend, direction);
}

HRESULT CKxBendPartFeature::get_FirstValue(Parameter** value) {
  KX_CLEAR_OUT(value);
  RDxStateSlot<RDxReal> first{};
  RDxStateSlot<RDxReal> second{};
  KX_TRY(ValueSlots(first, second));
  return GetStateParameter(first, value);
}

HRESULT CKxBendPartFeature::get_SecondValue(Parameter** value) {
  KX_CLEAR_OUT(value);
  RDxStateSlot<RDxReal> first{};
  RDxStateSlot<RDxReal> second{};
  KX_TRY(ValueSlots(first, second));
  return GetStateParameter(second, value);
}

HRESULT CKxBendPartFeature::SetInputs(IDispatch* line, LONG type, VARIANT first, VARIANT second,
                                      LONG direction, VARIANT_BOOL firstOption, VARIANT body,
                                      VARIANT_BOOL secondOption) {
  KX_REQUIRE(GetInternalFeature(), E_FAIL);
  KxBendPartRecord record;
  KX_TRY(KxReadBendPartInputs(Factory(), line, type, first, second, direction, firstOption, body,
                              secondOption, record));
  RDxFeature* bend = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(bend, creator));
  return creator->BendParts().SetBendPartInputs(*bend, record);
}

// The collection.

HRESULT CKxBendPartFeatures::Add(IDispatch* line, LONG type, VARIANT first, VARIANT second,
                                 LONG direction, VARIANT_BOOL firstOption, VARIANT body,
                                 VARIANT_BOOL secondOption, BendPartFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(line, KxRefuseArgument(E_INVALIDARG, L"bendLine", KxArgumentFault::kNotGiven));
  KxBendPartRecord record;
  KX_TRY(KxReadBendPartInputs(Hub().Factory(), line, type, first, second, direction, firstOption,
                              body, secondOption, record));
  // The bend is made where its line is drawn: that must be this part.
  KX_REQUIRE(Hub().Factory(), E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Hub().Factory(), part));
  const RDxPlanarSketch* sketch = record.line.GetPlanarSketch();
  KX_REQUIRE(sketch && sketch->GetFragment()->GetContainer() == part,
             KxRefuseArgument(E_INVALIDARG, L"bendLine", KxArgumentFault::kOtherDocument));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->BendParts().CreateBendPartFeature(record, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
