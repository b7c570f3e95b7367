#include "compmodel/underlays.h"

RSE_DEFINE_OBJECT(RDxDwgUnderlayGenerator);
RSE_DEFINE_OBJECT(RDxPointCloudHolder);
RSE_DEFINE_OBJECT(RDxMeshFeature);
RSE_DEFINE_OBJECT(RDxMeshFolder);
