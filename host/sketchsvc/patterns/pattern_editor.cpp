#include "pattern_editor.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/sketch/text_box.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr wchar_t kPatternName[] = L"Sketch Pattern";
constexpr wchar_t kEditPatternName[] = L"Edit Sketch Pattern";

// The geometry to pattern, and the pictures and texts that go with it: a picture with the frame
// that it was given with, a text with its anchor. What is named twice is patterned once.
struct PatternParents {
  RDxGeometries2 geometry;
  RDxNodes items;
};

HRESULT ReadParents(const RDxPlanarSketch& sketch, const RDxNodes& nodes, PatternParents& parents) {
  const auto addGeometry = [&](RDxGeometry2* geometry) {
    if (std::ranges::count(parents.geometry, geometry) == 0) {
      parents.geometry.push_back(geometry);
    }
  };
  for (RDxNode* node : nodes) {
    if (std::ranges::count(parents.items, node) > 0) {
      continue;
    }
    if (auto* picture = KxMetaCast<RDxPicture>(node)) {
      KX_REQUIRE(picture->GetSketch() == &sketch && picture->GetFrame(), E_INVALIDARG);
      parents.items.push_back(picture);
      continue;
    }
    if (auto* text = KxMetaCast<RDxTextBox>(node)) {
      KX_REQUIRE(text->GetPlanarSketch() == &sketch && text->GetAnchor(), E_INVALIDARG);
      parents.items.push_back(text);
      addGeometry(text->GetAnchor());
      continue;
    }
    auto* geometry = KxMetaCast<RDxGeometry2>(node);
    KX_REQUIRE(geometry && geometry->GetPlanarSketch() == &sketch, E_INVALIDARG);
    addGeometry(geometry);
  }
  // A picture goes with the whole of its frame.
  for (const RDxNode* item : parents.items) {
    if (const auto* picture = KxMetaCast<RDxPicture>(item)) {
      for (RDxGeometry2* side : picture->GetFrame()->GetBoundingGeometry()) {
        KX_REQUIRE(std::ranges::count(parents.geometry, side) > 0, E_INVALIDARG);
      }
    }
  }
  return parents.geometry.empty() ? E_INVALIDARG : S_OK;
}

// Null for an entity that was not given; E_INVALIDARG for one of another sketch.
HRESULT ReadEntity(const RDxPlanarSketch& sketch, const RDxSketchOccGeom& entity,
                   RDxGeometry2*& geometry) {
  geometry = nullptr;
  if (entity == RDxSketchOccGeom()) {
    return S_OK;
  }
  KX_REQUIRE(entity.GetPlanarSketch() == &sketch, E_INVALIDARG);
  geometry = entity.FindGeomOrInstGeom();
  return geometry ? S_OK : E_INVALIDARG;
}

HRESULT MakeParameter(RDxFragment& fragment, const std::wstring& text, RDxUnitKind kind,
                      RDxReal*& parameter) {
  KX_REQUIRE(!text.empty(), E_INVALIDARG);
  return RDxParamUtil::MakeModelParameter(fragment, text, kind, parameter);
}

HRESULT MakeCount(RDxFragment& fragment, const std::wstring& text, RDxIntCount*& count) {
  RDxReal* parameter = nullptr;
  KX_TRY(MakeParameter(fragment, text, RDxUnitKind::kUnitless, parameter));
  count = fragment.CreateHelper<RDxIntCount>(fragment.CreateHelper<RDxRealToInt>(parameter));
  return S_OK;
}

// A text that names the parameter itself, as the parameter's own object does, leaves it as it is.
HRESULT UpdateParameter(RDxReal* parameter, const std::wstring& text) {
  KX_REQUIRE(parameter && !text.empty(), E_INVALIDARG);
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(parameter->GetFragment());
  if (text == parameter->GetName() || text == parameter->GetExpression().Text(context)) {
    return S_OK;
  }
  return RDxParamUtil::SetParameter(*parameter, text);
}

HRESULT UpdateCount(RDxIntCount* count, const std::wstring& text) {
  return UpdateParameter(count ? count->GetParameter() : nullptr, text);
}

// Records the suppression, the options and the boundary that both kinds share.
HRESULT ApplyCommon(RDxPlanarSketch& sketch, const KxPatternRequest& request,
                    RDx2dSketchPattern& pattern) {
  pattern.SetOptions(request.firstOption, request.secondOption ? 1 : 0);
  pattern.RequestSuppression(request.suppressed);

  RDxNode* profile = request.boundaryProfile;
  KX_REQUIRE(profile || !request.useBoundary,
             KxFailBecause(E_INVALIDARG,
                           L"UseBoundary is True, while the definition's BoundarySetting has no "
                           L"boundary"));
  KX_REQUIRE(!profile || KxIsA<RDxSketch2dGeomTraverser>(profile), E_INVALIDARG);
  KX_REQUIRE(request.inclusion >= 0 && request.inclusion <= 2, E_INVALIDARG);
  if (RDxPattern2BoundaryConstraint* former = pattern.GetBoundaryConstraint()) {
    KX_TRY(former->Delete());
  }
  RDxPattern2BoundaryConstraint* constraint = nullptr;
  if (profile) {
    RDxGeometry2* point = nullptr;
    if (request.inclusion == 2) {
      KX_TRY(ReadEntity(sketch, request.inclusionGeometry, point));
    }
    constraint = sketch.GetFragment()->Create<RDxPattern2BoundaryConstraint>(
        pattern, request.inclusion, point);
  }
  pattern.SetBoundary(profile, constraint);
  return S_OK;
}

template <class Pattern, class Request, class Edit>
HRESULT EditPattern(RDxPlanarSketch& sketch, const Request& request, Pattern& pattern,
                    const Edit& edit) {
  KX_REQUIRE(pattern.GetPlanarSketch() == &sketch, E_INVALIDARG);
  return sketch.Transact(kEditPatternName, [&] {
    PatternParents parents;
    KX_TRY(ReadParents(sketch, request.geometry, parents));
    if (parents.geometry != pattern.GetParentGeometry()) {
      pattern.SetParentGeometry(std::move(parents.geometry));
    }
    if (parents.items != pattern.GetParentItems()) {
      pattern.SetParentItems(std::move(parents.items));
    }
    KX_TRY(edit());
    KX_TRY(ApplyCommon(sketch, request, pattern));
    pattern.Touch();
    return S_OK;
  });
}

}  // namespace

HRESULT KxSketchPatternEditor::AddCircularPattern(RDxPlanarSketch& sketch,
                                                  const KxCircularPatternRequest& request,
                                                  RDx2dCircularPattern*& pattern) {
  RDx2dCircularPattern* made = nullptr;
  KX_TRY(sketch.Transact(kPatternName, [&] {
    PatternParents parents;
    RDxGeometry2* center = nullptr;
    KX_TRY(ReadParents(sketch, request.geometry, parents));
    KX_TRY(ReadEntity(sketch, request.axis, center));
    KX_REQUIRE(center, E_INVALIDARG);
    RDxFragment& fragment = *sketch.GetFragment();
    RDxIntCount* count = nullptr;
    RDxReal* angle = nullptr;
    KX_TRY(MakeCount(fragment, request.count, count));
    KX_TRY(MakeParameter(fragment, request.angle, RDxUnitKind::kAngle, angle));
    made = fragment.Create<RDx2dCircularPattern>(std::move(parents.geometry), center, count, angle);
    made->SetParentItems(std::move(parents.items));
    made->SetFlip(request.flip);
    made->SetMidPlane(request.midPlane);
    return ApplyCommon(sketch, request, *made);
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxSketchPatternEditor::EditCircularPattern(RDxPlanarSketch& sketch,
                                                   const KxCircularPatternRequest& request,
                                                   RDx2dCircularPattern& pattern) {
  return EditPattern(sketch, request, pattern, [&] {
    RDxGeometry2* center = nullptr;
    KX_TRY(ReadEntity(sketch, request.axis, center));
    KX_REQUIRE(center, E_INVALIDARG);
    if (center != pattern.GetRefPoint()) {
      pattern.SetRefPoint(center);
    }
    KX_TRY(UpdateCount(pattern.GetCount(), request.count));
    KX_TRY(UpdateParameter(pattern.GetAngle(), request.angle));
    pattern.SetFlip(request.flip);
    pattern.SetMidPlane(request.midPlane);
    return S_OK;
  });
}

HRESULT KxSketchPatternEditor::DeleteCircularPattern(RDx2dCircularPattern& pattern) {
  return pattern.Delete();
}

HRESULT KxSketchPatternEditor::AddRectangularPattern(RDxPlanarSketch& sketch,
                                                     const KxRectangularPatternRequest& request,
                                                     RDx2dRectPattern*& pattern) {
  RDx2dRectPattern* made = nullptr;
  KX_TRY(sketch.Transact(kPatternName, [&] {
    PatternParents parents;
    RDx2dRectPattern::Direction one, two;
    KX_TRY(ReadParents(sketch, request.geometry, parents));
    KX_TRY(ReadEntity(sketch, request.directionOne, one.line));
    KX_TRY(ReadEntity(sketch, request.directionTwo, two.line));
    KX_REQUIRE(one.line, E_INVALIDARG);
    RDxFragment& fragment = *sketch.GetFragment();
    KX_TRY(MakeCount(fragment, request.countOne, one.count));
    KX_TRY(MakeCount(fragment, request.countTwo, two.count));
    KX_TRY(MakeParameter(fragment, request.spacingOne, RDxUnitKind::kLength, one.spacing));
    KX_TRY(MakeParameter(fragment, request.spacingTwo, RDxUnitKind::kLength, two.spacing));
    made = fragment.Create<RDx2dRectPattern>(std::move(parents.geometry), one, two);
    made->SetParentItems(std::move(parents.items));
    made->SetSwitches(request.flipOne, request.flipTwo, request.midPlaneOne, request.midPlaneTwo);
    return ApplyCommon(sketch, request, *made);
  }));
  pattern = made;
  return S_OK;
}

HRESULT KxSketchPatternEditor::EditRectangularPattern(RDxPlanarSketch& sketch,
                                                      const KxRectangularPatternRequest& request,
                                                      RDx2dRectPattern& pattern) {
  return EditPattern(sketch, request, pattern, [&] {
    RDxGeometry2* one = nullptr;
    RDxGeometry2* two = nullptr;
    KX_TRY(ReadEntity(sketch, request.directionOne, one));
    KX_TRY(ReadEntity(sketch, request.directionTwo, two));
    KX_REQUIRE(one, E_INVALIDARG);
    if (one != pattern.GetRefLine1() || two != pattern.GetRefLine2()) {
      pattern.SetRefLines(one, two);
    }
    KX_TRY(UpdateCount(pattern.GetCount1(), request.countOne));
    KX_TRY(UpdateCount(pattern.GetCount2(), request.countTwo));
    KX_TRY(UpdateParameter(pattern.GetSpacing1(), request.spacingOne));
    KX_TRY(UpdateParameter(pattern.GetSpacing2(), request.spacingTwo));
    pattern.SetSwitches(request.flipOne, request.flipTwo, request.midPlaneOne, request.midPlaneTwo);
    return S_OK;
  });
}

HRESULT KxSketchPatternEditor::DeleteRectangularPattern(RDx2dRectPattern& pattern) {
  return pattern.Delete();
}
