#include "objpaths/object.h"

#include <utility>

#include "objstore/database.h"
#include "paramcore/object.h"

namespace {

LONG TypeCodeOf(const RSeIDed* object) {
  return object ? object->GetTypeCode() : RSeIDed::kGenericTypeCode;
}

}  // namespace

FBxObject::~FBxObject() = default;

RSeDatabase* FBxObject::Database() const {
  return RSe::DatabaseOf(StoredObject());
}

RDxFBxObject::RDxFBxObject(RDxObject* object) : RDxFBxObject(object, TypeCodeOf(object)) {}

RDxFBxObject::RDxFBxObject(RDxObject* object, LONG type, LONG clientId)
    : FBxObject(type), object_(object), clientId_(clientId) {}

RDxObject* RDxFBxObject::Object() const {
  return object_.As<RDxObject>();
}

FBxIDedObject::FBxIDedObject(RSeIDed* object) : FBxIDedObject(object, TypeCodeOf(object)) {}

FBxIntIDObject::FBxIntIDObject(RSeDatabase& database, std::uint32_t id, LONG type)
    : FBxObject(type), root_(database.Segment().GetRoot()), id_(id) {}

RSeDatabase* FBxIntIDObject::Database() const {
  return RSe::DatabaseOf(root_.GetTarget());
}

FBxStrIDObject::FBxStrIDObject(RSeDatabase& database, std::wstring id, LONG type)
    : FBxObject(type), root_(database.Segment().GetRoot()), id_(std::move(id)) {}

RSeDatabase* FBxStrIDObject::Database() const {
  return RSe::DatabaseOf(root_.GetTarget());
}
