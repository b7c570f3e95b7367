#include "features/sheetmetal/face/face_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/own_objects.h"
#include "core/clients_definition.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "dsgmodel/part.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "featsvc/sheetmetal/style_operations.h"
#include "idl/sketch/profiles.h"

namespace {

// A face starts a body of its own in a part that has no solid yet.
LONG FirstOperation(const RDxProfile& profile) {
  const auto* part = KxMetaCast<RDxPart>(profile.GetFragment()->GetContainer());
  return part && !part->HasSolidBody() ? kNewBodyOperation : kJoinOperation;
}

}  // namespace

HRESULT CKxFaceFeature::get_Bend(BendFeature** bend) {
  return GetBendObject(KX_IID_AND_OUT(bend));
}

HRESULT CKxFaceFeature::get_Definition(FaceFeatureDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxFaceFeatures::CreateFaceFeatureDefinition(Profile* profile,
                                                     FaceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  KX_TRY(KxRequireOpenDocument(*this));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  RDxProfile* node = nullptr;
  // An open profile is refused as any other that is no closed profile; one of another document
  // as any other input of another document.
  KX_TRY(KxRequireOwnNode(Factory(), KxGetInternalObject(profile), L"profile"));
  KX_TRY(KxExplainRefusal(KxRecode(KxProfileFromObject(Factory(), profile, node), E_FAIL),
                          L"profile", KxArgumentFault::kWrongKind,
                          L"a closed profile that stands for something of this document"));
  const CComPtr<CKxTransientFaceFeatureDefinition> made =
      KxNew<CKxTransientFaceFeatureDefinition>(*sheetMetal, *node, FirstOperation(*node));
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->MakeBendDefinition());
  return KxHandOut(made, result);
}

HRESULT CKxFaceFeatures::Add(FaceFeatureDefinition* definition, FaceFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientFaceFeatureDefinition* transient = nullptr;
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  KxFaceValues values;
  KX_TRY(transient->GetValues(values));
  MBxSheetMetalRuleStyle* style = nullptr;
  KX_TRY(transient->GetStyle(style));
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(KxGetSheetMetalService(Factory(), service));
  MBxFaceFeature* face = nullptr;
  KX_TRY(service->Faces().CreateFace(values, face));
  // A face that starts a body with a style of its own gives the body that style.
  RDxFeature* plate = face ? face->GetPlate() : nullptr;
  if (style && plate && plate->GetStartedBody()) {
    KX_TRY(service->Styles().SetBodyStyle({plate->GetStartedBody()}, style));
  }
  return WrapNewFeature(face, result, E_INVALIDARG);
}
