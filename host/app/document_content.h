#pragma once

#include <memory>

#include "apikit/database.h"
#include "apikit/document_support.h"
#include "objstore/database.h"

// All that an open document has and a closed one has not: its model and the services over it.
// A service that a kind of document does not offer stays null.
struct KxDocumentContent {
  RSeDatabase database;
  RDxComplexTemplate* root = nullptr;

  std::shared_ptr<IKxOccurrenceFactory> occurrenceFactory;
  std::shared_ptr<IKxCompanionService> companionService;
  std::shared_ptr<IKxKeyService> keyService;

  std::shared_ptr<IKxObjectFactory> objectFactory;
  std::shared_ptr<IKxMassPropertyService> massPropertyService;

  RDxUnitManager* unitManager = nullptr;
  std::shared_ptr<IKxParameterFactory> parameterFactory;

  std::shared_ptr<IKxWorkFeatureService> workFeatureService;
  std::shared_ptr<IKxAssemblyService> assemblyService;
  std::shared_ptr<IKxConstraintEditService> constraintEditService;
  std::shared_ptr<IKxOccurrencePatternService> occurrencePatternService;
  std::shared_ptr<IKxAnnotationService> annotationService;
  std::shared_ptr<IKxTableService> tableService;
  std::shared_ptr<IKxExportService> exportService;
  std::shared_ptr<IKxPointCloudService> pointCloudService;

  std::shared_ptr<IKxSketchService> sketchService;
  std::shared_ptr<IKxDrawingSketchService> drawingSketchService;
  std::shared_ptr<IKxSketchRegionService> sketchRegionService;
  std::shared_ptr<IKxSketch3dService> sketch3dService;

  std::shared_ptr<IKxFeatureService> featureService;
  std::shared_ptr<IKxFeatureCreator> featureCreator;
  std::shared_ptr<IKxSheetMetalFeatureService> sheetMetalService;  // Only in a sheet-metal part.
  std::shared_ptr<IKxPunchToolService> punchToolService;           // Only in a sheet-metal part.
};

// Gives a new document its services and the nodes that it starts with. None of it can be undone.
HRESULT KxSeedDocument(KxDocumentType type, KxDocumentContent& content);
