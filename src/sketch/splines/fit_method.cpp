/*
 * Translates fit methods between client codes and host values by searching one table in either
 * direction, so a row added there works both ways. Output is written only after a match, so a
 * refused value leaves the caller's variable as it was.
 */
#include "sketch/splines/fit_method.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

namespace {

// One fit method, as clients and as the host name it.
struct FitMethodRow {
  FitMethodEnum client;
  RDxSpline2::FITMETHOD host;
};

constexpr FitMethodRow kFitMethods[] = {
    {kCentripetalFitMethod, RDxSpline2::FITMETHOD::kCentripetal},
    {kChordLengthFitMethod, RDxSpline2::FITMETHOD::kChordLength},
    {kUniformFitMethod, RDxSpline2::FITMETHOD::kUniform},
};

}  // namespace

HRESULT KxToHostFitMethod(FitMethodEnum value, RDxSpline2::FITMETHOD& method,
                          std::wstring_view argument) {
  const auto row = std::ranges::find(kFitMethods, value, &FitMethodRow::client);
  KX_REQUIRE(row != std::end(kFitMethods),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  method = row->host;
  return S_OK;
}

HRESULT KxToClientFitMethod(RDxSpline2::FITMETHOD method, FitMethodEnum& value) {
  const auto row = std::ranges::find(kFitMethods, method, &FitMethodRow::host);
  // A spline made from a control polygon is refused here, since kControlPolygon has no row.
  KX_REQUIRE(row != std::end(kFitMethods), E_UNEXPECTED);
  value = row->client;
  return S_OK;
}
