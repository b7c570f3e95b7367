#include "features/sketched/rib/rib_values.h"

#include <algorithm>
#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/sketch_items.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/sketched/rib_operations.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/topology.h"
#include "paramcore/node_set.h"

namespace KxRibSettings {

HRESULT SetValue(CCalvoraPvtFactory* factory, const VARIANT& value, RDxUnitKind kind,
                 std::wstring_view aboveZero, KxRibValue& stored) {
  KX_REQUIRE(factory, E_FAIL);
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(factory, value, kind, text, number, isText));
  KX_REQUIRE(aboveZero.empty() || number > 0,
             KxRefuseArgument(E_INVALIDARG, aboveZero, KxArgumentFault::kOutOfRange, L"above 0"));
  // Stored as given: a number with no finite value in the document's unit is refused where the
  // rib is made of it, which names the property.
  stored = {isText ? text : std::wstring(), number};
  return S_OK;
}

HRESULT GetValue(const KxRibValue& stored, VARIANT* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  CComVariant result =
      stored.text.empty() ? CComVariant(stored.number) : CComVariant(stored.text.c_str());
  return result.Detach(value);
}

HRESULT SetBody(CCalvoraPvtFactory* factory, SurfaceBody* body, KxRibValues& values) {
  KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, L"Body", KxArgumentFault::kNotGiven));
  KX_REQUIRE(factory, E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*factory, part));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(body, *part, resolved,
                           {.withoutSupport = E_INVALIDARG, .notInPart = E_INVALIDARG}));
  values.body = resolved.body;
  return S_OK;
}

HRESULT GetBody(CCalvoraPvtFactory* factory, const KxRibValues& values, SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  const RDxBody* stored = values.body.As<RDxBody>();
  if (!stored) {
    return S_OK;
  }
  KX_REQUIRE(factory, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  return objects->ObjectFromEntity(stored->GetEntity(), nullptr, KX_IID_AND_OUT(body));
}

HRESULT SetProfileCurves(const CCalvoraPvtFactory* factory, IUnknown* curves, KxRibValues& values) {
  RDxSketchOccGeoms read;
  KX_TRY(KxForEachItem(curves, [&](IUnknown* item) -> HRESULT {
    if (!KxAnswers(item, kSketchEntityId)) {
      return S_OK;
    }
    const CComQIPtr<_IKxObjectSupport> support(item);
    KX_REQUIRE(support, KxRefuseMissingNode(E_FAIL, item, L"ProfileCurves"));
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    const auto* view = handle.Detail<RDxIGeometry2>();
    KX_REQUIRE(view && *view, KxRefuseArgument(E_FAIL, L"ProfileCurves", KxArgumentFault::kGone));
    KX_TRY(KxRequireOwnNode(factory, view->GetPlanarSketch(), L"ProfileCurves"));
    read.push_back(view->GetSketchOccGeom());
    return S_OK;
  }));
  values.profileCurves = std::move(read);
  return S_OK;
}

HRESULT GetProfileCurves(CCalvoraPvtFactory* factory, const RDxSketchOccGeoms& curves,
                         IKxComponentOccurrence* occurrence, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(factory, E_FAIL);
  KxObjectList objects;
  RDxSketchOccGeoms listed;
  for (const RDxSketchOccGeom& curve : curves) {
    // As a list that refers to a curve that is gone answers.
    KX_REQUIRE(curve.GetGeometry(), KxFailGone(E_INVALIDARG));
    if (std::ranges::find(listed, curve) != listed.end()) {
      continue;
    }
    listed.push_back(curve);
    CComPtr<IUnknown> object;
    KX_TRY(factory->GetSketchGeometryObject(RDxIGeometry2(curve), occurrence,
                                            KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxCreate<CKxObjectCollection>(result, std::move(objects));
}

HRESULT SetThicknessSide(LONG side, KxRibValues& values) {
  KX_REQUIRE(side == kDefaultExtentDirection || side == kReversedExtentDirection ||
                 side == kSymmetricExtentDirection,
             KxRefuseArgument(E_INVALIDARG, L"ThicknessSide", KxArgumentFault::kUnknownCode));
  values.thicknessSymmetric = side == kSymmetricExtentDirection;
  values.thicknessSecondSide = side == kReversedExtentDirection;
  return S_OK;
}

LONG GetThicknessSide(const KxRibValues& values) {
  if (values.thicknessSymmetric) {
    return kSymmetricExtentDirection;
  }
  return values.thicknessSecondSide ? kReversedExtentDirection : kDefaultExtentDirection;
}

HRESULT SetModeOption(LONG option, KxRibValues& values) {
  KX_REQUIRE(option == kRibModeOption1 || option == kRibModeOption2, E_NOTIMPL);
  values.modeOption = option == kRibModeOption2;
  return S_OK;
}

HRESULT SetFiniteExtent(CCalvoraPvtFactory* factory, const VARIANT& distance, KxRibValues& values) {
  KX_TRY(SetValue(factory, distance, RDxUnitKind::kLength, L"distance", values.extentDistance));
  values.extentType = kRibFiniteExtent;
  return S_OK;
}

namespace {

HRESULT TextOf(const CCalvoraPvtFactory& factory, const KxRibValue& value, RDxUnitKind kind,
               std::wstring& text) {
  if (!value.text.empty()) {
    text = value.text;
    return S_OK;
  }
  // A number keeps its sign, as a text does: a negative angle leans the rib the other way.
  return KxWriteInDocumentUnits(factory, value.number, kind, text);
}

}  // namespace

HRESULT MakeRecord(const CCalvoraPvtFactory& factory, const KxRibValues& values,
                   KxRibRecord& record) {
  record.body = values.body.As<RDxBody>();
  record.profileCarriesThickness = values.profileCarriesThickness;
  record.extentReversed = values.extentReversed;
  record.profileCurves = values.profileCurves;
  record.thicknessSymmetric = values.thicknessSymmetric;
  record.thicknessSecondSide = values.thicknessSecondSide;
  record.flagOption = values.flagOption;
  record.extentType = values.extentType;
  record.modeOption = values.modeOption;
  record.bossPoints = values.bossPoints;
  using enum RDxUnitKind;
  const struct {
    const KxRibValue& value;
    RDxUnitKind kind;
    const wchar_t* property;
    std::wstring& text;
  } written[] = {
      {values.thickness, kLength, L"Thickness", record.thickness},
      {values.extentDistance, kLength, L"ExtentDistance", record.extentDistance},
      {values.angle, kAngle, L"Angle", record.angle},
      {values.bossAngle, kAngle, L"Angle", record.bossAngle},
      {values.bossSecondaryLength, kLength, L"SecondaryLength", record.bossSecondaryLength},
      {values.bossPrimaryLength, kLength, L"PrimaryLength", record.bossPrimaryLength},
  };
  for (const auto& field : written) {
    KX_TRY(KxNameTheProperty(TextOf(factory, field.value, field.kind, field.text), field.property));
  }
  return S_OK;
}

}  // namespace KxRibSettings
