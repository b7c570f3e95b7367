/*
 * Creates, edits and previews offsets of faces. The three operations first check the approximation
 * type and resolve the picks to modeler faces that share one home fragment, so bad input is
 * refused before anything is made. Creation makes a placeholder sheet for each body that owns a
 * picked face and lists the sheets as the feature's results and affected bodies. Creation and
 * editing both store their values through WriteInputs, while the preview builds scratch bodies
 * from placeholder shapes and makes no feature.
 */
#include "face_offset_editor.h"

#include "featsvc/surfaces/placeholder_sheet.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/scratch_bodies.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/features/simulation_definition.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/topology.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

using States = RDxFaceOffsetStates;

// The fragment where the feature stands: an assembly's for a face that an occurrence shows,
// else the fragment of the face's own body.
RDxFragment* HomeOf(const FBxPathedObject& pick, const RDxBody& body) {
  if (pick.Path().IsNull()) {
    return body.GetFragment();
  }
  const RDxAssembly* assembly = KxAssemblyShowing(pick, body);
  return assembly ? assembly->GetFragment() : nullptr;
}

// The faces that the picks name, all kept by one fragment: the feature's own, when one is given.
// A part's feature takes faces of its own bodies; an assembly's takes faces of the parts that
// its occurrences place, each with the path of the occurrence that shows it.
HRESULT ResolveFaces(RDxFragment*& fragment, const std::vector<FBxPathedObject>& picks,
                     std::vector<MIxFACE>& faces, std::vector<RDxOccurrencePath>& paths) {
  KX_REQUIRE(!picks.empty(), KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kEmpty));
  for (const FBxPathedObject& pick : picks) {
    // A pick that is no modeler object gives an empty face, so it is refused below as the wrong
    // kind.
    const auto* object = pick.As<MIxFBxObject>();
    const MIxFACE face(object ? object->Entity() : MIxENTITY());
    const RDxBody* body = face ? face.Body() : nullptr;
    KX_REQUIRE(face, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                      L"faces of bodies"));
    KX_REQUIRE(body && !body->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kGone));
    RDxFragment* home = HomeOf(pick, *body);
    // Without a given fragment the first pick decides the home and the others must match it. With
    // faces of two parts picked directly, the second part's face is refused as belonging to
    // another document.
    if (!fragment) {
      fragment = home;
    }
    KX_REQUIRE(home && home == fragment,
               KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kOtherDocument));
    // Faces and paths grow together, so that the path at a position belongs to the face at that
    // position. A face picked directly gets an empty path.
    faces.push_back(face);
    paths.push_back(pick.Path().IsNull() ? RDxOccurrencePath()
                                         : RDxOccurrenceUtil::GetPath(pick.Path()));
  }
  return S_OK;
}

// The bodies of the faces, each once, in the order of the faces.
RDxBodies BodiesOf(const std::vector<MIxFACE>& faces) {
  RDxBodies bodies;
  for (const MIxFACE& face : faces) {
    RDxBody* body = face.Body();
    // Faces of bodies A, B and A give A, B, so a body gets one sheet however many of its faces are
    // picked.
    if (std::ranges::count(bodies, body) == 0) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

HRESULT CheckInputs(const KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(KxOffsetApproximationValue(inputs.approximationType),
             KxRefuseArgument(E_INVALIDARG, L"approximationType", KxArgumentFault::kUnknownCode));
  return S_OK;
}

// Has to run within the caller's transaction and after CheckInputs and ResolveFaces.
HRESULT WriteInputs(RDxFeature& feature, const std::vector<MIxFACE>& faces,
                    const std::vector<RDxOccurrencePath>& paths, const KxFaceOffsetInputs& inputs) {
  // The first path decides the form of the face set; the picks have one common home by now.
  const bool seenThrough = !paths.empty() && !paths.front().IsEmpty();
  feature.SetState(States::kFaces, seenThrough
                                       ? RDxFaceSet::Create(*feature.GetFragment(), faces, paths)
                                       : RDxFaceSet::Create(*feature.GetFragment(), faces));
  // With keepDistance the present distance stays as it is, but a feature that has none is given
  // one all the same. Text takes precedence over the number when both are there.
  if (!inputs.keepDistance || !feature.GetState(States::kDistance)) {
    KX_TRY(KxNameTheProperty(
        feature.SetParameter(States::kDistance,
                             inputs.distanceText.empty() ? RDxParameterInput(inputs.distance)
                                                         : RDxParameterInput(inputs.distanceText),
                             RDxUnitKind::kLength),
        L"distance"));
  }
  feature.SetValue(States::kReverse, inputs.reverse);
  feature.SetValue(States::kAutomaticFaceChain, inputs.automaticFaceChain);
  feature.SetValue(States::kDefaultTolerance, inputs.defaultTolerance);
  KX_TRY(feature.SetParameter(States::kTolerance, RDxParameterInput(inputs.tolerance),
                              RDxUnitKind::kLength));
  // CheckInputs has already refused codes without a value, so the optional holds one here.
  feature.SetValue(States::kApproximationType,
                   KxOffsetApproximationValue(inputs.approximationType).value_or(-1));
  return S_OK;
}

}  // namespace

HRESULT KxFaceOffsetEditor::CreateFaceOffset(const KxFaceOffsetInputs& inputs,
                                             RDxFeature*& feature) {
  feature = nullptr;
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
  RDxFragment* home = nullptr;
  KX_TRY(ResolveFaces(home, inputs.faces, faces, paths));
  // Not null: ResolveFaces refuses an empty list of picks and a pick without a home.
  RDxFragment& fragment = *home;
  const RDxBodies bodies = BodiesOf(faces);
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Face Offset", [&]() -> HRESULT {
    RDxBodies sheets;
    for (const RDxBody* body : bodies) {
      sheets.push_back(KxMakePlaceholderSheet(fragment, *body));
    }
    made = fragment.Create<RDxFeature>(States::kTemplate);
    // A feature that stands in an assembly also gets a simulation definition.
    if (KxMetaCast<RDxAssembly>(fragment.GetContainer())) {
      RDxSimulationDef::Attach(*made);
    }
    made->SetState(States::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
    KX_TRY(made->SetAffectedBodies(sheets));
    return WriteInputs(*made, faces, paths, inputs);
  }));
  feature = made;
  return S_OK;
}

HRESULT KxFaceOffsetEditor::EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxFaceOffset::g_guidSrf,
             E_INVALIDARG);
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
  // Starting from the feature's own fragment makes ResolveFaces refuse faces with another home,
  // where creation would take the home from the first pick.
  RDxFragment* home = feature.GetFragment();
  KX_TRY(ResolveFaces(home, inputs.faces, faces, paths));
  return feature.Transact(L"Edit Face Offset",
                          [&]() -> HRESULT { return WriteInputs(feature, faces, paths, inputs); });
}

HRESULT KxFaceOffsetEditor::PreviewFaceOffset(const KxFaceOffsetInputs& inputs,
                                              std::vector<MIxENTITY>& bodies,
                                              CComPtr<IUnknown>& store) {
  // Both outputs are emptied first, so a refused preview does not leave the results of an earlier
  // one.
  bodies.clear();
  store.Release();
  KX_TRY(CheckInputs(inputs));
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
  RDxFragment* home = nullptr;
  KX_TRY(ResolveFaces(home, inputs.faces, faces, paths));
  std::vector<MIxShape> sheets;
  for (const RDxBody* body : BodiesOf(faces)) {
    // The shape is derived from the body alone; the distance and the other settings play no part
    // in the preview.
    MIxShape sheet = KxPlaceholderShapeOf(*body);
    sheets.push_back(std::move(sheet));
  }
  return KxMakeScratchBodies(*home, std::move(sheets), /*solid=*/false, bodies, store);
}
