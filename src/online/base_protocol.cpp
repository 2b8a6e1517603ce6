/*
 * Holds transactions in a map by id, beside a queue of ids in order of arrival. On each frame
 * update() may start two sweeps, each with its own timer: one marks overdue transactions and
 * passes them to the subclass through OnTimeOut, the other erases old ones that are no longer
 * valid.
 */
#include "online/base_protocol.h"

#include "engine/engine.h"
#include "online/common.h"

namespace crayons {
namespace {

int ageOf(const Transaction& transaction) { return Common::GetSeconds() - transaction.timeStart; }

bool isOverdue(const Transaction& transaction) {
    // Ages are whole seconds and the comparison is strict, so a time-out of 10 is overdue from an
    // age of 11.
    return transaction.status == transactionStatus::sending && transaction.timeOut != kNoTimeOut &&
           ageOf(transaction) > transaction.timeOut;
}

bool isGarbage(const Transaction& transaction) {
    // Age counts from the start of the transaction, not from the moment it ended.
    return !transaction.valid() && ageOf(transaction) >= VRELconfig::garbageCheckLimit;
}

}  // namespace

void BaseProtocol::InitBase(EventHandlerServiceError errorCallback) {
    onErrorCallback_ = std::move(errorCallback);
    transactions_.clear();
    transactionsQueue_ = {};
}

void BaseProtocol::AddTransaction(const std::string& id, std::string data, std::shared_ptr<VRELRequest> request,
                                  int timeOut) {
    if (transactions_.contains(id)) {
        throw std::runtime_error("Transaction [" + id + "] already exists in _transactions");
    }
    transactions_[id] = {.id = id,
                         .data = std::move(data),
                         .request = std::move(request),
                         .timeStart = Common::GetSeconds(),
                         .timeOut = timeOut};
    transactionsQueue_.push(id);
}

bool BaseProtocol::IsTransactionValid(const std::string& id) const {
    const auto found = transactions_.find(id);
    return found != transactions_.end() && found->second.valid();
}

Transaction BaseProtocol::GetNextTransaction() {
    if (transactionsQueue_.empty()) throw std::logic_error("there is no next transaction");
    // RemoveTransaction leaves the id in the queue, so the record may be gone by now.
    const auto found = transactions_.find(transactionsQueue_.front());
    transactionsQueue_.pop();
    return found == transactions_.end() ? Transaction{} : found->second;
}

Transaction& BaseProtocol::record(const std::string& id) {
    const auto found = transactions_.find(id);
    if (found == transactions_.end()) {
        throw std::runtime_error("Transaction [" + id + "] is not found in _transactions");
    }
    return found->second;
}

void BaseProtocol::update() {
    const double now = engine().time();
    if (TimeOutCheck > 0 && now - lastTimeOutCheck_ > TimeOutCheck) {
        lastTimeOutCheck_ = now;
        sweepTimeOuts();
    }
    // The same limit serves as the sweep's interval and as the least age, so a record slightly too
    // young for one sweep waits for a later one.
    if (!transactions_.empty() && now - lastGarbageCheck_ > VRELconfig::garbageCheckLimit) {
        collectGarbage();
        lastGarbageCheck_ = now;
    }
}

void BaseProtocol::sweepTimeOuts() {
    for (const std::string& id : idsWhere(isOverdue)) {
        // The new status keeps the next sweep from reporting this transaction again, unless the
        // handler restarts it.
        SetTransactionStatus(id, transactionStatus::timeOut);
        // GetTransaction returns a copy, so the handler may erase the record and still use its
        // argument.
        OnTimeOut(GetTransaction(id));
    }
}

void BaseProtocol::collectGarbage() {
    for (const std::string& id : idsWhere(isGarbage)) {
        RemoveTransaction(id);
        logWarning("[BaseProtocol] old transaction [" + id + "] is removed");
    }
}

std::vector<std::string> BaseProtocol::idsWhere(const std::function<bool(const Transaction&)>& matches) const {
    std::vector<std::string> ids;
    for (const auto& [id, transaction] : transactions_) {
        if (matches(transaction)) ids.push_back(id);
    }
    return ids;
}

}  // namespace crayons
