#pragma once

#include <vector>

#include "core/item_lookup.h"
#include "dsgmodel/geometry3.h"
#include "platform/atl/com_ptr.h"

class CCalvoraPvtFactory;

// The document's work features of one kind: those in the browser, then the construction features.
HRESULT KxCollectWorkFeatures(CCalvoraPvtFactory& factory, const RSeMetaType& kind,
                              std::vector<RDxGeometry3*>& features);

// Its label in the browser, then its own name.
KxItemNames KxNamesOfWorkFeature(const RDxGeometry3& feature);

// That of the document which holds the node; E_FAIL once that is closed.
HRESULT KxGetFactoryOfNode(const RDxNode& node, CComPtr<CCalvoraPvtFactory>& factory);
