#include "compmodel/finish.h"

#include "idl/features/finish/finish.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"

RSE_DEFINE_OBJECT(CMxFinishState);
RSE_DEFINE_OBJECT(CMxFinishConstraint);

CMxFinishState::CMxFinishState()
    : properties_{RDxLink<RDxScalar>(this), RDxLink<RDxScalar>(this), RDxLink<RDxScalar>(this),
                  RDxLink<RDxScalar>(this), RDxLink<RDxScalar>(this), RDxLink<RDxScalar>(this),
                  RDxLink<RDxScalar>(this), RDxLink<RDxScalar>(this)} {
  SetHelper(true);
}

LONG CMxFinishConstraint::GetTypeCode() const {
  return kFinishFeatureObject;
}

RDxScalar* CMxFinishState::GetProperty(unsigned bit) const {
  const std::size_t slot = KxFinishPropertySlot(bit);
  return slot < properties_.size() ? properties_[slot].Get() : nullptr;
}

RDxSimpleString* CMxFinishState::GetText(unsigned bit) const {
  return KxMetaCast<RDxSimpleString>(GetProperty(bit));
}

RDxReal* CMxFinishState::GetReal(unsigned bit) const {
  return KxMetaCast<RDxReal>(GetProperty(bit));
}

void CMxFinishState::SetProperty(unsigned bit, RDxScalar* value) {
  const std::size_t slot = KxFinishPropertySlot(bit);
  if (slot < properties_.size()) {
    properties_[slot].Set(value);
  }
}

RDxScalars CMxFinishState::GetAllParameters() const {
  RDxScalars parameters;
  for (const unsigned bit : {kFinishThickness, kFinishDepth}) {
    if (RDxReal* length = GetReal(bit)) {
      parameters.push_back(length);
    }
  }
  return parameters;
}
