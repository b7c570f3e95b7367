#pragma once

#include <vector>

#include "dsgmodel/features/patterns/base/base_feature.h"
#include "geomlib/matrix.h"
#include "modelquery/entity.h"

class RDxPart;

// Makes and edits base features. A body of another part, a placement that is no rigid motion, an
// unknown output type and an entity that is neither a face nor a body give E_INVALIDARG.
class IKxBaseFeatureOperations {
 public:
  virtual ~IKxBaseFeatureOperations() = default;

  // A copy of the body on which the entity lies, placed; `solid`, when given, is the body of the
  // entity's own part, whose shape is copied.
  virtual HRESULT CreateBaseFeatureFromBody(RDxPart& part, const MIxENTITY& entity,
                                            const RDxBody* solid, const ZmGeMatrix3d& placement,
                                            RDxFeature*& base) = 0;
  // Of the faces or bodies of a client's collection, which it reads through its interfaces.
  // Whole bodies are copied as they are; faces leave the shape unknown.
  virtual HRESULT CreateBaseFeatureFromEntities(RDxPart& part, IUnknown* entities, LONG outputType,
                                                bool associative, bool option, IUnknown* context,
                                                RDxFeature*& base) = 0;
  virtual HRESULT EditBaseFeatureFaces(RDxFeature& base, const std::vector<MIxFACE>& faces) = 0;
  virtual HRESULT BeginBaseFeatureEdit(RDxFeature& base) = 0;
  // Ends the edit that was begun last, whichever base feature it is of; E_FAIL when none is.
  virtual HRESULT EndBaseFeatureEdit() = 0;
  virtual HRESULT ReplaceBaseFeatureBody(RDxFeature& base,
                                         const std::vector<MIxENTITY>& bodies) = 0;
  virtual HRESULT GetBaseFeatureEditBody(const RDxFeature& base, MIxBODY& body) = 0;
};
