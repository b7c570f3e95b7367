/*
 * Creates and redefines core/cavity features from a record of two bodies, three surface lists, a
 * direction and a tolerance. Both paths run Check before their transaction and Fill inside it.
 * Creation also makes two result bodies and stores them in the feature before Fill, because Fill
 * reads them back to list them as affected. Redefinition makes no new results, so the feature
 * keeps those it has.
 */
#include "core_cavity_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

bool IsCoreCavity(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == APIRDxCoreCavity::g_guid;
}

HRESULT Check(const RDxFragment& fragment, const KxCoreCavityRecord& record) {
  const auto isOfPart = [&](const RDxBody* body) {
    return body && !body->IsDeleted() && body->GetFragment() == &fragment;
  };
  // The two bodies may be the same one, since nothing here compares them; Fill allows for that.
  KX_REQUIRE(isOfPart(record.firstBody) && isOfPart(record.secondBody), E_INVALIDARG);
  KX_REQUIRE(!record.firstSurfaces.empty(), E_INVALIDARG);
  for (const RDxBodies* list :
       {&record.firstSurfaces, &record.secondSurfaces, &record.thirdSurfaces}) {
    // An empty list passes this test, so the second and third surfaces are optional while the
    // first list was required above.
    KX_REQUIRE(std::ranges::all_of(*list, isOfPart), E_INVALIDARG);
  }
  // The feature's compute judges the tolerance.
  KX_REQUIRE(record.direction.length() > 0, E_INVALIDARG);
  return S_OK;
}

// Within a transaction.
RDxBody* MakeResult(RDxFragment& fragment, const RDxBody& from) {
  // A source body without a shape gives a result body created with no shape.
  const MIxShape* shape = from.GetShape();
  return fragment.Create<RDxBody>(shape ? std::optional<MIxShape>(*shape) : std::nullopt, true);
}

// Within a transaction.
HRESULT Fill(RDxFeature& feature, const KxCoreCavityRecord& record) {
  RDxFragment& fragment = *feature.GetFragment();
  feature.SetState(APIRDxCoreCavity::kFirstBody,
                   fragment.CreateHelper<RDxMatchedBody>(record.firstBody));
  feature.SetState(APIRDxCoreCavity::kSecondBody,
                   fragment.CreateHelper<RDxMatchedBody>(record.secondBody));
  feature.SetState(APIRDxCoreCavity::kFirstSurfaces,
                   fragment.CreateHelper<RDxBodyStateSet>(record.firstSurfaces));
  feature.SetState(APIRDxCoreCavity::kSecondSurfaces,
                   fragment.CreateHelper<RDxBodyStateSet>(record.secondSurfaces));
  feature.SetState(APIRDxCoreCavity::kThirdSurfaces,
                   fragment.CreateHelper<RDxBodyStateSet>(record.thirdSurfaces));
  feature.SetState(APIRDxCoreCavity::kDirection,
                   fragment.CreateHelper<RDxVector3>(record.direction));
  KX_TRY(
      feature.SetParameter(APIRDxCoreCavity::kTolerance, record.tolerance, RDxUnitKind::kUnitless));
  RDxBodies affected = {record.firstBody};
  // Keeps a body that serves as both inputs from being listed twice. With inputs A and B and
  // results R and S the list is A, B, R, S; with A given twice it is A, R, S.
  if (record.secondBody != record.firstBody) {
    affected.push_back(record.secondBody);
  }
  if (const RDxBodyStateSet* results = feature.GetState(APIRDxCoreCavity::kResultBodies)) {
    const RDxBodies made = results->GetBodies();
    affected.insert(affected.end(), made.begin(), made.end());
  }
  return feature.SetAffectedBodies(affected);
}

}  // namespace

HRESULT KxCoreCavityEditor::CreateCoreCavityFeature(const KxCoreCavityRecord& record,
                                                    RDxFeature*& feature) {
  feature = nullptr;
  // The fragment is found through the first body, so that pointer is tested here, ahead of the
  // fuller tests in Check.
  KX_REQUIRE(record.firstBody, E_INVALIDARG);
  RDxFragment* fragment = record.firstBody->GetFragment();
  KX_REQUIRE(fragment && KxIsA<RDxPart>(fragment->GetContainer()), E_INVALIDARG);
  KX_TRY(Check(*fragment, record));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Core Cavity", [&]() -> HRESULT {
    // The results come first, so that the feature may hold them. They start as the two bodies
    // are, and the feature changes them as it changes those, beyond what this modeler tells.
    const RDxBodies results = {MakeResult(*fragment, *record.firstBody),
                               MakeResult(*fragment, *record.secondBody)};
    made = fragment->Create<RDxFeature>(APIRDxCoreCavity::kTemplate);
    // Must come before Fill: with this state unset, Fill would skip the results and leave them out
    // of the affected bodies.
    made->SetState(APIRDxCoreCavity::kResultBodies,
                   fragment->CreateHelper<RDxBodyStateSet>(results));
    return Fill(*made, record);
  }));
  feature = made;
  return S_OK;
}

HRESULT KxCoreCavityEditor::RedefineCoreCavityFeature(RDxFeature& feature,
                                                      const KxCoreCavityRecord& record) {
  KX_REQUIRE(IsCoreCavity(feature), E_INVALIDARG);
  KX_TRY(Check(*feature.GetFragment(), record));
  return feature.Transact(L"Edit Core Cavity", [&] { return Fill(feature, record); });
}
