/*
 * Climbs from the fragment of an object to the outermost one and returns its container if that is
 * an RDxComponent, or else null, as for a null object.
 */
#include "dsgmodel/component.h"

RSE_DEFINE_OBJECT(RDxComponent);

RDxComponent* RDxComponentOf(const RDxObject* object) {
  const RDxFragment* fragment = object ? object->GetFragment() : nullptr;
  while (fragment && fragment->GetParentFragment()) {
    fragment = fragment->GetParentFragment();
  }
  return fragment ? KxMetaCast<RDxComponent>(fragment->GetContainer()) : nullptr;
}
