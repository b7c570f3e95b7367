/*
 * Equips a document's content by the kind of its root: components get the feature services, and
 * parts a feature creator. A root of neither kind gets nothing and still succeeds.
 */
#include "seed.h"

#include "appearances.h"
#include "compmodel/client_feature_service.h"
#include "creator.h"
#include "dsgmodel/part.h"
#include "featsvc/client/client_graphics_factory.h"
#include "service.h"

HRESULT KxSeedFeatures(KxDocumentType, KxDocumentContent& content) {
  if (KxIsA<RDxComponent>(content.root)) {
    // Made first, since the graphics factory below is handed this service by reference.
    content.featureService = std::make_shared<KxFeatureService>();
    KxAddClientFeatureService(content.database);
    KxAddClientGraphicsFactory(content.database, *content.featureService);
    // Parts and assemblies alike name the appearances that their finishes give.
    content.database.Interfaces().Add<IKxAppearanceService>(
        std::make_shared<KxAppearanceService>(content.database));
  }
  if (KxIsA<RDxPart>(content.root)) {
    content.featureCreator = std::make_shared<KxFeatureCreator>();
  }
  return S_OK;
}
