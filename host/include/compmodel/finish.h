#pragma once

#include <array>
#include <vector>

#include "basekit/guid.h"
#include "objpaths/pathed_object.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/scalar.h"
#include "platform/interface_id.h"

class RDxReal;
class RDxSimpleString;

// What a finish does to what it covers.
enum class EFinishType { kNone, kMaterialCoating, kHeatTreatment, kSurfaceTexture, kPaintColor };

// The properties that a finish may hold, one bit each. The process is always allowed.
enum EFinishProperty : unsigned {
  kFinishAppearance = 1,
  kFinishProcess = 2,
  kFinishDescription = 4,
  kFinishShortDescription = 8,
  kFinishComment = 16,
  kFinishThickness = 32,
  kFinishDepth = 64,
  kFinishHardness = 128,
};
inline constexpr unsigned kAllFinishProperties = 0xFF;
inline constexpr std::size_t kFinishPropertyCount = 8;

// The position of a property's bit, from 0.
constexpr std::size_t KxFinishPropertySlot(unsigned bit) {
  std::size_t slot = 0;
  while (bit > 1) {
    bit >>= 1;
    ++slot;
  }
  return slot;
}

// What a finish holds: its type, one scalar for each property that it has (a text, or a length for
// thickness and depth), and the bodies and faces that it covers. A property that is disabled has
// no scalar. The bodies and faces are pathed objects of the finish's document. It is a helper of
// its finish.
class KX_HOST_API CMxFinishState : public RDxNode {
  RSE_OBJECT(CMxFinishState, RDxNode);

  CMxFinishState();

  EFinishType GetType() const { return *type_; }
  void SetType(EFinishType type) { type_.Set(type); }

  // Null for a property that the finish does not hold.
  RDxScalar* GetProperty(unsigned bit) const;
  RDxSimpleString* GetText(unsigned bit) const;
  RDxReal* GetReal(unsigned bit) const;
  void SetProperty(unsigned bit, RDxScalar* value);

  const std::vector<FBxPathedObject>& GetPathedObjects() const { return *objects_; }
  void SetPathedObjects(std::vector<FBxPathedObject> objects) { objects_.Set(std::move(objects)); }

  // The lengths that it holds, thickness first.
  RDxScalars GetAllParameters() const;

 protected:
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

 private:
  RSeField<EFinishType> type_{this, EFinishType::kNone};
  std::array<RDxLink<RDxScalar>, kFinishPropertyCount> properties_;
  RSeField<std::vector<FBxPathedObject>> objects_{this};
};

// A treatment that is given to bodies and faces. It shapes nothing.
class KX_HOST_API CMxFinishConstraint : public RDxConstraint {
  RSE_OBJECT(CMxFinishConstraint, RDxConstraint);

  static constexpr UTxGUID g_guid = KxGuid("56586D5A-70A2-4D3F-BE11-A2A2AF6CC417");

  CMxFinishConstraint() = default;
  explicit CMxFinishConstraint(CMxFinishState* state) : state_(this, state) {}

  LONG GetTypeCode() const override;

  // Null once the state is gone.
  CMxFinishState* GetFinishState() const { return state_.Get(); }
  void SetFinishState(CMxFinishState* state) { state_.Set(state); }

 private:
  RDxLink<CMxFinishState> state_{this};
};
