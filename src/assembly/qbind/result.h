#pragma once

#include "asmmodel/constraints.h"
#include "asmmodel/qbind/qbind.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "idl/assembly/qbind.h"

class CKxqBindResults;

// The relation that two connection halves, or a half and an entity, made in an assembly, seen
// there or through an occurrence of the assembly. It keeps nothing of the relation.
class CKxqBindResult final : public KxTwin<KxNodeObject, qBindResult, qBindResultProxy> {
 public:
  CKxqBindResult(CKxqBindResults& owner, RDxConstraint& constraint,
                 IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kqBindResultProxyObject : kqBindResultObject;
  }

  KX_MEMBERS(qBindResult);
  HRESULT get_ContainingOccurrence(IDispatch** result) override;

  CKxqBindResults& Owner() const;

  // The constraint as the aspect that stands for its result.
  HRESULT GetPathedObject(FBxPathedObject* result) override;

 protected:
  // A result's key differs from its constraint's in its third byte.
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  // The result seen directly, which a factory would take for its constraint.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  // The half of one side, seen through its occurrence, or the entity of a side that is none, both
  // as the result's own assembly sees them, whatever occurrence the result is seen through.
  HRESULT GetSide(const RDxAssyConstraint& constraint, std::size_t side, IDispatch** result);
  // A composite's half of one side: the composite half of the component of its first member's
  // side.
  HRESULT GetCompositeSide(const RDxCompositeQBindConstraint& composite, std::size_t side,
                           IDispatch** result);
  HRESULT GetHalf(RDxComponentInstance* instance, const UTxGUID& id, IDispatch** result);
  // The member relation of a composite, which clients edit through the composite.
  bool IsMember() const;
};
