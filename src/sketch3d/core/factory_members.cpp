// What the host asks of the private factory about 3D sketches.

#include "core/factory/private_factory.h"
#include "sketch3d/core/sketches3d.h"

HRESULT CCalvoraPvtFactory::GetSketches3D(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(GetDocumentType() == KxDocumentType::kPart, E_UNEXPECTED);
  CComPtr<CKxSketches3D> sketches;
  KX_TRY(PerRepresentation(sketches));
  return KxHandOut(sketches, iid, result);
}
