#include "core/enumerators/wires.h"

#include <utility>

#include "core/enumerators/enumerator.h"

HRESULT KxCreateWiresEnum(KxObjectList wires, Wires** result) {
  return KxCreate<CKxNewEnumT<Wires, Wire, kWiresObject>>(result, std::move(wires));
}
