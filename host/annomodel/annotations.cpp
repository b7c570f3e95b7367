#include "annomodel/annotations.h"

RSE_DEFINE_OBJECT(DUx3DAnnotation);
RSE_DEFINE_OBJECT(DUx3daLinDim);
RSE_DEFINE_OBJECT(DUx3daAngDim);
RSE_DEFINE_OBJECT(DUx3daRadDim);
RSE_DEFINE_OBJECT(DUx3daDiaDim);
RSE_DEFINE_OBJECT(DUx3daHoleNote);
RSE_DEFINE_OBJECT(DUx3daThreadNote);
RSE_DEFINE_OBJECT(DUx3daGeneralNoteConstraint);
RSE_DEFINE_OBJECT(DUx3daLeaderTextConstraint);
RSE_DEFINE_OBJECT(DUx3daDatumIdConstraint);
RSE_DEFINE_OBJECT(DUx3daDatumTargetConstraint);
RSE_DEFINE_OBJECT(DUx3daGDTConstraint);
RSE_DEFINE_OBJECT(DUx3daSurfTxtConstraint);
RSE_DEFINE_OBJECT(DUx3daWeldingSymConstraint);
RSE_DEFINE_OBJECT(DUx3DCompositeAnnotation);
