/*
 * Makes the shape object that matches a hem type and reads its sizes as parameters. The object
 * stores no size: a request goes through the owning definition to the hem's present profile, then
 * to the parameter object. The two switches must stay matched, since one gives the Type of what
 * the other makes.
 */
#include "features/sheetmetal/hem/hem_types.h"

#include "dsgmodel/features/sheetmetal/hem.h"
#include "features/sheetmetal/hem/hem_definition.h"
#include "parameters/parameter_object.h"

CKxHemTypeDefinition::CKxHemTypeDefinition(CKxHemDefinition& owner) : KxObject(KxOwner(&owner)) {}

HRESULT CKxHemTypeDefinition::GetOwnerDefinition(HemDefinition** parent) {
  KX_CLEAR_OUT(parent);
  return OwnerAs<CKxHemDefinition>().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxHemTypeDefinition::GetProfileParameter(RDxReal* (MBxHemProfile::*read)() const,
                                                  Parameter** result) {
  KX_CLEAR_OUT(result);
  std::optional<MBxHemProfile> profile;
  KX_TRY(OwnerAs<CKxHemDefinition>().GetHemProfile(profile));
  // Relies on GetHemProfile filling `profile` whenever it succeeds; get_Gap, for example, arrives
  // here with GetGap as `read`.
  RDxReal* parameter = ((*profile).*read)();
  KX_REQUIRE(parameter, E_FAIL);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  return KxGetParameterObject(*factory, parameter, result);
}

CComPtr<CKxHemTypeDefinition> KxMakeHemTypeDefinition(CKxHemDefinition& owner, LONG hemType) {
  switch (hemType) {
    case kSingleHemType:
      // Through `.p` the returned base pointer takes its own reference before the temporary
      // releases its one.
      return KxNew<CKxSingleHemDefinition>(owner).p;
    case kTeardropHemType:
      return KxNew<CKxTeardropHemDefinition>(owner).p;
    case kRolledHemType:
      return KxNew<CKxRolledHemDefinition>(owner).p;
    case kDoubleHemType:
      return KxNew<CKxDoubleHemDefinition>(owner).p;
    default:
      return {};
  }
}

LONG KxHemTypeDefinitionCode(LONG hemType) {
  switch (hemType) {
    case kSingleHemType:
      return kSingleHemDefinitionObject;
    case kTeardropHemType:
      return kTeardropHemDefinitionObject;
    case kRolledHemType:
      return kRolledHemDefinitionObject;
    case kDoubleHemType:
      return kDoubleHemDefinitionObject;
    default:
      return 0;
  }
}
