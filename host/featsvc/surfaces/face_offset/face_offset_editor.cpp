#include "face_offset_editor.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/topology.h"
#include "modelquery/fbx_object.h"

namespace {

using States = RDxFaceOffsetStates;

// The faces that the picks name, each a face of a body of the feature's own fragment.
HRESULT ResolveFaces(const RDxFeature& feature, const std::vector<FBxPathedObject>& picks,
                     std::vector<MIxFACE>& faces) {
  KX_REQUIRE(!picks.empty(), E_INVALIDARG);
  for (const FBxPathedObject& pick : picks) {
    const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
    const MIxFACE face(object ? object->Entity() : MIxENTITY());
    const RDxBody* body = face ? face.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted() && body->GetFragment() == feature.GetFragment(),
               E_INVALIDARG);
    faces.push_back(face);
  }
  return S_OK;
}

}  // namespace

HRESULT KxFaceOffsetEditor::EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxFaceOffset::g_guidSrf,
             E_INVALIDARG);
  std::vector<MIxFACE> faces;
  KX_TRY(ResolveFaces(feature, inputs.faces, faces));
  return feature.Transact(L"Edit Face Offset", [&]() -> HRESULT {
    feature.SetState(States::kFaces, RDxFaceSet::Create(*feature.GetFragment(), faces));
    KX_TRY(feature.SetParameter(States::kDistance,
                                inputs.distanceText.empty()
                                    ? RDxParameterInput(inputs.distance)
                                    : RDxParameterInput(inputs.distanceText),
                                RDxUnitKind::kLength));
    feature.SetValue(States::kReverse, inputs.reverse);
    feature.SetValue(States::kAutomaticFaceChain, inputs.automaticFaceChain);
    feature.SetValue(States::kDefaultTolerance, inputs.defaultTolerance);
    KX_TRY(feature.SetParameter(States::kTolerance, RDxParameterInput(inputs.tolerance),
                                RDxUnitKind::kLength));
    feature.SetValue(States::kApproximationType, static_cast<int>(inputs.approximationType));
    return S_OK;
  });
}
