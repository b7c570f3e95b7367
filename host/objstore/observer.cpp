#include "objstore/observer.h"

#include <algorithm>
#include <functional>
#include <set>

#include "objstore/database.h"

namespace {

std::set<RSeTxnObserver*>& Observers() {
  static std::set<RSeTxnObserver*> observers;
  return observers;
}

}  // namespace

RSeTxnObserver::RSeTxnObserver() {
  Observers().insert(this);
}

RSeTxnObserver::~RSeTxnObserver() {
  Observers().erase(this);
}

void RSeTxnObserver::NotifyAll(RSeDatabase& database, RSeTxnEvent event) noexcept {
  // An observer may destroy itself or others, so the next one is looked up afresh.
  for (auto next = Observers().begin(); next != Observers().end();) {
    RSeTxnObserver* observer = *next;
    observer->OnTransaction(database, event);
    next = Observers().upper_bound(observer);
  }
}

RSeTxdSubjNonTxdObserver::RSeTxdSubjNonTxdObserver(const RSeIDed& subject)
    : subject_(subject.ObjID()) {}

void RSeTxdSubjNonTxdObserver::OnTransaction(RSeDatabase& database, RSeTxnEvent) noexcept {
  if (database.Issued(subject_)) {
    OnChanged();
  }
}
