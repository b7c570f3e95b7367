#pragma once

#include "basekit/part_representation.h"
#include "core/cache.h"
#include "core/child.h"
#include "sketch/base/sketch_base.h"

class CKxAssemblySketches;
class CKxSketchBlockDefinitions;
class RDxSketchRigidSetDef;
class CKxDrawingSketches;
class CKxPlanarSketches;
class CKxPlanarSketchesBase;
class IKxDrawingSketchService;
class RDx2dCircularPattern;
class RDx2dRectPattern;

// Keeps the sketch collections of one document, and finds the automation object of any of its
// sketches. Whatever a sketch holds is wrapped by that object.
class CKxSketchFactory final : public KxObject {
 public:
  explicit CKxSketchFactory(CCalvoraPvtFactory& owner);
  ~CKxSketchFactory() override;

  // Each is null when memory is exhausted. A part has one collection for each representation.
  CComPtr<CKxPlanarSketches> GetPlanarSketches();
  CComPtr<CKxAssemblySketches> GetAssemblySketches();
  CComPtr<CKxDrawingSketches> GetDrawingSketches(const RSeFatTransactedRef& owner);
  CComPtr<CKxSketchBlockDefinitions> GetSketchBlockDefinitions();

  // One of the first two, by the kind of document; E_UNEXPECTED for any other kind.
  HRESULT GetComponentSketches(CComPtr<CKxPlanarSketchesBase>& sketches);
  bool IsOfComponent();

  HRESULT GetDocumentSketchService(IKxDrawingSketchService*& service);

  // In a document of any kind. E_FAIL for a null sketch; E_INVALIDARG for one of a drawing that is
  // to be seen through an occurrence.
  HRESULT GetSketchObject(RDxPlanarSketch* sketch, IKxComponentOccurrence* context,
                          CComPtr<CKxSketchBase>& result);

  // For a sketch of a part or an assembly.
  HRESULT GetPlanarSketchObject(RDxPlanarSketch& sketch, IKxComponentOccurrence* context,
                                REFIID iid, void** result);

  HRESULT GetBlockDefinitionObject(RDxSketchRigidSetDef& definition,
                                   IKxComponentOccurrence* context, REFIID iid, void** result);

  HRESULT GetGeometryObject(const RDxIGeometry2& geometry, IKxComponentOccurrence* context,
                            REFIID iid, void** result);

  // Through the sketch of the pattern. E_INVALIDARG for a null pattern.
  HRESULT GetCircularPatternObject(RDx2dCircularPattern* pattern, IKxComponentOccurrence* context,
                                   REFIID iid, void** result);
  HRESULT GetRectangularPatternObject(RDx2dRectPattern* pattern, IKxComponentOccurrence* context,
                                      REFIID iid, void** result);

 private:
  HRESULT GetDrawingSketchObject(const RDxPlanarSketch& sketch, CComPtr<CKxSketchBase>& result);

  KxCache<UTxPartRepID, CKxPlanarSketches, KxKeep::kWhileOwnerLives> planarSketches_;
  KxChild<CKxAssemblySketches> assemblySketches_;
  KxCache<RSeFatTransactedRef, CKxDrawingSketches> drawingSketches_;
  KxCache<UTxPartRepID, CKxSketchBlockDefinitions, KxKeep::kWhileOwnerLives> blockDefinitions_;
};
