#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "asmmodel/assembly_service.h"
#include "basekit/guid.h"
#include "geomlib/point.h"
#include "objpaths/pathed_object.h"
#include "paramcore/node.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_system.h"

class RDxAssembly;
class RDxFragment;

// The kinds of connection half, by the numbers that clients' code tables use. 7 is none.
enum class RDxInterfaceKind : int {
  kMate = 0,
  kFlush = 1,
  kAngle = 2,
  kTangent = 3,
  kInsert = 4,
  kRotateRotate = 5,
  kRotateTranslate = 6,
  kComposite = 8,
};

// The measure of the value that a half of the kind takes: an angle, a ratio or a length.
KX_HOST_API RDxUnitKind RDxInterfaceValueUnit(RDxInterfaceKind kind);

// A connection half as a client describes it, to make one.
struct KxqBindDefinitionRecord {
  RDxInterfaceKind kind = RDxInterfaceKind::kMate;
  FBxPathedObject entity;  // Of the component itself; none for a composite.
  std::wstring value;      // An expression of the kind's unit; none for a composite.
  int solution = 0;        // For a mate, the kind of its entity: 0 a plane, 2 a line, 1 a point.
  bool flag = false;       // The kind's own switch, as the host keeps it.
  ZmGePoint3d bias;        // Near which it holds.
  std::wstring name;
  std::vector<std::wstring> strings;
  std::vector<UTxGUID> members;  // Of a composite, in order.
};

// A connection half that a part or an assembly carries: one entity of its own, how it joins
// another, and what clients keep with it. Its id stays with it through undo.
class KX_HOST_API RDxCompInterfaceDefinition : public RDxNode {
  RSE_OBJECT(RDxCompInterfaceDefinition, RDxNode);

  static constexpr LONG kTypeCode = 0x500ED00;

  RDxCompInterfaceDefinition(const UTxGUID& id, const KxqBindDefinitionRecord& record,
                             RDxReal* value);

  LONG GetTypeCode() const override { return kTypeCode; }

  const UTxGUID& GetInterfaceId() const { return *id_; }
  RDxInterfaceKind GetKind() const { return *kind_; }
  const FBxPathedObject& GetEntity() const { return *entity_; }
  RDxReal* GetValue() const { return value_; }
  int GetSolution() const { return *solution_; }
  bool GetFlag() const { return *flag_; }
  const ZmGePoint3d& GetBiasPoint() const { return *bias_; }
  const std::wstring& GetAuxiliaryName() const { return *auxiliaryName_; }

  const std::vector<std::wstring>& GetStrings() const { return *strings_; }
  void SetStrings(std::vector<std::wstring> strings) { strings_.Set(std::move(strings)); }
  LONG GetInteger() const { return *integer_; }
  void SetInteger(LONG value) { integer_.Set(value); }
  bool GetStateFlag() const { return *stateFlag_; }
  void SetStateFlag(bool flag) { stateFlag_.Set(flag); }
  const std::vector<UTxGUID>& GetMembers() const { return *members_; }
  void SetMembers(std::vector<UTxGUID> members) { members_.Set(std::move(members)); }

  // Its limits: masks of RDxAssyConstraint::Switch, and the two values once one was switched on.
  std::uint32_t GetSwitches() const { return *switches_; }
  void SetSwitches(std::uint32_t switches) { switches_.Set(switches); }
  RDxAssyConstraintLimits* GetLimits() const { return limits_; }
  void SetLimits(RDxAssyConstraintLimits* limits) { limits_.Set(limits); }

  // Whether a derived part brought it from its source, which it follows: it refuses edits of its
  // own, and its value is a driven parameter that holds the source's.
  bool IsDerived() const { return *derived_; }
  void SetDerived(bool derived) { derived_.Set(derived); }
  // For what brings it, to follow its source.
  void SetEntity(FBxPathedObject entity) { entity_.Set(std::move(entity)); }
  void SetSolution(int solution) { solution_.Set(solution); }
  void SetFlag(bool flag) { flag_.Set(flag); }
  void SetBiasPoint(const ZmGePoint3d& bias) { bias_.Set(bias); }

 protected:
  // It keeps its entity by path, so a lost value only leaves it without one; a brought half goes
  // with what brought it.
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return IsDerived() ? RDxLossResponse::kDeleteToo : RDxLossResponse::kCarryOn;
  }

 private:
  RSeField<UTxGUID> id_;
  RSeField<RDxInterfaceKind> kind_;
  RSeField<FBxPathedObject> entity_;
  RDxLink<RDxReal> value_;
  RSeField<int> solution_;
  RSeField<bool> flag_;
  RSeField<ZmGePoint3d> bias_;
  RSeField<std::wstring> auxiliaryName_{this};
  RSeField<std::vector<std::wstring>> strings_;
  RSeField<LONG> integer_{this};
  RSeField<bool> stateFlag_{this};
  RSeField<std::vector<UTxGUID>> members_;
  RSeField<std::uint32_t> switches_{this};
  RDxLink<RDxAssyConstraintLimits> limits_{this};
  RSeField<bool> derived_{this};
};

// The relation that two composite halves make: one member relation for each pair of their
// members, which act as one. It holds to no layout.
class KX_HOST_API RDxCompositeQBindConstraint : public RDxCompositeAssyConstraint {
  RSE_OBJECT(RDxCompositeQBindConstraint, RDxCompositeAssyConstraint);

  RDxCompositeQBindConstraint(const std::vector<RDxAssyConstraint*>& members,
                              std::vector<UTxGUID> keys);

  // The ids of the two composite halves.
  const std::vector<UTxGUID>& GetInterfaceKeys() const { return *keys_; }

 private:
  RSeField<std::vector<UTxGUID>> keys_;
};

// Two connection halves, each seen through a first-level occurrence of an assembly, or a half and
// an entity that the assembly sees, as a client joins them.
struct KxqBindResultRecord {
  // The relation that they make; its first two entities are filled from the halves.
  KxConstraintRecord constraint;
  std::vector<FBxPathedObject> definitions;  // One or two, through their occurrences.
  FBxPathedObject entity;                    // The second side when there is one half.
};

// The connection halves of a component and the results of an assembly. Each edit is one
// transaction.
namespace KxqBind {

// In order of creation.
KX_HOST_API std::vector<RDxCompInterfaceDefinition*> DefinitionsOf(const RDxFragment& component);
KX_HOST_API RDxCompInterfaceDefinition* FindDefinition(const RDxFragment& component,
                                                       const UTxGUID& id);

// Each edit of a half is E_FAIL for one that is deleted or brought by a derived part.
// E_INVALIDARG for an entity that is not of the component, a value of another kind than the
// kind's, or a member that is not among its halves.
KX_HOST_API HRESULT CreateDefinition(RDxFragment& component, const KxqBindDefinitionRecord& record,
                                     const UTxGUID& id, RDxCompInterfaceDefinition*& made);
KX_HOST_API HRESULT RenameDefinition(RDxCompInterfaceDefinition& definition,
                                     const std::wstring& name);
// Composites that name it leave it out from then on.
KX_HOST_API HRESULT DeleteDefinition(RDxCompInterfaceDefinition& definition);
KX_HOST_API HRESULT SetStrings(RDxCompInterfaceDefinition& definition,
                               std::vector<std::wstring> strings);
KX_HOST_API HRESULT SetInteger(RDxCompInterfaceDefinition& definition, LONG value);
KX_HOST_API HRESULT SetStateFlag(RDxCompInterfaceDefinition& definition, bool flag);
// E_INVALIDARG for an id that is none of its members.
KX_HOST_API HRESULT SetMemberOrder(RDxCompInterfaceDefinition& composite,
                                   std::vector<UTxGUID> members);
// The first switch on of either limit makes both limits, at the value that the half has.
KX_HOST_API HRESULT SetLimitFlags(RDxCompInterfaceDefinition& definition, bool extra, bool lower,
                                  bool upper);

// The half that a pathed object stands for, and its entity as the path sees it.
KX_HOST_API RDxCompInterfaceDefinition* DefinitionOf(const FBxPathedObject& definition);
KX_HOST_API HRESULT ResolveEntity(const FBxPathedObject& definition, FBxPathedObject& entity);
// Whether a first-level occurrence of the assembly shows the half, as a result needs.
KX_HOST_API bool IsShownInAssembly(const FBxPathedObject& definition, const RDxAssembly& assembly);

// Makes the relation that the halves ask for, or rebuilds `constraint` so, and marks it as
// their result. E_INVALIDARG for a half that no first-level occurrence of the assembly shows.
KX_HOST_API HRESULT DefineResult(RDxAssembly& assembly, const KxqBindResultRecord& record,
                                 RDxAssyConstraint*& constraint);

// Makes one member relation for each record, each as `DefineResult` does, and the composite
// relation of the two composite halves `keys` over them.
KX_HOST_API HRESULT DefineCompositeResult(RDxAssembly& assembly,
                                          const std::vector<KxqBindResultRecord>& members,
                                          std::vector<UTxGUID> keys,
                                          RDxCompositeQBindConstraint*& composite);

}  // namespace KxqBind
