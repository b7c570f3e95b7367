#pragma once

#include <cstdint>
#include <string>

#include "objstore/ref.h"
#include "platform/com.h"
#include "platform/export.h"

class FBxIDedObject;
class FBxIntIDObject;
class FBxStrIDObject;
class MIxFBxObject;
class RDxFBxObject;
class RDxObject;
class RSeDatabase;

// How an FBxObject names its object.
enum class FBxMajorType {
  kDesignModel = 2,
  kModeler = 3,
  kIntegerId = 5,
  kTextId = 6,
  kIdentified = 8,
};

// Something that can be picked or named: an object of the model, or an aspect of one. It never
// changes, and is safe to keep after its object is gone.
class KX_HOST_API FBxObject {
 public:
  virtual ~FBxObject();

  virtual FBxMajorType MajorType() const = 0;
  // Null when the object is gone.
  virtual RSeDatabase* Database() const;
  // The stored object behind it, if there is one and it is still there.
  virtual RSeIDed* StoredObject() const { return nullptr; }

  // The type code of the object, or that of the aspect meant.
  LONG Type() const { return type_; }

  // Each is null unless the major type is its own.
  virtual const RDxFBxObject* RDxObj() const { return nullptr; }
  virtual const MIxFBxObject* MIxObj() const { return nullptr; }
  virtual const FBxIntIDObject* FBxIntIDObj() const { return nullptr; }
  virtual const FBxStrIDObject* FBxStrIDObj() const { return nullptr; }
  virtual const FBxIDedObject* FBxIDedObj() const { return nullptr; }

 protected:
  explicit FBxObject(LONG type) : type_(type) {}
  FBxObject(const FBxObject&) = default;

 private:
  LONG type_;
};

// An object of the design model. A client id other than 0 picks one of its elements.
class KX_HOST_API RDxFBxObject : public FBxObject {
 public:
  explicit RDxFBxObject(RDxObject* object);
  RDxFBxObject(RDxObject* object, LONG type, LONG clientId = 0);

  FBxMajorType MajorType() const final { return FBxMajorType::kDesignModel; }
  RSeIDed* StoredObject() const final { return object_.GetTarget(); }
  const RDxFBxObject* RDxObj() const final { return this; }

  RDxObject* Object() const;
  const RSeFatTransactedRef& ObjectRef() const { return object_; }
  LONG GetClientID() const { return clientId_; }

 private:
  RSeFatTransactedRef object_;
  LONG clientId_;
};

// A stored object that is named as such: an occurrence, a browser entry, a definition.
class KX_HOST_API FBxIDedObject : public FBxObject {
 public:
  explicit FBxIDedObject(RSeIDed* object);
  FBxIDedObject(RSeIDed* object, LONG type) : FBxObject(type), object_(object) {}

  FBxMajorType MajorType() const final { return FBxMajorType::kIdentified; }
  RSeIDed* StoredObject() const final { return IDedObject(); }
  const FBxIDedObject* FBxIDedObj() const final { return this; }

  RSeIDed* IDedObject() const { return object_.GetTarget(); }
  const RSeFatTransactedRef& IDedObjectRef() const { return object_; }

 private:
  RSeFatTransactedRef object_;
};

// A node that is named by its id alone.
class KX_HOST_API FBxIntIDObject final : public FBxObject {
 public:
  FBxIntIDObject(RSeDatabase& database, std::uint32_t id, LONG type);

  FBxMajorType MajorType() const override { return FBxMajorType::kIntegerId; }
  RSeDatabase* Database() const override;
  const FBxIntIDObject* FBxIntIDObj() const override { return this; }

  std::uint32_t ID() const { return id_; }

 private:
  RSeFatTransactedRef root_;
  std::uint32_t id_;
};

// What a document names by a text alone, as a table names a row by its key; the text is kept as
// given.
class KX_HOST_API FBxStrIDObject final : public FBxObject {
 public:
  FBxStrIDObject(RSeDatabase& database, std::wstring id, LONG type);

  FBxMajorType MajorType() const override { return FBxMajorType::kTextId; }
  RSeDatabase* Database() const override;
  const FBxStrIDObject* FBxStrIDObj() const override { return this; }

  const std::wstring& ID() const { return id_; }

 private:
  RSeFatTransactedRef root_;
  std::wstring id_;
};
