#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "basekit/guid.h"
#include "dsgmodel/occurrence_path.h"
#include "geomlib/point.h"
#include "objpaths/pathed_object.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"

// The kinds of relation that an assembly keeps between its occurrences. Each is one object type,
// which is the `Type` of its automation object, and one constraint type code.
enum class RDxAssyConstraintKind : std::uint8_t {
  kAngle,
  kInsert,
  kTangent,
  kMate,
  kTransitional,
  kFlush,
  kRotateRotate,
  kRotateTranslate,
  kTranslateTranslate,
  kCustom,
  kSymmetry,
};

// The object type of a kind, and the kind of an object type.
KX_HOST_API LONG RDxAssyObjectTypeOf(RDxAssyConstraintKind kind);

// What a relation's value means, as its modifiers tell.
enum class RDxModifierType : int {
  kLimit = 2,  // A limit, and the ratio of a motion constraint.
  kOffset = 3,
  kAngle = 4,
};

// The modifier type of a kind's main value.
KX_HOST_API RDxModifierType RDxAssyValueTypeOf(RDxAssyConstraintKind kind);

// One side of a relation: the entity, as the assembly sees it, and a point near which it holds.
struct KX_HOST_API RDxAssyConstraintOperand {
  FBxPathedObject entity;
  ZmGePoint3d bias;
  bool hasBias = false;

  // The occurrence of the assembly itself that the entity lies in; null for one of its own.
  RDxComponentInstance* GetInst() const;
  // The whole path through which the assembly sees the entity; empty for one of its own.
  RDxOccurrencePath GetParticipatingOcc() const;
};

// A value of a relation: the main value, or a limit.
struct RDxAssyConstraintModifier {
  RDxModifierType specificType = RDxModifierType::kOffset;
  int subType = 0;  // 1 the lower limit, 2 the upper one; 0 the value itself.
  RDxReal* real = nullptr;

  RDxReal* GetReal() const { return real; }
};

class RDxCompositeAssyConstraint;

// The limits of a relation. Their parameters reach the relation through this node, so that only
// its main value is a direct input of the relation.
class KX_HOST_API RDxAssyConstraintLimits : public RDxNode {
  RSE_OBJECT(RDxAssyConstraintLimits, RDxNode);

  RDxAssyConstraintLimits(RDxReal* lower, RDxReal* upper)
      : lower_(this, lower), upper_(this, upper) {}

  RDxReal* GetLower() const { return lower_; }
  RDxReal* GetUpper() const { return upper_; }

 private:
  RDxLink<RDxReal> lower_;
  RDxLink<RDxReal> upper_;
};

// A relation between occurrences.
class KX_HOST_API RDxAssyConstraint : public RDxConstraint {
  RSE_OBJECT(RDxAssyConstraint, RDxConstraint);

  // Switch masks; flags, by contrast, are numbered from 0.
  enum Switch : std::uint32_t {
    kExtraLimitOn = 1,
    kLowerLimitOn = 2,
    kUpperLimitOn = 4,
    kInsertExtra = 0x2000,
  };
  // The flag that holds an insert's own flag; other kinds keep theirs as flag 0.
  static constexpr int kInsertFlag = 2;

  RDxAssyConstraint(RDxAssyConstraintKind kind, std::vector<RDxAssyConstraintOperand> operands,
                    RDxReal* value);

  LONG GetTypeCode() const override { return RDxAssyObjectTypeOf(*kind_); }
  // 3 for an angle; never 11, which marks what clients do not list.
  virtual int GetConstraintTypeCode() const;
  RDxAssyConstraintKind GetKind() const { return *kind_; }
  virtual bool IsJoint() const { return false; }
  // A member of a layout constraint, which clients edit as a whole.
  bool IsLayoutConstraint() const;
  bool IsInterfaceResult() const { return !interfaceKeys_->empty(); }
  // The ids of the connection halves that made it, side by side; a null id for a side that is an
  // entity of the assembly. Empty for a relation that no halves made.
  const std::vector<UTxGUID>& GetInterfaceKeys() const { return *interfaceKeys_; }
  void SetInterfaceKeys(std::vector<UTxGUID> keys) { interfaceKeys_.Set(std::move(keys)); }
  bool IsCompositeMember() const { return GetComposite() != nullptr; }
  // The relation of several that this one is a member of; null for one that stands alone.
  RDxCompositeAssyConstraint* GetComposite() const;

  bool IsSuppressed() const { return IsDirectlySuppressed(); }
  bool IsDefaultNamed() const { return *defaultNamed_; }
  void SetDefaultNamed(bool defaultNamed) { defaultNamed_.Set(defaultNamed); }
  bool GetServiceFlag() const { return *serviceFlag_; }
  void SetServiceFlag(bool flag) { serviceFlag_.Set(flag); }

  const std::vector<RDxAssyConstraintOperand>& GetOperands() const { return *operands_; }
  const RDxAssyConstraintOperand* GetOperand(std::size_t index) const;

  // By number, from 0, and by mask.
  bool GetConstraintFlag(int number) const { return (*flags_ >> number) & 1; }
  bool IsConstrFlagOn(std::uint32_t mask) const { return (*switches_ & mask) != 0; }
  std::uint32_t GetFlags() const { return *flags_; }
  std::uint32_t GetSwitches() const { return *switches_; }
  void SetFlags(std::uint32_t flags) { flags_.Set(flags); }
  void SetSwitches(std::uint32_t switches) { switches_.Set(switches); }
  void SetConstrFlag(std::uint32_t mask, bool on) {
    SetSwitches(on ? (GetSwitches() | mask) : (GetSwitches() & ~mask));
  }

  // The main value first. A query of the limit type also finds the offset and the angle.
  std::vector<RDxAssyConstraintModifier> GetModifiers(RDxModifierType type, int subType) const;
  std::size_t NumModifiers(RDxModifierType type, int subType) const {
    return GetModifiers(type, subType).size();
  }
  RDxReal* GetValue() const { return value_; }
  RDxAssyConstraintLimits* GetLimits() const { return limits_; }
  void SetLimits(RDxAssyConstraintLimits* limits) { limits_.Set(limits); }

  // The client id of a custom relation.
  const std::wstring& GetClientID() const { return *clientId_; }
  void SetClientID(std::wstring id) { clientId_.Set(std::move(id)); }

  // Rebuilds it in place, as the same kind or another: its node and name stay.
  void Redefine(RDxAssyConstraintKind kind, std::vector<RDxAssyConstraintOperand> operands,
                RDxReal* value);

  // 0 holds, 1 does not hold, 7 not judged: as the occurrences stand now.
  virtual int GetState() const;

 protected:
  // For a relation of another kind, which keeps its own entities and values.
  RDxAssyConstraint() : kind_(this), operands_(this), value_(this) {}

  // It goes with an occurrence that it relates, and undo brings both back; a lost entity of
  // its own only leaves it unjudged.
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;

 private:
  RSeField<RDxAssyConstraintKind> kind_;
  RSeField<std::vector<RDxAssyConstraintOperand>> operands_;
  RDxLink<RDxReal> value_;
  RDxLink<RDxAssyConstraintLimits> limits_{this};
  RSeField<std::uint32_t> flags_{this};
  RSeField<std::uint32_t> switches_{this};
  RSeField<bool> defaultNamed_{this, true};
  RSeField<bool> serviceFlag_{this};
  RSeField<std::wstring> clientId_{this};
  RSeField<std::vector<UTxGUID>> interfaceKeys_{this};
};

// Several such relations that act as one. It depends on its members and the occurrences that they
// relate, and goes with them.
class KX_HOST_API RDxCompositeAssyConstraint : public RDxConstraint {
  RSE_OBJECT(RDxCompositeAssyConstraint, RDxConstraint);

  static constexpr LONG kTypeCode = 0x6003A00;

  RDxCompositeAssyConstraint(const std::vector<RDxAssyConstraint*>& members, bool layout);

  LONG GetTypeCode() const override { return kTypeCode; }
  // Whether it holds an occurrence to a layout: three flush relations and an angle.
  virtual bool IsLayoutConstraint() const { return *layout_; }

  // In the order in which it was given them; a member that is deleted leaves the list.
  std::vector<RDxAssyConstraint*> GetMemberConstraints() const;

  bool IsSuppressed() const { return IsDirectlySuppressed(); }

  // 0 when every member holds, 1 when one does not, 7 when one is not judged and none fails; or
  // what the host was told, for what it cannot judge.
  int GetState() const;
  void SetReportedState(std::optional<int> state) { reportedState_.Set(state); }

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode& input) const override;
  RDxNodes GetOwnedNodes() const override;

 private:
  RSeField<std::vector<RDxNode*>> members_;
  RSeField<bool> layout_;
  RSeField<std::optional<int>> reportedState_{this};
};

// The relations of an assembly, in the order in which they were made.
KX_HOST_API std::vector<RDxAssyConstraint*> RDxAssyConstraintsOf(const RDxFragment& assembly);
// The same for the relations made of others.
KX_HOST_API std::vector<RDxCompositeAssyConstraint*> RDxCompositeAssyConstraintsOf(
    const RDxFragment& assembly);
