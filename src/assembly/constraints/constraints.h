#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "asmmodel/constraints.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "idl/assembly/constraints.h"

class CKxAssemblyConstraintBase;
class CKxLayoutConstraint;
class IKxAssemblyService;
class RDxAssembly;
class RDxFragment;

// The constraints of an assembly, and the one object of each constraint as seen directly or
// through each occurrence.
class CKxAssemblyConstraints final
    : public KxCollection<KxAutomation<KxObject, AssemblyConstraints>, AssemblyConstraint,
                          RDxAssyConstraint*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kAssemblyConstraintsObject; }

  // E_UNEXPECTED for a constraint of a kind that has no class.
  HRESULT GetOrCreateConstraintObject(RDxAssyConstraint& constraint,
                                      IKxComponentOccurrence* context, REFIID iid, void** result);
  // E_UNEXPECTED for a composite that is no layout constraint.
  HRESULT GetOrCreateLayoutConstraintObject(RDxCompositeAssyConstraint& constraint,
                                            IKxComponentOccurrence* context, REFIID iid,
                                            void** result);
  // The object leaves the collection: the next request makes a new one.
  void Detach(CKxAssemblyConstraintBase& object);

  HRESULT GetAssembly(RDxAssembly*& assembly);
  HRESULT GetAssemblyService(IKxAssemblyService*& service);

  HRESULT get_Parent(IDispatch** result);
  HRESULT get_Item(VARIANT index, AssemblyConstraint** result);

  HRESULT AddAngle(IDispatch* one, VARIANT_BOOL flagOne, IDispatch* two, VARIANT_BOOL flagTwo,
                   VARIANT angle, VARIANT pointOne, VARIANT pointTwo, AngleConstraint** result);
  HRESULT AddAngle2(IDispatch* one, VARIANT_BOOL flagOne, IDispatch* two, VARIANT_BOOL flagTwo,
                    VARIANT angle, VARIANT pointOne, VARIANT pointTwo, VARIANT_BOOL lastFlag,
                    AngleConstraint** result);
  HRESULT AddAngle3(IDispatch* one, IDispatch* two, VARIANT angle, LONG solutionType,
                    VARIANT reference, VARIANT pointOne, VARIANT pointTwo,
                    AngleConstraint** result);
  HRESULT AddInsert(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT distance,
                    VARIANT pointOne, VARIANT pointTwo, InsertConstraint** result);
  HRESULT AddTangent(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT offset,
                     VARIANT pointOne, VARIANT pointTwo, TangentConstraint** result);
  HRESULT AddMate(IDispatch* one, IDispatch* two, VARIANT offset, LONG kindOne, LONG kindTwo,
                  VARIANT pointOne, VARIANT pointTwo, MateConstraint** result);
  HRESULT AddFlush(IDispatch* one, IDispatch* two, VARIANT offset, VARIANT pointOne,
                   VARIANT pointTwo, FlushConstraint** result);
  HRESULT AddTransitional(IDispatch* one, IDispatch* two, VARIANT pointOne, VARIANT pointTwo,
                          TransitionalConstraint** result);
  HRESULT AddRotateRotate(IDispatch* one, IDispatch* two, VARIANT ratio, VARIANT_BOOL flag,
                          VARIANT pointOne, VARIANT pointTwo, RotateRotateConstraint** result);
  HRESULT AddRotateTranslate(IDispatch* one, IDispatch* two, VARIANT distance, VARIANT_BOOL flag,
                             VARIANT pointOne, VARIANT pointTwo,
                             RotateTranslateConstraint** result);
  HRESULT AddCustom(IDispatch* one, IDispatch* two, BSTR clientId, CustomConstraint** result);
  HRESULT AddSymmetry(IDispatch* one, IDispatch* two, IDispatch* plane, LONG kindOne, LONG kindTwo,
                      AssemblySymmetryConstraint** result);
  HRESULT AddSymmetry2(IDispatch* one, IDispatch* two, IDispatch* plane, LONG kindOne, LONG kindTwo,
                       VARIANT_BOOL flag, AssemblySymmetryConstraint** result);
  HRESULT AddMate2(IDispatch* one, IDispatch* two, VARIANT offset, LONG kindOne, LONG kindTwo,
                   LONG solutionType, VARIANT pointOne, VARIANT pointTwo, MateConstraint** result);
  HRESULT AddInsert2(IDispatch* one, IDispatch* two, VARIANT_BOOL flag, VARIANT distance,
                     VARIANT extraFlag, VARIANT pointOne, VARIANT pointTwo,
                     InsertConstraint** result);

 private:
  // The constraints with their names, for `Item`.
  struct Named {
    std::vector<RDxAssyConstraint*> constraints;
    std::vector<std::wstring> names;
  };
  // When they were listed. The assembly's fragment holds the constraints, in their order, and
  // every change of one of them or of a name stamps it; undo, redo and abort stamp nothing.
  struct NamedAt {
    KxListStamp listed;
    const RDxFragment* fragment = nullptr;
    std::uint64_t fragmentStamp = 0;
    std::uint64_t playbacks = 0;

    static NamedAt Of(const RDxFragment& fragment);
    // Whether a list made then is the one that listing now would make.
    bool Holds(const NamedAt& now) const;
  };

  HRESULT ListItems(std::vector<RDxAssyConstraint*>& constraints) override;
  HRESULT WrapItem(RDxAssyConstraint* const& constraint, AssemblyConstraint** result) override;
  // Kept, as the base keeps its list, until the store's revision changes, and past that while the
  // assembly's fragment is as it was: a loop over `Item(i)` lists once, even one that edits each.
  HRESULT ListNamed(std::shared_ptr<const Named>& named);

  std::shared_ptr<const Named> named_;
  NamedAt namedAt_;

  KxCache<KxRefContextKey, CKxAssemblyConstraintBase> constraints_;
  KxCache<KxRefContextKey, CKxLayoutConstraint> layouts_;
};
