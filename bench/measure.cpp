#include "measure.h"

CComPtr<HostDocument> NewPart() {
  CComPtr<CKxApplication> application;
  CComPtr<HostDocument> part;
  Check(CKxApplication::Start(application));
  Check(application->NewPart(&part));
  return part;
}

CComPtr<HostDocument> NewAssembly() {
  CComPtr<CKxApplication> application;
  CComPtr<HostDocument> assembly;
  Check(CKxApplication::Start(application));
  Check(application->NewAssembly(&assembly));
  return assembly;
}
