#pragma once

#include <vector>

#include "core/item_lookup.h"
#include "dsgmodel/geometry3.h"

class CCalvoraPvtFactory;
struct ComponentDefinition;

// The document's work features of one kind: those in the browser, then the construction features.
HRESULT KxCollectWorkFeatures(CCalvoraPvtFactory& factory, const RSeMetaType& kind,
                              std::vector<RDxGeometry3*>& features);

// Its label in the browser, then its own name.
KxItemNames KxNamesOfWorkFeature(const RDxGeometry3& feature);

// The definition of the document, or of the part representation in which the API is used.
HRESULT KxGetWorkFeatureParent(CCalvoraPvtFactory& factory, ComponentDefinition** parent);
