#include "rib_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "paramcore/parameters/real.h"

namespace {

bool IsRib(const RDxFeature& rib) {
  return !rib.IsDeleted() && rib.GetTemplateGUID() == RDxRib::g_guid;
}

// The sketch of the curves, which must be one sketch of a part.
RDxPlanarSketch* SketchOf(const RDxSketchOccGeoms& curves) {
  RDxPlanarSketch* sketch = nullptr;
  for (const RDxSketchOccGeom& curve : curves) {
    if (!KxIsA<RDxCurve2>(curve.GetGeometry()) || (sketch && curve.GetPlanarSketch() != sketch)) {
      return nullptr;
    }
    sketch = curve.GetPlanarSketch();
  }
  return sketch && KxIsA<RDxPart>(sketch->GetFragment()->GetContainer()) ? sketch : nullptr;
}

bool ArePoints(const RDxSketchOccGeoms& points) {
  return std::ranges::all_of(
      points, [](const RDxSketchOccGeom& point) { return KxIsA<RDxPoint2>(point.GetGeometry()); });
}

// A text that names the parameter itself would make it its own input; it changes nothing.
HRESULT SetText(RDxFeature& rib, RDxStateSlot<RDxReal> slot, const std::wstring& text,
                RDxUnitKind kind) {
  const RDxReal* current = rib.GetState(slot);
  if (current && text == current->GetName()) {
    return S_OK;
  }
  return rib.SetParameter(slot, RDxParameterInput(text.empty() ? std::wstring(L"0") : text), kind);
}

bool IsAboveZero(const RDxFeature& rib, RDxStateSlot<RDxReal> slot) {
  const RDxReal* parameter = rib.GetState(slot);
  return parameter && parameter->GetValue() > 0;
}

// Within a transaction.
HRESULT Fill(RDxFeature& rib, RDxPlanarSketch& sketch, const KxRibRecord& record) {
  RDxFragment& fragment = *rib.GetFragment();
  RDxLoops loops;
  for (const RDxSketchOccGeom& curve : record.profileCurves) {
    loops.push_back(RDxLoop::Create(fragment, {{curve, true}}, false));
  }
  auto* profile = fragment.CreateHelper<RDxRibProfile>(sketch, loops);
  rib.SetState(RDxRib::kWireSet, fragment.CreateHelper<RDxRibWireSet>(profile));

  const bool finite = record.extentType == kRibFiniteExtent;
  const auto extentEnd = finite ? RDxRibTerminationEnum::kDistance : RDxRibTerminationEnum::kToNext;
  const auto thicknessEnd = record.thicknessSymmetric ? RDxRibTerminationEnum::kSymmetric
                                                      : RDxRibTerminationEnum::kDistance;
  const bool thicknessReverse = record.thicknessSecondSide && !record.thicknessSymmetric;
  const bool carries = record.profileCarriesThickness;
  const RDxStateSlot<RDxReal> thickness = carries ? RDxRib::kProfileDepth : RDxRib::kLength;
  const RDxStateSlot<RDxReal> distance = carries ? RDxRib::kLength : RDxRib::kProfileDepth;
  rib.SetValue(RDxRib::kProfileCarriesThickness, carries);
  KX_TRY(KxNameTheProperty(SetText(rib, thickness, record.thickness, RDxUnitKind::kLength),
                           L"Thickness"));
  KX_TRY(KxNameTheProperty(SetText(rib, distance, record.extentDistance, RDxUnitKind::kLength),
                           L"ExtentDistance"));
  KX_REQUIRE(IsAboveZero(rib, thickness),
             KxFailBecause(E_INVALIDARG, L"its thickness is not above 0"));
  KX_REQUIRE(!finite || IsAboveZero(rib, distance),
             KxFailBecause(E_INVALIDARG, L"its distance is not above 0"));
  rib.SetValue(RDxRib::kReverse, carries ? record.extentReversed : thicknessReverse);
  rib.SetValue(RDxRib::kTermination, static_cast<int>(carries ? extentEnd : thicknessEnd));
  profile->Set(carries ? thicknessReverse : record.extentReversed,
               rib.GetState(RDxRib::kProfileDepth), carries ? thicknessEnd : extentEnd);

  rib.SetValue(RDxRib::kFlagOption, record.flagOption);
  rib.SetValue(RDxRib::kModeOption, record.modeOption);
  KX_TRY(SetText(rib, RDxRib::kAngle, record.angle, RDxUnitKind::kAngle));
  KX_TRY(SetText(rib, RDxRib::kBossAngle, record.bossAngle, RDxUnitKind::kAngle));
  KX_TRY(KxNameTheProperty(
      SetText(rib, RDxRib::kBossSecondaryLength, record.bossSecondaryLength, RDxUnitKind::kLength),
      L"SecondaryLength"));
  KX_TRY(KxNameTheProperty(
      SetText(rib, RDxRib::kBossPrimaryLength, record.bossPrimaryLength, RDxUnitKind::kLength),
      L"PrimaryLength"));
  rib.SetState(RDxRib::kBossPoints, fragment.CreateHelper<RDxPoint2dSet>(record.bossPoints));

  if (record.body) {
    RDxBody* const bodies[] = {record.body};
    KX_TRY(rib.SetOperation(kJoinOperation, bodies));
  } else if (!rib.GetState(RDxRib::kBody)) {
    KX_TRY(rib.SetOperation(kJoinOperation));
  }
  const RDxBodies affected = rib.GetAffectedBodies();
  if (!affected.empty()) {
    rib.SetState(RDxRib::kBody, affected.front());
  }
  return S_OK;
}

HRESULT Check(const KxRibRecord& record, RDxPlanarSketch*& sketch) {
  sketch = SketchOf(record.profileCurves);
  KX_REQUIRE(sketch, KxRefuseArgument(E_INVALIDARG, L"ProfileCurves", KxArgumentFault::kWrongKind,
                                      L"curves of one sketch of a part"));
  KX_REQUIRE(
      ArePoints(record.bossPoints),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"points of a sketch"));
  KX_REQUIRE(!record.body || record.body->IsSolid(),
             KxRefuseArgument(E_INVALIDARG, L"Body", KxArgumentFault::kWrongKind, L"a solid"));
  KX_REQUIRE(!record.body || record.body->GetFragment() == sketch->GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"Body", KxArgumentFault::kOtherDocument));
  return S_OK;
}

}  // namespace

HRESULT KxRibEditor::AddRib(const KxRibRecord& record, RDxFeature*& rib) {
  rib = nullptr;
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(Check(record, sketch));
  RDxFragment& fragment = *sketch->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Rib", [&]() -> HRESULT {
    made = fragment.Create<RDxRib>();
    return Fill(*made, *sketch, record);
  }));
  rib = made;
  return S_OK;
}

HRESULT KxRibEditor::ModifyRib(RDxFeature& rib, const KxRibRecord& record) {
  KX_REQUIRE(IsRib(rib), E_INVALIDARG);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(Check(record, sketch));
  KX_REQUIRE(sketch->GetFragment() == rib.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return rib.Transact(L"Edit Rib", [&] { return Fill(rib, *sketch, record); });
}
