#pragma once

#include <string>
#include <vector>

#include "sweep/failing_allocator.h"
#include "sweep/specimen.h"
#include "sweep/value.h"

// What came of a call.
struct Outcome {
  HRESULT result = E_FAIL;
  // The objects that it handed out.
  std::vector<CComPtr<IUnknown>> objects;
  // Its allocations, and whether one failed.
  FailingAllocator::Count allocation;
  // The out arguments that hold an object, a text, an array or a value.
  size_t filledOuts = 0;
  // What the error object that a failure left says, unless an allocation was failed.
  std::wstring description;
};

// One call of a member through its slot, with a value for every parameter.
struct Trial {
  const Specimen& specimen;
  const Target& target;
  const Values& arguments;

  // With `failingAllocation` above 0, that allocation of the call fails.
  Outcome Run(size_t failingAllocation = 0) const;

  // Fails the test, once for each member and reason.
  void Report(const std::string& reason) const;

  // As "WorkPlaneProxy: put WorkPlane.Name(name = null text)".
  std::string Describe() const;
};

// The interface pointer through which the target's member is called; null if it is refused.
CComPtr<IDispatch> PartOf(const Specimen& specimen, const Target& target);
