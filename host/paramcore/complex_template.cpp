/*
 * Creates a fragment in the object's own database once the object exists.
 */
#include "paramcore/complex_template.h"

RSE_DEFINE_OBJECT(RDxComplexTemplate);

void RDxComplexTemplate::OnCreated() {
  fragment_ = Database()->Create<RDxFragment>(this);
}
