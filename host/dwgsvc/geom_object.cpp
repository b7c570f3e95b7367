#include "dwgsvc/geom_object.h"

#include "compmodel/underlays.h"

RDxFBxDwgUnderlayGeomObject::RDxFBxDwgUnderlayGeomObject(RDxDwgUnderlayGenerator* generator,
                                                         KxDwgGeomPath path, LONG type,
                                                         LONG pieceIndex)
    : RDxFBxObject(generator, type), path_(std::move(path)), pieceIndex_(pieceIndex) {}
