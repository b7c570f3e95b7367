#pragma once

#include <memory>

#include "annosvc/qualifier_items.h"
#include "platform/com.h"

struct GeometryIntent;

// The items through which the host learns what a new annotation is attached to.
namespace Kx3daUtil {

// The item of an intent's geometry at its anchor point for an annotation of the kind.
HRESULT CreateQualifierItem(GeometryIntent* intent, std::shared_ptr<UCx3DADimQualifierItem>& item,
                            LONG kind);

// How the geometry of an intent, or an object itself, takes part in an annotation of the kind;
// E_FAIL for geometry that takes no part.
HRESULT GetIntentItemRecipe(GeometryIntent* intent, LONG kind, DUx3daItemRecipe& recipe);
HRESULT GetObjectItemRecipe(IDispatch* object, LONG kind, DUx3daItemRecipe& recipe);

// The item of a symbol inside a general note, with its part in the note already set.
HRESULT CreateAnnotationQualifierItem(GeometryIntent* intent,
                                      std::shared_ptr<UCx3DADimQualifierItem>& item);

}  // namespace Kx3daUtil
