#include "sketch/blocks/block_definitions.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_argument.h"
#include "sketch/blocks/block_definition.h"
#include "sketch/factory/sketch_factory.h"
#include "sketchsvc/block_operations.h"

CKxSketchBlockDefinitions::CKxSketchBlockDefinitions(CKxSketchFactory& factory)
    : KxCollection(&factory) {}

HRESULT CKxSketchBlockDefinitions::GetDefinitionObject(RDxSketchRigidSetDef& definition,
                                                       IKxComponentOccurrence* context,
                                                       CComPtr<CKxSketchBase>& result) {
  result = definitions_.GetOrCreate<CKxSketchBlockDefinition>({&definition, context}, *this,
                                                              &definition, context);
  return result ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxSketchBlockDefinitions::ListItems(std::vector<RDxSketchRigidSetDef*>& definitions) {
  definitions.clear();
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxNodes nodes;
  for (RDxSketchRigidSetDef* definition : root->GetNodes().Items<RDxSketchRigidSetDef>()) {
    nodes.push_back(definition);
  }
  RDxBrowserUtil::SortInBrowserOrder(nodes);
  for (RDxNode* node : nodes) {
    definitions.push_back(static_cast<RDxSketchRigidSetDef*>(node));
  }
  return S_OK;
}

HRESULT CKxSketchBlockDefinitions::WrapItem(RDxSketchRigidSetDef* const& definition,
                                            SketchBlockDefinition** result) {
  CComPtr<CKxSketchBase> object;
  KX_TRY(GetDefinitionObject(*definition, nullptr, object));
  return KxHandOut(object, KX_IID_AND_OUT(result));
}

KxItemNames CKxSketchBlockDefinitions::NamesOf(RDxSketchRigidSetDef* const& definition) {
  return {definition->GetName()};
}

HRESULT CKxSketchBlockDefinitions::Add(BSTR name, VARIANT insertPoint,
                                       SketchBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kNotGiven));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  const std::wstring text(BstrView(name));
  KX_TRY(KxRequireFreeBlockName(*root, text));

  ZmGePoint2d point;
  if (!KxIsMissing(insertPoint)) {
    CComPtr<IDispatch> given;
    KX_TRY(KxConvertVariant(insertPoint, given));
    KX_TRY(KxExplainTransientRead(given, KxReadTransient(given.p, point), L"insertPoint"));
  }

  IKxSketchService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, service));
  RDxSketchRigidSetDef* definition = nullptr;
  KX_TRY(service->Blocks().AddDefinition(*root, text, point, definition));
  return WrapItem(definition, result);
}
