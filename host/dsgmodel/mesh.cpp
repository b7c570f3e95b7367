#include "dsgmodel/mesh.h"

RSE_DEFINE_OBJECT(RDxMeshBody);

RDxMeshFBxObject::RDxMeshFBxObject(RDxMeshBody* body, RDxMeshSelection selection, LONG type)
    : RDxFBxObject(body, type), selection_(std::move(selection)) {}
