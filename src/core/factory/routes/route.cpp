#include "core/factory/routes/route.h"

#include <algorithm>

#include "idl/generic_object.h"

HRESULT KxRoute::Follow(const KxObjectRequest& request) const {
  const HRESULT result = answer(request);
  if (result != S_FALSE)
    return result == S_OK && !*request.result ? E_FAIL : result;
  if ((options & kGenericWhenDeclined) && !request.context)
    return KxAnswerWithGenericObject(request);
  return options & kDeclineIsSuccess ? S_OK : S_FALSE;
}

const KxRoute* KxFindRoute(std::span<const KxRoute> routes, LONG code,
                           const KxObjectRequest& request) {
  const unsigned excluding = request.context ? KxRoute::kDirectOnly : KxRoute::kInContextOnly;
  const auto found = std::ranges::find_if(routes, [&](const KxRoute& route) {
    return !(route.options & excluding) && KxIsAmong(code, route.codes);
  });
  return found == routes.end() ? nullptr : &*found;
}

HRESULT KxAnswerWithGenericObject(const KxObjectRequest& request) {
  CComPtr<GenericObject> generic;
  KX_TRY(request.factory.GetGenericObject(request.object, &generic));
  return request.Answer(generic);
}
