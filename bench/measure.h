#pragma once

#include <chrono>

#include "app/model_builder.h"
#include "idl/host.h"

struct PlanarSketch;

// How long `work` takes, in seconds.
template <class Work>
double Seconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// How long one of so many repetitions takes.
template <class Work>
double SecondsEach(int repetitions, Work&& work) {
  const auto repeat = [&] {
    for (int done = 0; done < repetitions; ++done)
      work();
  };
  return Seconds(repeat) / repetitions;
}

// Throws for a failure, since the time of a call that failed means nothing.
inline void Check(HRESULT result) {
  if (FAILED(result))
    KxModelBuilder::Check(result);
}

CComPtr<HostDocument> NewPart();
CComPtr<HostDocument> NewAssembly();
// A sketch on the part's XY plane, which is fetched for it by name, as scripts write it.
CComPtr<PlanarSketch> NewSketchOnXYPlane(HostDocument& part);
