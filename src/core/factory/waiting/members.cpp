/*
 * Answers the factory's three reserved members with the result of `KxNotImplemented` and touches
 * no state.
 */
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"
#include "core/stock_members.h"

HRESULT CCalvoraPvtFactory::Reserved1() {
  return KxNotImplemented();
}

HRESULT CCalvoraPvtFactory::Reserved2() {
  return KxNotImplemented();
}

HRESULT CCalvoraPvtFactory::Reserved3() {
  return KxNotImplemented();
}
