#pragma once

#include <vector>

#include "support/test_document.h"

// Documents that hold one of everything that an area offers. The area's main-path test checks
// them, and the sweep abuses every object that it can reach from them. A scene is built several
// times over; an area may derive from this to hand its test more.
struct Scene {
  std::vector<TestDocument> documents;
  // Objects to which no chain of properties leads from a document, such as transient definitions.
  std::vector<CComPtr<IUnknown>> objects = {};
  // Objects whose model objects the scene deleted while it held them.
  std::vector<CComPtr<IUnknown>> deleted = {};
};
