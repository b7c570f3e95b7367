#include "apikit/object_list.h"

std::vector<CComVariant> KxToVariants(const KxObjectList& objects) {
  std::vector<CComVariant> values;
  values.reserve(objects.size());
  for (IUnknown* object : objects) {
    const CComQIPtr<IDispatch> dispatch(object);
    values.push_back(dispatch ? CComVariant(dispatch.p) : CComVariant(object));
  }
  return values;
}
