#pragma once

#include <vector>

#include "platform/com.h"

class CCalvoraPvtFactory;
class IKxFeatureService;
class IKxMeshOperations;
class RDxMeshFeature;
class RDxNode;
struct Box;

// The feature creator's mesh operations of the factory's document, lent for the present call.
HRESULT KxGetMeshOperations(CCalvoraPvtFactory* factory, IKxMeshOperations*& operations);

// The document's feature service, lent for the present call.
HRESULT KxGetFeatureService(CCalvoraPvtFactory* factory, IKxFeatureService*& service);

// The box that holds the features' vertices; both corners at the origin when it is empty.
HRESULT KxMakeMeshRangeBox(CCalvoraPvtFactory* factory,
                           const std::vector<RDxMeshFeature*>& features, Box** result);

// Deletes a mesh feature or a folder, asking the feature service first as for any feature.
HRESULT KxDeleteMesh(CCalvoraPvtFactory* factory, RDxNode& node, VARIANT_BOOL first,
                     VARIANT_BOOL second);
