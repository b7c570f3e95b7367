#include "apikit/object_list.h"

CComVariant KxToVariant(IUnknown* object) {
  const CComQIPtr<IDispatch> dispatch(object);
  return dispatch ? CComVariant(dispatch.p) : CComVariant(object);
}
