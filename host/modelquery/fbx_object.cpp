/*
 * Reaches the database through the entity's body, null without an entity.
 */
#include "modelquery/fbx_object.h"

#include "dsgmodel/body.h"

RSeDatabase* MIxFBxObject::Database() const {
  return entity_ ? RSe::DatabaseOf(entity_.Body()) : nullptr;
}
