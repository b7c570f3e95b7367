#pragma once

#include <string>
#include <vector>

#include "paramcore/constraint.h"
#include "paramcore/parameters/scalar.h"

// A constraint whose outputs follow from its inputs and never the other way round.
class KX_HOST_API RDxDirectedConstraint : public RDxConstraint {
  RSE_OBJECT(RDxDirectedConstraint, RDxConstraint);
};

// Brings parameters from another document. The copies depend on it, and go with it. They keep the
// values that their sources had when they were last copied.
class KX_HOST_API RDxDerivedCopier : public RDxDirectedConstraint {
  RSE_OBJECT(RDxDerivedCopier, RDxDirectedConstraint);

  const std::wstring& GetSourcePath() const { return *sourcePath_; }
  RDxScalars GetCopies() const { return Dependents().Items<RDxScalar>(); }

  // Leaves one copy of each of `sources`, keeping the copies that it has already. A copy takes the
  // name of its source, with a number when that is taken. Needs an open transaction.
  HRESULT CopyParameters(const std::wstring& sourcePath, const RDxScalars& sources);
  // Leaves its copies as user parameters of their own, which no longer depend on it nor name a
  // source. Needs an open transaction.
  void LeaveCopiesAsOwn();

 private:
  HRESULT MakeCopy(RDxScalar& source, RDxScalar*& copy);

  RSeField<std::wstring> sourcePath_{this};
};

// A copier that brings parameters and nothing else.
class KX_HOST_API RDxDerivedParameterCopier : public RDxDerivedCopier {
  RSE_OBJECT(RDxDerivedParameterCopier, RDxDerivedCopier);

  LONG GetTypeCode() const override;

  // The parameters of the other document that it copies, as far as they are still there.
  RDxScalars GetParameters() const;
};

namespace RDxDerivedPartUtil {

KX_HOST_API bool IsDerivedParameter(const RDxScalar& parameter);
// Everything in the fragment that brings parameters, in the order of creation.
KX_HOST_API std::vector<RDxDirectedConstraint*> GetAllDerivedFolder(const RDxFragment& fragment);
KX_HOST_API RDxScalars GetDerivedParameters(const RDxDirectedConstraint& constraint);
KX_HOST_API RDxDirectedConstraint* GetDerivedParameterConstraint(const RDxScalar& parameter);
// Null once the source is deleted or its document is closed.
KX_HOST_API RDxScalar* GetParameterFromSourceComponent(const RDxScalar& parameter);

}  // namespace RDxDerivedPartUtil

namespace RDxDerivedUtil {

inline bool IsBoundingVolumeParameter(const RDxScalar& parameter) {
  return parameter.IsFlagOn(RDxScalar::kBoundingVolumeFlag);
}

}  // namespace RDxDerivedUtil
