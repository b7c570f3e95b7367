#pragma once

class RSeIDed;
class RSeMetaType;

// A sketch, or a node that stands for faces, edges, loops or vertices.
bool KxIsTopologyOrSketch(const RSeMetaType& meta);

bool KxIsConeTorusOrVectorMeta(const RSeMetaType& meta);

// Geometry that serves the model and has no automation object of its own. False for null.
bool KxIsUnexposedGeometry(const RSeIDed* object);

bool KxIsRealOrBoolRef(const RSeIDed* object);
