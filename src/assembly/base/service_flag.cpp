/*
 * Reads a relation's service flag from the assembly service and hands it out as a VARIANT_BOOL,
 * cleared first in case the service fails.
 */
#include "assembly/base/service_flag.h"

#include "apikit/early_return.h"
#include "apikit/get_value.h"
#include "asmmodel/assembly_service.h"

HRESULT KxGetServiceFlag(IKxAssemblyService& service, const RDxAssyConstraint& relation,
                         VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  bool flag = false;
  KX_TRY(service.GetConstraintServiceFlag(relation, flag));
  return KxGetFlag(flag, value);
}
