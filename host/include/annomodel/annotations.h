#pragma once

#include "paramcore/constraint.h"

// A note, symbol or dimension in the space of a model.
class KX_HOST_API DUx3DAnnotation : public RDxConstraint {
  RSE_OBJECT(DUx3DAnnotation, RDxConstraint);
};

// A distance.
class KX_HOST_API DUx3daLinDim : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daLinDim, DUx3DAnnotation);
};

// An angle.
class KX_HOST_API DUx3daAngDim : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daAngDim, DUx3DAnnotation);
};

// A radius.
class KX_HOST_API DUx3daRadDim : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daRadDim, DUx3DAnnotation);
};

// A diameter.
class KX_HOST_API DUx3daDiaDim : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daDiaDim, DUx3DAnnotation);
};

// A note that describes a hole.
class KX_HOST_API DUx3daHoleNote : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daHoleNote, DUx3DAnnotation);
};

// A note that describes a thread.
class KX_HOST_API DUx3daThreadNote : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daThreadNote, DUx3DAnnotation);
};

// A note on the model as a whole.
class KX_HOST_API DUx3daGeneralNoteConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daGeneralNoteConstraint, DUx3DAnnotation);
};

// A note at the end of a leader.
class KX_HOST_API DUx3daLeaderTextConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daLeaderTextConstraint, DUx3DAnnotation);
};

// The letter of a datum.
class KX_HOST_API DUx3daDatumIdConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daDatumIdConstraint, DUx3DAnnotation);
};

// The place where a datum is taken.
class KX_HOST_API DUx3daDatumTargetConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daDatumTargetConstraint, DUx3DAnnotation);
};

// A frame of geometric tolerances.
class KX_HOST_API DUx3daGDTConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daGDTConstraint, DUx3DAnnotation);
};

// A surface-texture symbol.
class KX_HOST_API DUx3daSurfTxtConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daSurfTxtConstraint, DUx3DAnnotation);
};

// A welding symbol.
class KX_HOST_API DUx3daWeldingSymConstraint : public DUx3DAnnotation {
  RSE_OBJECT(DUx3daWeldingSymConstraint, DUx3DAnnotation);
};

// Several annotations that are shown as one.
class KX_HOST_API DUx3DCompositeAnnotation : public DUx3DAnnotation {
  RSE_OBJECT(DUx3DCompositeAnnotation, DUx3DAnnotation);
};
