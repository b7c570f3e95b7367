/*
 * Fills the content of a new document by running a fixed list of seeding functions over it, each
 * in a transaction of its own. The first makes the root node and the basic services; later ones
 * find the root in the shared content and add to it or to the database's interfaces. The first
 * failure ends the run, and the history is cleared only after all have succeeded.
 */
#include "app/document_content.h"

#include "annosvc/dimension_seed.h"
#include "annosvc/gdt_seed.h"
#include "annosvc/note_seed.h"
#include "annosvc/seed.h"
#include "apikit/early_return.h"
#include "apikit/topology/object_factory.h"
#include "app/companions.h"
#include "app/key_service.h"
#include "app/occurrences.h"
#include "asmmodel/mass_service.h"
#include "asmmodel/seed.h"
#include "cloudsvc/seed.h"
#include "compmodel/occurrence_pattern_service.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/part.h"
#include "dsgmodel/part_service.h"
#include "featsvc/seed.h"
#include "objstore/representation.h"
#include "paramcore/factory/seed.h"
#include "partmodel/export_service.h"
#include "sketch3dsvc/seed.h"
#include "sketchsvc/seed.h"
#include "tablesvc/seed.h"
#include "worksvc/seed.h"

namespace {

// Other kinds, a drawing among them, get a plain RDxComplexTemplate. The casts on the root later
// decide which services are made.
RDxComplexTemplate* CreateRoot(KxDocumentType type, RSeDatabase& database) {
  switch (type) {
    case KxDocumentType::kPart:
      return database.Create<RDxPart>();
    case KxDocumentType::kAssembly:
      return database.Create<RDxAssembly>();
    default:
      return database.Create<RDxComplexTemplate>();
  }
}

// The root is made and set first, because the casts below and the later seeders read it from the
// content.
HRESULT SeedKernel(KxDocumentType type, KxDocumentContent& content) {
  RSeDatabase& database = content.database;
  content.root = CreateRoot(type, database);
  database.Segment().SetRoot(content.root);
  database.Interfaces().Add<UFKxRep>(std::make_shared<UFKxRep>(type));
  if (auto* part = KxMetaCast<RDxPart>(content.root))
    database.Interfaces().Add<IFxPart>(std::make_shared<IFxPart>(*part));

  content.occurrenceFactory = KxMakeOccurrenceFactory(database);
  content.companionService = KxMakeCompanionService();
  content.keyService = KxMakeKeyService(database);
  if (KxMetaCast<RDxComponent>(content.root))
    content.occurrencePatternService = KxMakeOccurrencePatternService(database);
  return S_OK;
}

HRESULT SeedSolids(KxDocumentType, KxDocumentContent& content) {
  content.objectFactory = std::make_shared<KxObjectFactory>();
  if (auto* component = KxMetaCast<RDxComponent>(content.root)) {
    // One object serves both the database's interface and the content's field, which share its
    // ownership.
    const auto mass = std::make_shared<MassService>(*component);
    content.database.Interfaces().Add<IFxMassProp>(mass);
    content.massPropertyService = mass;
  }
  return S_OK;
}

// One function for each area, after those of the areas that it stands on.
constexpr HRESULT (*kSeeders[])(KxDocumentType, KxDocumentContent&) = {
    SeedKernel,       SeedSolids,     KxSeedParameters, KxSeedWorkFeatures, KxSeedAssembly,
    KxSeedExports,    KxSeedSketches, KxSeedSketches3d, KxSeedFeatures,     KxSeedAnnotations,
    KxSeedDimensions, KxSeedGdt,      KxSeedTables,     KxSeedPointClouds,  KxSeedHoleNotes,
};

}  // namespace

// Each seeder sees what the earlier ones committed, so the order of kSeeders is part of the
// result.
HRESULT KxSeedDocument(KxDocumentType type, KxDocumentContent& content) {
  for (const auto seed : kSeeders)
    KX_TRY(content.database.Transact(L"New Document", [&] { return seed(type, content); }));
  // Without this, undo could take back the root and the nodes that the services rely on.
  content.database.ClearHistory();
  return S_OK;
}
