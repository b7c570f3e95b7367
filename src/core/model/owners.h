#pragma once

#include "dsgmodel/features/direct_feature.h"

class CCalvoraPvtFactory;
struct IKxComponentOccurrence;
struct PartFeature;

// The features that have collected a model object. A null object belongs to none.

RDxBrowserCollector* KxGetBrowserParent(const RDxObject* object);

bool KxHasBrowserClientFeatureAttr(const RDxObject* object);
bool KxHasDirectFeatureChildAttr(const RDxObject* object);

// Where an object stands in the browser, read in one walk of its attributes: what
// `KxGetBrowserParent` and `KxHasDirectFeatureChildAttr` answer.
struct KxBrowserStanding {
  RDxBrowserCollector* parent = nullptr;
  bool directFeatureChild = false;
};
KxBrowserStanding KxReadBrowserStanding(const RDxObject* object);

// E_FAIL for an object that is no operation of a direct edit. The owner may be gone, and so null.
HRESULT KxGetDirectFeatureType(const RDxObject* object, RDxDirectType& type);
HRESULT KxGetOwningDirectFeature(const RDxObject* object, RDxDirectFeature*& owner);

// S_OK and null for an object that no client feature owns.
HRESULT KxGetOwningClientFeatureObject(const RDxObject* object, CCalvoraPvtFactory& factory,
                                       IKxComponentOccurrence* context, PartFeature** result);

// What clients see in a feature's place: its sheet-metal parent, its direct edit, or itself.
HRESULT KxGetPresentedFeature(RDxNode* feature, RDxNode*& presented);
