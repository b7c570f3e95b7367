#pragma once

#include <string>

#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path.h"
#include "geomlib/matrix.h"
#include "platform/com.h"
#include "platform/export.h"

class FBxPathedObject;
class RDxFragment;

// Adds, places and edits sketch block definitions and their instances. A definition never comes
// to show itself: an insertion that would make it do so is refused with E_INVALIDARG and changes
// nothing. A name that fails `RDxSketchRigidSetDef::IsValidName` is E_INVALIDARG.
// S_OK when a new block definition of the fragment, or `renamed`, may take the name; else
// E_INVALIDARG, which says why of `argument`. A rename refuses what a new definition's name does.
KX_HOST_API HRESULT KxRequireFreeBlockName(const RDxFragment& fragment, const std::wstring& name,
                                           std::wstring_view argument = L"name",
                                           const RDxSketchRigidSetDef* renamed = nullptr);

class IKxSketchBlockOperations {
 public:
  virtual ~IKxSketchBlockOperations() = default;

  // The new definition holds only its insert point.
  virtual HRESULT AddDefinition(RDxFragment& fragment, const std::wstring& name,
                                const ZmGePoint2d& insertPoint,
                                RDxSketchRigidSetDef*& definition) = 0;
  // Copies the geometry and the blocks of the definition.
  virtual HRESULT CopyDefinition(RDxSketchRigidSetDef& definition, const std::wstring& name,
                                 RDxSketchRigidSetDef*& copy) = 0;
  // E_FAIL while the definition has instances.
  virtual HRESULT DeleteDefinition(RDxSketchRigidSetDef& definition) = 0;
  virtual HRESULT SetInsertPointState(RDxSketchRigidSetDef& definition, bool state) = 0;
  virtual HRESULT SetDescription(RDxSketchRigidSetDef& definition,
                                 const std::wstring& description) = 0;

  // Places the definition as it is, moved by `offset`.
  virtual HRESULT InsertDefinition(RDxSketchRigidSetDef& definition, RDxPlanarSketch& sketch,
                                   const ZmGeVector2d& offset, RDxRigidSetInstance2*& instance) = 0;
  // Places the definition that `definition` stands for as the block that `pattern` stands for is
  // placed: turned as it is, and with its insert point at `position`, or where that block has its
  // own when no position is given. The block must be one of `sketch`; E_INVALIDARG otherwise.
  virtual HRESULT InsertBlock(IUnknown* definition, RDxPlanarSketch& sketch, bool noPosition,
                              IUnknown* pattern, const ZmGePoint2d& position,
                              RDxRigidSetInstance2*& instance) = 0;

  // Places the innermost instance of the path anew, which moves it wherever its definition is
  // shown. E_INVALIDARG for a matrix that is not finite or cannot be inverted.
  virtual HRESULT SetInstanceTransform(const RDxSketchOccPath& path,
                                       const ZmGeMatrix2d& transform) = 0;
  virtual HRESULT RenameInstance(RDxRigidSetInstance2& instance, const std::wstring& name) = 0;
  virtual HRESULT SetInstanceVisible(RDxRigidSetInstance2& instance, bool visible) = 0;

  // E_INVALIDARG for a mode other than 0xF901 to 0xF903.
  virtual HRESULT SetBlockMode(LONG mode, RDxRigidSetInstance2& instance) = 0;
  virtual HRESULT ToggleBlockState(const RDxSketchOccPath& path) = 0;
  // Both compute the instances again from their definitions: the one, or each on the path.
  virtual HRESULT ApplyBlockOperation(RDxRigidSetInstance2& instance) = 0;
  virtual HRESULT ApplyBlockPathOperation(const FBxPathedObject& block,
                                          const RDxSketchOccPath& path) = 0;
};
