#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "asmmodel/constraints.h"
#include "dsgmodel/component_instance.h"
#include "geomlib/matrix.h"
#include "geomlib/point.h"
#include "objpaths/pathed_object.h"
#include "paramcore/parameters/real.h"

// The kinds of joint, as the model numbers them.
enum class RDxJointKind : int {
  kRotational = 14,
  kSlider = 15,
  kRigid = 16,
  kBall = 17,
  kCylindrical = 18,
  kPlanar = 19,
};

// What names the point of a geometry: nothing, a point code, a fraction of the way along a curve,
// or a point in the space of the geometry's own component.
using RDxJointPlace = std::variant<std::monostate, std::int32_t, double, ZmGePoint3d>;

// Where a joint sits on one of its occurrences.
struct RDxJointOrigin {
  enum class Kind : int { kPlain = 0, kOffset = 1, kBetweenFaces = 2 };

  Kind kind = Kind::kPlain;
  FBxPathedObject geometry;  // As the assembly sees it.
  RDxJointPlace place;
  FBxPathedObject alignment;  // May be null.
  RDxJointPlace alignmentPlace;
  FBxPathedObject firstReference;  // The x reference of an offset origin, or the first face.
  FBxPathedObject secondReference;
};

// The values of a joint, each a parameter of the assembly.
enum class RDxJointValue : int {
  kSeparation,
  kLinearPosition,
  kLinearStartLimit,
  kLinearEndLimit,
  kAngularPosition,
  kAngularStartLimit,
  kAngularEndLimit,
  kOriginOneXOffset,
  kOriginOneYOffset,
  kOriginTwoXOffset,
  kOriginTwoYOffset,
};
inline constexpr int kJointValueCount = 11;

// A relation of two occurrences by a frame on each, which leaves some freedoms.
class KX_HOST_API RDxAssyJoint : public RDxAssyConstraint {
  RSE_OBJECT(RDxAssyJoint, RDxAssyConstraint);

 public:
  static constexpr LONG kTypeCode = 0x600A900;

  // Its switches, by mask among those of every relation.
  enum Switch : std::uint32_t {
    kAngularPositionSet = 8,
    kAngularEndLimitOn = 16,
    kAngularStartLimitOn = 32,
    kLinearPositionSet = 64,
    kLinearEndLimitOn = 128,
    kLinearStartLimitOn = 256,
  };

  // How its frames stand now.
  enum class State : int { kHolds = 0, kDoesNotHold = 1, kNotJudged = 7 };

  explicit RDxAssyJoint(RDxJointKind kind);

  LONG GetTypeCode() const override { return kTypeCode; }
  int GetConstraintTypeCode() const override { return static_cast<int>(GetKind()); }
  bool IsJoint() const override { return true; }

  RDxJointKind GetKind() const { return *kind_; }
  void SetKind(RDxJointKind kind) { kind_.Set(kind); }
  bool IsSupportLinearPosition() const;
  bool IsSupportRotationPosition() const;
  bool HasSeparation() const;

  const RDxJointOrigin& GetOrigin(int index) const { return *origins_[index]; }
  void SetOrigin(int index, RDxJointOrigin origin);
  // The instance of the first level that the origin's geometry is seen through; null when gone.
  RDxComponentInstance* GetInstance(int index) const;

  RDxReal* GetValue(RDxJointValue value) const { return values_[static_cast<int>(value)].Get(); }
  void SetValue(RDxJointValue value, RDxReal* parameter);

  bool IsDOFLocked() const { return *locked_; }
  bool IsDOFProtected() const { return *protected_; }
  bool IsJointOriginFlipped() const { return *originFlipped_; }
  bool IsJointAlignmentFlipped() const { return *alignmentFlipped_; }
  void SetDOFLocked(bool locked) { locked_.Set(locked); }
  void SetDOFProtected(bool value) { protected_.Set(value); }
  void SetJointOriginFlipped(bool flipped);
  void SetJointAlignmentFlipped(bool flipped);

  // Judged afresh from the occurrences' transforms.
  State GetJointState() const;
  int GetState() const override { return static_cast<int>(GetJointState()); }

  // Recomputing it anew, after an edit of its own, moves an occurrence where it may.
  void Reposition() { Touch(); }

 protected:
  HRESULT Compute() override;

 private:
  std::vector<ZmGeMatrix3d> CurrentPlacements() const;

  RDxInput<RDxJointKind> kind_;
  std::array<RSeField<RDxJointOrigin>, 2> origins_{RSeField<RDxJointOrigin>(this),
                                                   RSeField<RDxJointOrigin>(this)};
  template <std::size_t... kIndex>
  static std::array<RDxLink<RDxReal>, sizeof...(kIndex)> MakeLinks(RDxNode* owner,
                                                                   std::index_sequence<kIndex...>) {
    return {((void)kIndex, RDxLink<RDxReal>(owner))...};
  }

  std::array<RDxLink<RDxReal>, kJointValueCount> values_ =
      MakeLinks(this, std::make_index_sequence<kJointValueCount>());
  RSeField<bool> locked_{this};
  RSeField<bool> protected_{this};
  RDxInput<bool> originFlipped_{this};
  RDxInput<bool> alignmentFlipped_{this};
  // The transforms of its two occurrences when it was last computed: a computation that finds
  // them moved follows a move of an occurrence, and moves nothing back.
  RSeField<std::vector<ZmGeMatrix3d>> placements_{this};
};

namespace RDxJointUtil {

// The joints of the assembly, in the order in which they were made.
KX_HOST_API std::vector<RDxAssyJoint*> GetJoints(const RDxFragment& root);

// The point of the joint's origin `index` as the assembly sees it now. E_NOTIMPL where the host
// cannot tell it exactly.
KX_HOST_API HRESULT GetOriginPoint(const RDxAssyJoint& joint, int index, ZmGePoint3d& point);

// The point that the alignment of origin `index` was given, as the assembly sees it now; false
// when it was given none.
KX_HOST_API bool GetAlignmentPoint(const RDxAssyJoint& joint, int index, ZmGePoint3d& point);

}  // namespace RDxJointUtil
