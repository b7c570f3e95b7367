#include "contour_flange_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "featsvc/swept/sweep/sweep_editor.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

namespace {

using Sheet = MBxContourFlange;

constexpr wchar_t kEditName[] = L"Edit Contour Flange";

// A contour flange joins sheet to a body, or starts one.
bool IsContourFlangeOperation(LONG operation) {
  return operation == kJoinOperation || operation == kNewBodyOperation;
}

bool IsDistanceKind(LONG kind) {
  return kind == kDistanceExtent || kind == kToExtent || kind == kFromToExtent;
}

bool IsWidthKind(LONG kind) {
  switch (kind) {
    case kEdgeWidthExtent:
    case kCenteredWidthExtent:
    case kWidthOffsetWidthExtent:
    case kOffsetWidthExtent:
    case kFromToWidthExtent:
      return true;
    default:
      return false;
  }
}

bool AreOfOneBody(const std::vector<MIxEDGE>& edges) {
  for (const MIxEDGE& edge : edges) {
    if (!edge.Body() || edge.Body()->IsDeleted() || edge.Body() != edges.front().Body()) {
      return false;
    }
  }
  return true;
}

bool AreStraight(const std::vector<MIxEDGE>& edges) {
  return std::all_of(edges.begin(), edges.end(),
                     [](const MIxEDGE& edge) { return edge.IsLinear(); });
}

// What the model can hold: every check before the first change.
HRESULT CheckValues(RDxFragment& fragment, const KxContourFlangeValues& values) {
  KX_REQUIRE(values.path, E_INVALIDARG);
  KX_REQUIRE(KxOffsetDirectionOfCode(values.offsetDirection), E_INVALIDARG);
  KX_REQUIRE(IsContourFlangeOperation(values.operation), E_INVALIDARG);
  KX_REQUIRE(IsDistanceKind(values.extentType) || IsWidthKind(values.extentType), E_INVALIDARG);
  if (IsDistanceKind(values.extentType)) {
    KX_REQUIRE(values.edges.empty() && AreStraight(values.distanceExtentEdges), E_INVALIDARG);
  } else {
    KX_REQUIRE(!values.edges.empty() && AreOfOneBody(values.edges), E_INVALIDARG);
  }
  KX_REQUIRE(MBxUserSettingsAttribute::Of(fragment), E_FAIL);
  return S_OK;
}

// A measure that must be positive, when it is given as a number.
HRESULT SetPositive(RDxFeature& sheet, RDxStateSlot<RDxReal> slot, const KxFeatureValue& value) {
  KX_TRY(sheet.SetParameter(slot, value.Input(), RDxUnitKind::kLength));
  KX_REQUIRE(sheet.GetState(slot)->GetValue() > 0, E_INVALIDARG);
  return S_OK;
}

HRESULT SetEdges(RDxFeature& sheet, RDxStateSlot<RDxEdgeSet> slot,
                 const std::vector<MIxEDGE>& edges) {
  if (edges.empty()) {
    sheet.ClearState(slot);
  } else {
    sheet.SetState(slot, RDxEdgeSet::Create(*sheet.GetFragment(), edges));
  }
  return S_OK;
}

// Within the caller's transaction: every input of the sheet from the values.
HRESULT Apply(RDxFeature& sheet, const KxContourFlangeValues& values) {
  RDxFragment& fragment = *sheet.GetFragment();
  RDxPath* path = nullptr;
  KX_TRY(KxMakeModelPath(fragment, *values.path, path));
  sheet.SetState(Sheet::kPath, path);
  sheet.SetValue(Sheet::kOffsetDirection, *KxOffsetDirectionOfCode(values.offsetDirection));
  sheet.SetValue(Sheet::kAutoMiter, values.autoMiter);
  sheet.SetValue(Sheet::kBendExtendAligned, values.bendExtendAligned);
  KX_TRY(SetPositive(sheet, Sheet::kBendRadius, values.bendRadius));
  KX_TRY(SetPositive(sheet, Sheet::kGapSize, values.gapSize));
  sheet.SetState(Sheet::kUnfoldStyle, values.unfoldStyle);
  const bool distanceMode = IsDistanceKind(values.extentType);
  sheet.SetValue(Sheet::kDistanceMode, distanceMode);
  sheet.SetValue(Sheet::kExtentType, values.extentType);
  KX_TRY(SetEdges(sheet, Sheet::kEdges, values.edges));
  KX_TRY(SetEdges(sheet, Sheet::kDistanceExtentEdges, values.distanceExtentEdges));
  for (const auto slot : {Sheet::kDistance, Sheet::kSecondDistance, Sheet::kWidth, Sheet::kOffset1,
                          Sheet::kOffset2}) {
    sheet.ClearState(slot);
  }
  switch (values.extentType) {
    case kDistanceExtent:
      KX_TRY(SetPositive(sheet, Sheet::kDistance, values.distance));
      sheet.SetValue(Sheet::kDistanceDirection, values.distanceDirection);
      sheet.SetValue(Sheet::kAsymmetric, values.asymmetric);
      if (values.asymmetric) {
        KX_TRY(SetPositive(sheet, Sheet::kSecondDistance, values.secondDistance));
      }
      break;
    case kCenteredWidthExtent:
      KX_TRY(SetPositive(sheet, Sheet::kWidth, values.width));
      break;
    case kWidthOffsetWidthExtent:
      KX_TRY(SetPositive(sheet, Sheet::kWidth, values.width));
      KX_TRY(sheet.SetParameter(Sheet::kOffset1, values.offset1.Input(), RDxUnitKind::kLength));
      break;
    case kOffsetWidthExtent:
      KX_TRY(sheet.SetParameter(Sheet::kOffset1, values.offset1.Input(), RDxUnitKind::kLength));
      KX_TRY(sheet.SetParameter(Sheet::kOffset2, values.offset2.Input(), RDxUnitKind::kLength));
      break;
    default:
      break;
  }
  const RDxBodies bodies = distanceMode ? values.bodies : RDxBodies{values.edges.front().Body()};
  return sheet.SetOperation(distanceMode ? values.operation : kJoinOperation, bodies);
}

RDxFeature* SheetOf(const MBxContourFlangeFeature& flange) {
  RDxFeature* sheet = flange.GetPlate();
  return sheet && sheet->GetTemplateGUID() == Sheet::g_guid ? sheet : nullptr;
}

HRESULT EditSheet(MBxContourFlangeFeature& flange, const auto& edit) {
  RDxFeature* sheet = SheetOf(flange);
  KX_REQUIRE(sheet && !sheet->IsDeleted(), E_FAIL);
  return sheet->Transact(kEditName, [&]() -> HRESULT { return edit(*sheet); });
}

}  // namespace

HRESULT KxContourFlangeEditor::CreateContourFlange(const KxContourFlangeValues& values,
                                                   MBxContourFlangeFeature*& flange) {
  flange = nullptr;
  KX_REQUIRE(values.path, E_INVALIDARG);
  const RDxTraversals steps = values.path->GetTraversals();
  KX_REQUIRE(!steps.empty() && steps.front()->GetSketch(), E_INVALIDARG);
  RDxFragment& fragment = *steps.front()->GetSketch()->GetFragment();
  KX_TRY(CheckValues(fragment, values));
  MBxContourFlangeFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Contour Flange", [&]() -> HRESULT {
    RDxFeature* sheet = fragment.Create<RDxFeature>(Sheet::kTemplate);
    KX_TRY(Apply(*sheet, values));
    made = fragment.Create<MBxContourFlangeFeature>();
    made->SetName(fragment.NextName(L"Contour Flange"));
    made->ShowInBrowser();
    made->SetPlate(*sheet);
    return S_OK;
  }));
  flange = made;
  return S_OK;
}

HRESULT KxContourFlangeEditor::ModifyContourFlange(MBxContourFlangeFeature& flange,
                                                   const KxContourFlangeValues& values) {
  KX_TRY(CheckValues(*flange.GetFragment(), values));
  return EditSheet(flange, [&](RDxFeature& sheet) { return Apply(sheet, values); });
}

HRESULT KxContourFlangeEditor::SetOffsetDirection(MBxContourFlangeFeature& flange, LONG direction) {
  const std::optional<MBxOffsetDirectionType> side = KxOffsetDirectionOfCode(direction);
  KX_REQUIRE(side, E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet) {
    sheet.SetValue(Sheet::kOffsetDirection, *side);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetBendExtendAligned(MBxContourFlangeFeature& flange, bool aligned) {
  return EditSheet(flange, [&](RDxFeature& sheet) {
    sheet.SetValue(Sheet::kBendExtendAligned, aligned);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetUnfoldStyle(MBxContourFlangeFeature& flange,
                                              MBxSheetMetalUnfoldStyle* style) {
  KX_REQUIRE(!style || !style->IsDeleted(), E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet) {
    sheet.SetState(Sheet::kUnfoldStyle, style);
    return S_OK;
  });
}

HRESULT KxContourFlangeEditor::SetDistanceExtentEdges(MBxContourFlangeFeature& flange,
                                                      const std::vector<MIxEDGE>& edges) {
  KX_REQUIRE(!edges.empty() && AreStraight(edges), E_INVALIDARG);
  return EditSheet(flange, [&](RDxFeature& sheet) -> HRESULT {
    KX_REQUIRE(sheet.GetValue(Sheet::kDistanceMode).value_or(false), E_FAIL);
    return SetEdges(sheet, Sheet::kDistanceExtentEdges, edges);
  });
}
