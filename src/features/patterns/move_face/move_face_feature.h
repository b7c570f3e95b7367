#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/patterns/move_face.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/patterns/move_face/move_face_definition.h"

// What a face move of a part and one of an assembly read and edit alike; the member of each is a
// line over these.
struct KxMoveFaceReading {
  static HRESULT GetDefinition(CKxPartFeatureBase& move, KxChild<CKxMoveFaceDefinition>& kept,
                               MoveFaceDefinition** definition);
  static HRESULT PutDefinition(CKxPartFeatureBase& move, MoveFaceDefinition* definition);
};

// The class of a face move over `Base`, the base of a part's features or of an assembly's.
template <class Base>
class CKxMoveFaceOf : public CKxPartFeature<MoveFaceFeature, MoveFaceFeatureProxy, Base> {
 public:
  using CKxMoveFaceOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kMoveFaceFeatureProxyObject : kMoveFaceFeatureObject;
  }

  HRESULT get_Definition(MoveFaceDefinition** definition) override {
    return KxMoveFaceReading::GetDefinition(*this, definition_, definition);
  }
  HRESULT put_Definition(MoveFaceDefinition* definition) override {
    return KxMoveFaceReading::PutDefinition(*this, definition);
  }

 private:
  KxChild<CKxMoveFaceDefinition> definition_;
};

// A face move of a part, seen directly or through an occurrence.
class CKxMoveFaceFeature final : public CKxMoveFaceOf<CKxPartFeatureBase> {
 public:
  using CKxMoveFaceOf::CKxMoveFaceOf;
};

// Face moves as the features of a part and those of an assembly know them.
struct KxMoveFaceKind {
  static constexpr UTxGUID g_guid = RDxMoveFace::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kMoveFace;
};

// The face moves of a part or of an assembly, and the way to make one. An assembly's moves faces
// of the parts that its occurrences place.
class CKxMoveFaceFeatures final
    : public KxTwinFeatureCollection<MoveFaceFeatures, MoveFaceFeature, KxMoveFaceKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kMoveFaceFeaturesObject; }

  HRESULT Add(MoveFaceDefinition* definition, MoveFaceFeature** result) override;
  HRESULT CreateMoveFaceDefinition(IDispatch* faces, MoveFaceDefinition** result) override;
};
