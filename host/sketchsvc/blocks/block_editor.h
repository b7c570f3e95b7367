/*
 * Declares the editor that implements the block operations interface. It keeps no state between
 * calls: definitions, instances and sketches are passed in, and what is created comes back through
 * a reference to a pointer. A definition has to exist before it can be inserted, and its instances
 * have to be gone before it can be deleted.
 */
#pragma once

#include "sketchsvc/block_operations.h"

// Sketch block definitions and the instances that place them.
class KxSketchBlockEditor final : public IKxSketchBlockOperations {
 public:
  HRESULT AddDefinition(RDxFragment& fragment, const std::wstring& name,
                        const ZmGePoint2d& insertPoint, RDxSketchRigidSetDef*& definition) override;
  HRESULT CopyDefinition(RDxSketchRigidSetDef& definition, const std::wstring& name,
                         RDxSketchRigidSetDef*& copy) override;
  HRESULT DeleteDefinition(RDxSketchRigidSetDef& definition) override;
  HRESULT SetInsertPointState(RDxSketchRigidSetDef& definition, bool state) override;
  HRESULT SetDescription(RDxSketchRigidSetDef& definition,
                         const std::wstring& description) override;
  HRESULT InsertDefinition(RDxSketchRigidSetDef& definition, RDxPlanarSketch& sketch,
                           const ZmGeVector2d& offset, RDxRigidSetInstance2*& instance) override;
  // The two objects are plain COM pointers that may be null or of the wrong kind; both cases are
  // refused as wrong arguments.
  HRESULT InsertBlock(IUnknown* definition, RDxPlanarSketch& sketch, bool noPosition,
                      IUnknown* pattern, const ZmGePoint2d& position,
                      RDxRigidSetInstance2*& instance) override;
  // Takes a path because a block can sit inside other blocks; the instance at the end of the path
  // is the one changed.
  HRESULT SetInstanceTransform(const RDxSketchOccPath& path,
                               const ZmGeMatrix2d& transform) override;
  HRESULT RenameInstance(RDxRigidSetInstance2& instance, const std::wstring& name) override;
  HRESULT SetInstanceVisible(RDxRigidSetInstance2& instance, bool visible) override;
  HRESULT SetBlockMode(LONG mode, RDxRigidSetInstance2& instance) override;
  HRESULT ToggleBlockState(const RDxSketchOccPath& path) override;
  HRESULT ApplyBlockOperation(RDxRigidSetInstance2& instance) override;
  HRESULT ApplyBlockPathOperation(const FBxPathedObject& block,
                                  const RDxSketchOccPath& path) override;
};
