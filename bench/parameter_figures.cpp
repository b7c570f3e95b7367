// What a parameter costs in a large document, over what it costs in a small one.

#include <string>

#include "figures.h"
#include "idl/parameters/collections.h"
#include "idl/parameters/parameters.h"
#include "measure.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The two sizes differ by a factor of 100, so a cost that rises in proportion to the parameter
// count gives a growth near 100, and one that ignores it gives about 1.
constexpr int kFewParameters = 100;
constexpr int kManyParameters = 10'000;
// Additions enlarge the part while it is timed, 50 of them taking the small one from 100 to 150;
// edits leave its size alone.
constexpr int kAdditions = 50;
constexpr int kEdits = 1'000;

// A part with so many user parameters.
class ParameterPart {
 public:
  explicit ParameterPart(int count) {
    CComPtr<IDispatch> hub;
    Check(part_->get_Parameters(&hub));
    Check(CComQIPtr<Parameters>(hub)->get_UserParameters(&users_));
    while (count_ < count) {
      Add();
    }
  }

  void Add() {
    // Counting up before naming keeps the names unique: after a fill to 100, the next is
    // Length101.
    const CComBSTR name(L"Length" + std::to_wstring(++count_));
    Check(users_->AddByExpression(name, CComBSTR(L"25 mm"), CComVariant(L"mm"), &last_));
  }

  // The running number makes each expression differ from the one before: 25 mm, then 1 mm, 2 mm.
  // It needs an earlier Add, since last_ starts empty.
  void Edit() { Check(last_->put_Expression(CComBSTR(std::to_wstring(++edits_) + L" mm"))); }

 private:
  const CComPtr<HostDocument> part_ = NewPart();
  CComPtr<UserParameters> users_;
  CComPtr<UserParameter> last_;
  int count_ = 0;
  int edits_ = 0;
};

double GrowthOf(void (ParameterPart::*work)(), int repetitions) {
  // The part is filled before the clock starts.
  const auto secondsAmong = [&](int count) {
    ParameterPart part(count);
    return SecondsEach(repetitions, [&] { (part.*work)(); });
  };
  return secondsAmong(kManyParameters) / secondsAmong(kFewParameters);
}

}  // namespace

Figures ParameterFigures() {
  return {
      {"parameter_add_growth", [] { return GrowthOf(&ParameterPart::Add, kAdditions); }},
      {"parameter_edit_growth", [] { return GrowthOf(&ParameterPart::Edit, kEdits); }},
  };
}
