/*
 * Turns the document's failing results into exceptions, so seeding code can use the references it
 * gets without checking them.
 */
#include "app/model_builder.h"

#include <sstream>
#include <stdexcept>

KxModelBuilder::KxModelBuilder(HostDocument* document) : document_(CKxDocument::From(document)) {
  // Document() dereferences the pointer unchecked, so construction throws when the conversion
  // yields none.
  Check(document_ ? S_OK : E_INVALIDARG);
}

RSeDatabase& KxModelBuilder::Database() const {
  return Service(&CKxDocument::GetDatabase);
}

RDxComplexTemplate& KxModelBuilder::Root() const {
  return Service(&CKxDocument::GetRootComponent);
}

void KxModelBuilder::Check(HRESULT result) {
  if (SUCCEEDED(result))
    return;
  std::ostringstream message;
  message << "the model could not be built: 0x" << std::hex << static_cast<ULONG>(result);
  throw std::runtime_error(message.str());
}
