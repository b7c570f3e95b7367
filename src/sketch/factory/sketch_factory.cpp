#include "sketch/factory/sketch_factory.h"

#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/sketch/block.h"
#include "sketch/blocks/block_definitions.h"
#include "sketch/drawing/drawing_sketches.h"
#include "sketch/planar/assembly_sketches.h"
#include "sketch/planar/planar_sketches.h"

CKxSketchFactory::CKxSketchFactory(CCalvoraPvtFactory& owner) : KxObject(&owner) {}

CKxSketchFactory::~CKxSketchFactory() = default;

CComPtr<CKxPlanarSketches> CKxSketchFactory::GetPlanarSketches() {
  return planarSketches_.GetOrCreate(UTxUtil::GetPartRepID(), *this);
}

CComPtr<CKxAssemblySketches> CKxSketchFactory::GetAssemblySketches() {
  return assemblySketches_.GetOrCreate(*this);
}

CComPtr<CKxDrawingSketches> CKxSketchFactory::GetDrawingSketches(const RSeFatTransactedRef& owner) {
  return drawingSketches_.GetOrCreate(owner, *this, owner);
}

CComPtr<CKxSketchBlockDefinitions> CKxSketchFactory::GetSketchBlockDefinitions() {
  return blockDefinitions_.GetOrCreate(UTxUtil::GetPartRepID(), *this);
}

HRESULT CKxSketchFactory::GetBlockDefinitionObject(RDxSketchRigidSetDef& definition,
                                                   IKxComponentOccurrence* context, REFIID iid,
                                                   void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxSketchBlockDefinitions> definitions = GetSketchBlockDefinitions();
  KX_REQUIRE(definitions, E_OUTOFMEMORY);
  CComPtr<CKxSketchBase> object;
  KX_TRY(definitions->GetDefinitionObject(definition, context, object));
  return KxHandOut(object, iid, result);
}

bool CKxSketchFactory::IsOfComponent() {
  return KxAnswersAny<IKxPartDocument, IKxAssemblyDocument>(Factory()->DocumentSupport());
}

HRESULT CKxSketchFactory::GetComponentSketches(CComPtr<CKxPlanarSketchesBase>& sketches) {
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  KX_REQUIRE(IsOfComponent(), E_UNEXPECTED);
  if (KxAnswersAny<IKxPartDocument>(Factory()->DocumentSupport())) {
    sketches = GetPlanarSketches().p;
  } else {
    sketches = GetAssemblySketches().p;
  }
  return sketches ? S_OK : E_FAIL;
}

HRESULT CKxSketchFactory::GetDocumentSketchService(IKxDrawingSketchService*& service) {
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetDrawingSketchService, service);
}

HRESULT CKxSketchFactory::GetSketchObject(RDxPlanarSketch* sketch, IKxComponentOccurrence* context,
                                          CComPtr<CKxSketchBase>& result) {
  if (!IsOfComponent()) {
    KX_REQUIRE(!context, E_INVALIDARG);
    return sketch ? GetDrawingSketchObject(*sketch, result) : E_FAIL;
  }
  KX_REQUIRE(sketch, E_FAIL);
  if (auto* definition = KxMetaCast<RDxSketchRigidSetDef>(sketch)) {
    const CComPtr<CKxSketchBlockDefinitions> definitions = GetSketchBlockDefinitions();
    KX_REQUIRE(definitions, E_OUTOFMEMORY);
    return definitions->GetDefinitionObject(*definition, context, result);
  }

  CComPtr<CKxPlanarSketchesBase> sketches;
  KX_TRY(GetComponentSketches(sketches));
  return sketches->GetSketchObject(*sketch, context, result);
}

HRESULT CKxSketchFactory::GetDrawingSketchObject(const RDxPlanarSketch& sketch,
                                                 CComPtr<CKxSketchBase>& result) {
  IKxDrawingSketchService* service = nullptr;
  KX_TRY(GetDocumentSketchService(service));
  RDxSketchInstance* instance = service->FindInstance(sketch);
  KX_REQUIRE(instance, E_FAIL);

  const CComPtr<CKxDrawingSketches> sketches = GetDrawingSketches(instance->GetOwner());
  KX_REQUIRE(sketches, E_OUTOFMEMORY);
  return sketches->GetDrawingSketchObject(instance, result);
}

HRESULT CKxSketchFactory::GetPlanarSketchObject(RDxPlanarSketch& sketch,
                                                IKxComponentOccurrence* context, REFIID iid,
                                                void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPlanarSketchesBase> sketches;
  KX_TRY(GetComponentSketches(sketches));
  return sketches->GetSketchInterface(sketch, context, iid, result);
}

HRESULT CKxSketchFactory::GetGeometryObject(const RDxIGeometry2& geometry,
                                            IKxComponentOccurrence* context, REFIID iid,
                                            void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, E_INVALIDARG);
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(GetSketchObject(geometry.GetPlanarSketch(), context, sketch));
  return sketch->GetEntityObject(geometry, iid, result);
}
