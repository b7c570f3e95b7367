/*
 * Makes a new mass properties object at each call; flatPattern counts only when no occurrence is
 * given.
 */
#include "core/factory/private_factory.h"
#include "mass/mass_props.h"

HRESULT CCalvoraPvtFactory::CreateMassProperties(const RDxPassiveOccPath* occurrence,
                                                 bool flatPattern, REFIID iid, void** result) {
  return occurrence ? KxCreateAs<CKxMassProps>(iid, result, *this, *occurrence)
                    : KxCreateAs<CKxMassProps>(iid, result, *this, flatPattern);
}
