/*
 * Gives a lofted flange its definition and lets the collection make definitions and build flanges
 * from them. Add and put_Definition share ReadDefinition, which turns a client's transient
 * definition into the values that the sheet-metal service takes. Add then reads the bodies and has
 * a new flange created, while put_Definition has the existing one modified.
 * CreateLoftedFlangeDefinition makes the transient definition that both of them accept.
 */
#include "features/sheetmetal/lofted_flange/lofted_flange_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/swept/path/path.h"
#include "features/swept/path/path_loops.h"

namespace {

// What `Add` and a redefinition read alike: the client's own definition (E_FAIL for another),
// the service that it reaches, its paths (of the factory's document), its values and the style of
// its own. The paths are held
// in `loops` for as long as the values are used.
HRESULT ReadDefinition(const CCalvoraPvtFactory* factory, LoftedFlangeDefinition* definition,
                       std::wstring_view argument,
                       const CKxTransientLoftedFlangeDefinition*& transient,
                       IKxSheetMetalFeatureService*& service, KxPathLoop (&loops)[2],
                       KxLoftedFlangeValues& values) {
  // The live definition of a flange does not pass here; a client calls Copy on it first and hands
  // in the result.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient, argument));
  KX_TRY(transient->GetSheetMetalService(service));
  CComPtr<Path> profiles[2];
  KX_TRY(definition->get_ProfileOne(&profiles[0]));
  KX_TRY(definition->get_ProfileTwo(&profiles[1]));
  constexpr const wchar_t* kProfiles[] = {L"ProfileOne", L"ProfileTwo"};
  for (int which = 0; which < 2; ++which) {
    KX_REQUIRE(profiles[which],
               KxRefuseArgument(E_INVALIDARG, kProfiles[which], KxArgumentFault::kNotGiven));
    // The same checks run for both profiles, so a failure is given the name of the property that
    // it belongs to.
    KX_TRY(KxNameTheProperty(KxReadLoftedFlangePath(factory, profiles[which], loops[which]),
                             kProfiles[which]));
  }
  transient->GetValues(values);
  // GetValues leaves the profiles and the style open, so they are filled in here. The bodies stay
  // unset, and a caller that needs them reads them itself.
  values.profileOne = loops[0].loop;
  values.profileTwo = loops[1].loop;
  return transient->Bodies().GetModelStyle(values.style);
}

}  // namespace

HRESULT CKxLoftedFlangeFeature::get_Definition(LoftedFlangeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxLoftedFlangeFeature::put_Definition(LoftedFlangeDefinition* definition) {
  const CKxTransientLoftedFlangeDefinition* transient = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KxPathLoop loops[2];
  KxLoftedFlangeValues values;
  // The definition is read before the flange is looked up, so a bad argument is reported even if
  // the feature is gone. Unlike Add, this does not read the transient definition's bodies.
  KX_TRY(ReadDefinition(Factory(), definition, L"Definition", transient, service, loops, values));
  MBxLoftedFlangeFeature* flange = LoftedFlangeNode();
  KX_REQUIRE(flange && GetInternalFeature(), E_FAIL);
  return service->LoftedFlanges().ModifyLoftedFlange(*flange, values);
}

HRESULT CKxLoftedFlangeFeatures::CreateLoftedFlangeDefinition(Path* profileOne, Path* profileTwo,
                                                              LoftedFlangeDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profileOne, KxRefuseArgument(E_INVALIDARG, L"profileOne", KxArgumentFault::kNotGiven));
  KX_REQUIRE(profileTwo, KxRefuseArgument(E_INVALIDARG, L"profileTwo", KxArgumentFault::kNotGiven));
  // Only the document is checked at this stage. The client can still replace either profile, so
  // the full check of the chains waits until ReadDefinition.
  KX_TRY(KxRequirePathOfDocument(Factory(), profileOne));
  KX_TRY(KxRequirePathOfDocument(Factory(), profileTwo));
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  LONG operation = kJoinOperation;
  KX_TRY(KxGetNewSheetOperation(Factory(), operation));
  const CComPtr<CKxTransientLoftedFlangeDefinition> made =
      KxNew<CKxTransientLoftedFlangeDefinition>(profileOne, profileTwo, *sheetMetal, operation);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Stops a definition whose defaults failed for want of memory from reaching the client; one that
  // lacks them for another reason is handed out.
  KX_TRY(made->CheckMade());
  return KxHandOut(made, result);
}

HRESULT CKxLoftedFlangeFeatures::Add(LoftedFlangeDefinition* definition,
                                     LoftedFlangeFeature** result) {
  KX_CLEAR_OUT(result);
  const CKxTransientLoftedFlangeDefinition* transient = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KxPathLoop loops[2];
  KxLoftedFlangeValues values;
  KX_TRY(ReadDefinition(Factory(), definition, L"definition", transient, service, loops, values));
  // Read after everything that Add shares with a redefinition, because only a new flange takes its
  // bodies from the definition.
  KX_TRY(transient->Bodies().GetBodies(values.bodies));
  MBxLoftedFlangeFeature* flange = nullptr;
  KX_TRY(service->LoftedFlanges().CreateLoftedFlange(values, flange));
  return WrapNewFeature(flange, result, E_INVALIDARG);
}
