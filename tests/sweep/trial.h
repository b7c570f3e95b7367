#pragma once

#include <string>
#include <vector>

#include "sweep/specimen.h"
#include "sweep/value.h"

// What came of a call.
struct Outcome {
  HRESULT result = E_FAIL;
  // The objects that it handed out.
  std::vector<CComPtr<IUnknown>> objects;
};

// One call of a member through its slot, with a value for every parameter.
struct Trial {
  const Specimen& specimen;
  const Target& target;
  const Values& arguments;

  Outcome Run() const;

  // Fails the test, once for each member and reason.
  void Report(const std::string& reason) const;

  // As "WorkPlaneProxy: put WorkPlane.Name(name = null text)".
  std::string Describe() const;
};

// The interface pointer through which the target's member is called; null if it is refused.
CComPtr<IDispatch> PartOf(const Specimen& specimen, const Target& target);
