#pragma once

class RSeIDed;
class RSeMetaType;

// Which model objects the API hands out by themselves.

// True also for a null or a deleted object.
bool KxIsHiddenFromApi(const RSeIDed* object);

// Geometry that only serves other objects.
bool KxIsUnexposedGeometry(const RSeIDed* object);

bool KxIsTopologyOrSketch(const RSeMetaType& meta);

// The constraints, features aside, that have automation objects.
bool KxIsWrappableObject(const RSeMetaType& meta);
