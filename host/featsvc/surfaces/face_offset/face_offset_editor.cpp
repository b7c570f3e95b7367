#include "face_offset_editor.h"

#include "featsvc/surfaces/placeholder_sheet.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/topology.h"
#include "modelquery/fbx_object.h"

namespace {

using States = RDxFaceOffsetStates;

// The faces that the picks name, each a face of a body of one fragment: the feature's own, when
// one is given.
HRESULT ResolveFaces(const RDxFragment* fragment, const std::vector<FBxPathedObject>& picks,
                     std::vector<MIxFACE>& faces) {
  KX_REQUIRE(!picks.empty(), E_INVALIDARG);
  for (const FBxPathedObject& pick : picks) {
    const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
    const MIxFACE face(object ? object->Entity() : MIxENTITY());
    const RDxBody* body = face ? face.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    if (!fragment) {
      fragment = body->GetFragment();
    }
    KX_REQUIRE(body->GetFragment() == fragment, E_INVALIDARG);
    faces.push_back(face);
  }
  return S_OK;
}

HRESULT CheckInputs(const KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(inputs.tolerance >= 0 && inputs.tolerance <= 1, E_INVALIDARG);
  return S_OK;
}

HRESULT WriteInputs(RDxFeature& feature, const std::vector<MIxFACE>& faces,
                    const KxFaceOffsetInputs& inputs) {
  feature.SetState(States::kFaces, RDxFaceSet::Create(*feature.GetFragment(), faces));
  if (!inputs.keepDistance || !feature.GetState(States::kDistance)) {
    KX_TRY(feature.SetParameter(States::kDistance,
                                inputs.distanceText.empty()
                                    ? RDxParameterInput(inputs.distance)
                                    : RDxParameterInput(inputs.distanceText),
                                RDxUnitKind::kLength));
  }
  feature.SetValue(States::kReverse, inputs.reverse);
  feature.SetValue(States::kAutomaticFaceChain, inputs.automaticFaceChain);
  feature.SetValue(States::kDefaultTolerance, inputs.defaultTolerance);
  KX_TRY(feature.SetParameter(States::kTolerance, RDxParameterInput(inputs.tolerance),
                              RDxUnitKind::kLength));
  feature.SetValue(States::kApproximationType, static_cast<int>(inputs.approximationType));
  return S_OK;
}

}  // namespace

HRESULT KxFaceOffsetEditor::CreateFaceOffset(const KxFaceOffsetInputs& inputs,
                                             RDxFeature*& feature) {
  feature = nullptr;
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  KX_TRY(ResolveFaces(nullptr, inputs.faces, faces));
  RDxFragment& fragment = *faces.front().Body()->GetFragment();
  RDxBodies bodies;
  for (const MIxFACE& face : faces) {
    RDxBody* body = face.Body();
    if (std::ranges::count(bodies, body) == 0) {
      bodies.push_back(body);
    }
  }
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Face Offset", [&]() -> HRESULT {
    RDxBodies sheets;
    for (const RDxBody* body : bodies) {
      sheets.push_back(KxMakePlaceholderSheet(fragment, *body));
    }
    made = fragment.Create<RDxFeature>(States::kTemplate);
    made->SetState(States::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
    KX_TRY(made->SetAffectedBodies(sheets));
    return WriteInputs(*made, faces, inputs);
  }));
  feature = made;
  return S_OK;
}

HRESULT KxFaceOffsetEditor::EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxFaceOffset::g_guidSrf,
             E_INVALIDARG);
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  KX_TRY(ResolveFaces(feature.GetFragment(), inputs.faces, faces));
  return feature.Transact(L"Edit Face Offset",
                          [&]() -> HRESULT { return WriteInputs(feature, faces, inputs); });
}

HRESULT KxFaceOffsetEditor::PreviewFaceOffset(const KxFaceOffsetInputs& inputs,
                                              std::vector<MIxENTITY>& bodies) {
  bodies.clear();
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  KX_TRY(ResolveFaces(nullptr, inputs.faces, faces));
  return E_FAIL;
}
