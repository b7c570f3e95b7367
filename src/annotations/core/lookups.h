#pragma once

#include <vector>

#include "platform/com.h"

class CCalvoraPvtFactory;
class DUxLeaderNode;
class DUxLeaderNodeTree;
class RDxNode;
struct ComponentDefinition;
struct IKxComponentOccurrence;

// What the annotations' classes find and ask of the document, whatever their kind.
namespace Kx3daUtil {

// The component definition whose annotations these are, in the factory's representation.
HRESULT GetAnnotationParent(CCalvoraPvtFactory& factory, IDispatch** parent);

// Deletes the nodes through the document's occurrence-pattern service, as one transaction;
// E_FAIL for a document that has none.
HRESULT DeleteObjects(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& nodes);

// The leader, or the node of a leader, of the annotation that owns it.
HRESULT GetLeaderObject(CCalvoraPvtFactory& factory, DUxLeaderNodeTree* tree,
                        IKxComponentOccurrence* occurrence, IDispatch** result);
HRESULT GetLeaderNodeObject(CCalvoraPvtFactory& factory, DUxLeaderNode* node,
                            IKxComponentOccurrence* occurrence, IDispatch** result);

}  // namespace Kx3daUtil
