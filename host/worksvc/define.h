#pragma once

#include "worksvc/placements.h"

// A new helper definition for a placement, with helpers for its inputs. For use within a
// transaction, which a placement of the wrong form ends with E_INVALIDARG.
RDxNode* KxDefine(RDxFragment& fragment, const KxPlaneBy::Any& placement);
RDxNode* KxDefine(RDxFragment& fragment, const KxAxisBy::Any& placement);
RDxNode* KxDefine(RDxFragment& fragment, const KxPointBy::Any& placement);
