#pragma once

#include <map>
#include <queue>
#include <vector>

#include "engine/scene/component.h"
#include "online/transaction.h"

namespace crayons {

/// A table of transactions that watches their time-outs and clears out the finished ones.
class BaseProtocol : public Component {
public:
    /// Seconds, for a request that gives none.
    int TimeOut = 0;
    /// Seconds between two time-out sweeps; 0 switches them off.
    float TimeOutCheck = 0;

    /// Empties the table. The callback hears the time-outs that their own request has no callback for.
    void InitBase(EventHandlerServiceError errorCallback);

    /// Throws if the id is taken.
    void AddTransaction(const std::string& id, std::string data, std::shared_ptr<VRELRequest> request, int timeOut);
    void RemoveTransaction(const std::string& id) { transactions_.erase(id); }
    bool IsTransactionValid(const std::string& id) const;

    // These throw if the table does not hold the id.
    Transaction GetTransaction(const std::string& id) { return record(id); }
    void SetTransactionStatus(const std::string& id, transactionStatus status) { record(id).status = status; }
    void SetTransactionStartTime(const std::string& id, int time) { record(id).timeStart = time; }
    void UpdateTransactionTry(const std::string& id) { ++record(id).tries; }

    /// Hands out the transactions in the order they were added; an empty record for one that has left the table.
    Transaction GetNextTransaction();
    bool IsNextTransactionExists() const { return !transactionsQueue_.empty(); }

protected:
    /// The transaction's status is `timeOut` already.
    virtual void OnTimeOut(const Transaction& transaction) = 0;

    void update() override;
    Transaction& record(const std::string& id);

    EventHandlerServiceError onErrorCallback_;

private:
    void sweepTimeOuts();
    void collectGarbage();
    /// Callbacks may change the table, so the checks first note what they will work on.
    std::vector<std::string> idsWhere(const std::function<bool(const Transaction&)>& matches) const;

    std::map<std::string, Transaction> transactions_;
    std::queue<std::string> transactionsQueue_;
    double lastTimeOutCheck_ = 0;
    double lastGarbageCheck_ = 0;
};

}  // namespace crayons
