#include "measure.h"

CComPtr<HostDocument> NewPart() {
  CComPtr<CKxApplication> application;
  CComPtr<HostDocument> part;
  Check(CKxApplication::Start(application));
  Check(application->NewPart(&part));
  return part;
}
