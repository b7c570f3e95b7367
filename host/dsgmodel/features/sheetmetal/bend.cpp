#include "dsgmodel/features/sheetmetal/bend.h"

RSE_DEFINE_OBJECT(MBxBend);

std::wstring MBxBend::WhyNothingIsMade() const {
  const RDxReal* radius = GetState(kBendRadius);
  return !radius || radius->GetValue() > 0 ? std::wstring()
                                           : L"its bend radius is not greater than 0";
}
