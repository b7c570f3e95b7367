#pragma once

#include <utility>

#include "app/document.h"
#include "objstore/database.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

// Seeds a document with what no client can make. It holds the document, and throws when that is
// closed or refuses an edit. Each area's own seeding functions take one of these.
class KX_HOST_API KxModelBuilder {
 public:
  explicit KxModelBuilder(HostDocument* document);

  CKxDocument& Document() const { return *document_; }
  RSeDatabase& Database() const;
  RDxComplexTemplate& Root() const;
  RDxFragment& Fragment() const { return *Root().GetFragment(); }

  // One of the document's services: `Service(&_IKxTarvelonDocumentSupport::GetSketchService)`.
  template <class Interface, class Lent>
  Lent& Service(HRESULT (Interface::*getter)(Lent**)) const {
    Lent* service = nullptr;
    Check((Document().*getter)(&service));
    return *service;
  }

  // Runs `edit` as one step that can be undone.
  void Edit(RSeEdit edit) const { Check(Database().Transact(L"Edit", edit)); }

  // A new node, made in a step of its own.
  template <class Node, class... Arguments>
  Node* Create(Arguments&&... arguments) const {
    Node* node = nullptr;
    Edit([&] { node = Fragment().Create<Node>(std::forward<Arguments>(arguments)...); });
    return node;
  }

  static void Check(HRESULT result);

 private:
  CComPtr<CKxDocument> document_;
};
