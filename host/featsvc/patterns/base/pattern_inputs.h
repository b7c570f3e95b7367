#pragma once

#include <string_view>
#include <vector>

#include "featsvc/patterns/pattern_operations.h"
#include "modelquery/entity.h"
#include "paramcore/parameters/param_util.h"

// A client's object as a pattern keeps it: a node of the model, or an entity of a body, for
// which the pattern makes a set of its own. Read before the transaction, since a client's object
// may call back into the host.
struct KxPatternEntity {
  RDxNode* node = nullptr;
  MIxENTITY entity;

  explicit operator bool() const { return node || entity; }
  // The node to keep; within a transaction.
  RDxNode* Keep(RDxFragment& fragment) const;
};

// S_OK for a node of the fragment that is there; else E_INVALIDARG, which says why not of
// `argument`.
HRESULT KxRequireNodeOfFragment(const RDxNode* node, const RDxFragment& fragment,
                                std::wstring_view argument);

// Features of the fragment (for an assembly, those that it makes across its occurrences), or
// else its bodies, each once and in order; E_INVALIDARG for an item of another kind or document,
// for a mix of the two, or for none.
HRESULT KxReadPatternFeatures(ObjectCollection* features, const RDxFragment& fragment,
                              RDxNodes& nodes, bool& ofBodies, std::wstring_view argument);
// Solids of the fragment; none for a null collection.
HRESULT KxReadPatternSolids(ObjectCollection* solids, const RDxFragment& fragment,
                            RDxBodies& bodies, std::wstring_view argument);
// An object of the fragment: a node, or an edge, face or vertex of one of its bodies, one of
// those that `accepts` takes; E_INVALIDARG otherwise, which says why of `argument`. Null reads as
// none.
HRESULT KxReadPatternEntity(IDispatch* object, const RDxFragment& fragment,
                            bool (*accepts)(const RDxNode*, const MIxENTITY&),
                            KxPatternEntity& entity, std::wstring_view argument);
bool KxIsPatternAxis(const RDxNode* node, const MIxENTITY& entity);
bool KxIsPatternPlane(const RDxNode* node, const MIxENTITY& entity);
bool KxIsPatternPoint(const RDxNode* node, const MIxENTITY& entity);
bool KxIsPatternDirection(const RDxNode* node, const MIxENTITY& entity);

// A number in database units, a text, or a Parameter, which stands by its name; a refusal says
// why of `argument`.
HRESULT KxReadPatternMeasure(const VARIANT& value, RDxParameterInput& input,
                             std::wstring_view argument);

// The internal creation method of PatternCreationMethodEnum; E_INVALIDARG for another code.
HRESULT KxReadCreationMethod(LONG code, int& method, std::wstring_view argument);

// Whether the pattern is of the kind that `Kind` is, and not deleted.
template <class Kind>
Kind* KxPatternOfKind(RDxPattern& pattern) {
  return pattern.IsDeleted() ? nullptr : KxMetaCast<Kind>(&pattern);
}
