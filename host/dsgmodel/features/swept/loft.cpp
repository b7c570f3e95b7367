#include "dsgmodel/features/swept/loft.h"

RSE_DEFINE_OBJECT(RDxLoftWire);
RSE_DEFINE_OBJECT(RDxLoftWireSet);
RSE_DEFINE_OBJECT(RDxCurvePointSet);
RSE_DEFINE_OBJECT(RDxAreaLoftPoint);
RSE_DEFINE_OBJECT(RDxAreaLoftPointSet);

RDxLoftWire::RDxLoftWire(RDxNode* input, int tangentType, RDxReal* weight, RDxReal* angle,
                         bool flip, RDxNode* tangentPlane)
    : input_(this, input), weight_(this, weight), angle_(this, angle), plane_(this, tangentPlane) {
  tangentType_.Set(tangentType);
  flip_.Set(flip);
}
