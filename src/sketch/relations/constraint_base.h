#pragma once

#include <cstddef>
#include <cstdint>

#include "core/node_object.h"
#include "dsgmodel/sketch/constraint2.h"
#include "idl/sketch/entity.h"

class CKxSketchBase;
class IKxSketchService;
class KxConstraintCollectionBase;

// What every constraint and dimension of a 2D sketch is. CKxSketchConstraint puts its members on
// an interface.
class CKxSketchConstraintBase : public KxNodeObject {
 public:
  CKxSketchConstraintBase(KxConstraintCollectionBase& owner, RDxConstraint2& constraint);

  HRESULT get_Parent(Sketch** result);
  HRESULT Delete();
  HRESULT get_ConstraintState(VARIANT_BOOL* value);

 protected:
  CKxSketchBase& GetOwnerSketch() const;

  // E_FAIL while the constraint, or its document, is gone.
  template <class Kind>
  HRESULT GetNodeAndService(Kind*& node, IKxSketchService*& service) {
    KX_TRY(GetNode(node));
    return GetSketchService(service);
  }

  // The entity at a position, from 0, of the constraint's own list; E_FAIL beyond its end.
  template <class Interface>
  HRESULT GetEntity(std::size_t position, Interface** result) {
    return GetEntity(position, KX_IID_AND_OUT(result));
  }

  // The same constraint, if it has exactly `count` operands; otherwise `miscounted`.
  HRESULT GetNodeOfOperands(std::size_t count, HRESULT miscounted, RDxConstraint2*& node) const;

  // Whether a bit of RDxConstraintChoices::state is clear.
  HRESULT GetAxisState(std::uint32_t minorAxis, VARIANT_BOOL* value) const;

 private:
  HRESULT GetSketchService(IKxSketchService*& service);
  HRESULT GetEntity(std::size_t position, REFIID iid, void** result);
};
