#pragma once

#include <string>

#include "platform/com.h"

class CCalvoraPvtFactory;
class IKxTableService;
class RDxDeselTable;

// The document's table service, lent for the present call; E_FAIL without one.
HRESULT KxGetTableService(const CCalvoraPvtFactory* factory, IKxTableService*& service);

// The document's active model-state table, which the service is told of; null without one.
RDxDeselTable* KxGetActiveTable(CCalvoraPvtFactory* factory);

// Whether the document is a family's factory or member, whose states are not listed.
bool KxIsFamilyDocument(const CCalvoraPvtFactory* factory);

// E_FAIL unless the document's states may be edited through their table.
HRESULT KxRequireEditableTable(IKxTableService& service);

// The component definition of the factory's document, which parents its tables' objects.
HRESULT KxGetDefinitionParent(CCalvoraPvtFactory* factory, IDispatch** result);

// Hands out a text; one that cannot be made is E_FAIL, and the call reports exhausted memory.
HRESULT KxTableTextOut(const std::wstring& text, BSTR* result);
