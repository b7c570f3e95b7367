#include "annotations/core/lookups.h"

#include "annomodel/leaders.h"
#include "annotations/core/waiting.h"
#include "compmodel/occurrence_pattern_service.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"

namespace Kx3daUtil {

HRESULT GetAnnotationParent(CCalvoraPvtFactory& factory, IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetFeatureParent(factory, &definition));
  return KxHandOut(definition, parent);
}

HRESULT DeleteObjects(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& nodes) {
  IKxOccurrencePatternService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetOccurrencePatternService, service));
  KX_REQUIRE(service, E_FAIL);
  KX_TRY(service->DeleteObjects(nodes));
  return S_OK;
}

HRESULT GetLeaderObject(CCalvoraPvtFactory&, DUxLeaderNodeTree* tree, IKxComponentOccurrence*,
                        IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(tree, E_FAIL);
  return KxNotYetAvailable(kLeaderNotes);
}

HRESULT GetLeaderNodeObject(CCalvoraPvtFactory&, DUxLeaderNode* node, IKxComponentOccurrence*,
                            IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node, E_FAIL);
  return KxNotYetAvailable(kLeaderNotes);
}

}  // namespace Kx3daUtil
