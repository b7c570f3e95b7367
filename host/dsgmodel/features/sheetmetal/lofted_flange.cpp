/*
 * Reports a lofted flange as making nothing when either of its paths is present but empty; a
 * missing path passes.
 */
#include "dsgmodel/features/sheetmetal/lofted_flange.h"

RSE_DEFINE_OBJECT(MBxLoftedFlange);

std::wstring MBxLoftedFlange::WhyNothingIsMade() const {
  for (const RDxPath* path : {GetState(kProfileOne), GetState(kProfileTwo)}) {
    if (path && path->IsEmpty()) {
      return L"a path of it has no curve";
    }
  }
  return {};
}
