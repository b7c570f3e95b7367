#pragma once

#include <string_view>
#include <vector>

#include "platform/atl/com_ptr.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class DUxLeaderNode;
class DUxLeaderNodeTree;
class FWxStyle;
class RDxNode;
struct AnnotationPlaneDefinition;
struct ComponentDefinition;
struct ModelAnnotation;
struct IKxComponentOccurrence;

// What the annotations' classes find and ask of the document, whatever their kind.
namespace Kx3daUtil {

// The component definition whose annotations these are, in the factory's representation.
HRESULT GetAnnotationParent(CCalvoraPvtFactory& factory, IDispatch** parent);

// The type code of the document's active drafting standard, 1 to 13; 0 without factory,
// annotation service or standard.
int GetActiveStandardType(CCalvoraPvtFactory* factory);

// The style that the active drafting standard gives the kind of annotation named, such as
// "TextGeneralNote"; null where any of these is missing.
FWxStyle* GetObjectDefaultStyle(CCalvoraPvtFactory* factory, std::string_view kind);

// Deletes the nodes through the document's occurrence-pattern service, as one transaction;
// E_FAIL for a document that has none.
HRESULT DeleteObjects(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& nodes);

// The definition of the plane that a made annotation lies on, by its own definition: a leader
// note's or a surface-texture symbol's. S_OK with `plane` as it was for a kind that lies on no
// plane of its own, or while the annotation lies on none. E_FAIL for an object that is no
// annotation.
HRESULT GetAnnotationPlaneDefinitionOf(ModelAnnotation* annotation,
                                       CComPtr<AnnotationPlaneDefinition>& plane);

// The leader, or the node of a leader, of the annotation that owns it.
HRESULT GetLeaderObject(CCalvoraPvtFactory& factory, DUxLeaderNodeTree* tree,
                        IKxComponentOccurrence* occurrence, IDispatch** result);
HRESULT GetLeaderNodeObject(CCalvoraPvtFactory& factory, DUxLeaderNode* node,
                            IKxComponentOccurrence* occurrence, IDispatch** result);

}  // namespace Kx3daUtil

// The health of an annotation's or a GD&T object's node: up to date, or else edited or behind;
// sick; comatose; else unknown. A node that is suppressed is told by what else it is, since the
// annotations' codes have none for that. E_INVALIDARG for a null out pointer.
HRESULT KxGetNodeHealthStatus(const RDxNode& node, LONG* status);
