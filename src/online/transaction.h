#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/io/web_request.h"

namespace crayons {

/// The transaction library's defaults, in seconds.
struct VRELconfig {
    /// The time-out of a request that gives none.
    static constexpr int requestDefaultTimeOut = 10;
    /// Between two time-out sweeps.
    static constexpr float requestDefaultTimeOutCheck = 0.5f;
    /// Between two clean-ups, and the age from which a finished transaction is cleared.
    static constexpr int garbageCheckLimit = 300;
};

using EventHandlerServiceError = std::function<void(const std::string& error, const std::string& transactionId)>;
using EventHandlerServiceTimeOut = std::function<void(const std::string& transactionId)>;

/// The time-out of a transaction that may take as long as it likes.
inline constexpr int kNoTimeOut = -1;

/// What the requests of every protocol have in common.
struct VRELRequest {
    std::string url;
    /// Generated if it is left empty.
    std::string transactionId;
    /// Hears a failure, and "timeout" as well if there is no `onTimeOut`.
    EventHandlerServiceError onError;
    EventHandlerServiceTimeOut onTimeOut;
    /// Seconds an attempt; 0 for the protocol's default.
    int timeOut = 0;
    /// The attempts made before a time-out is reported. There is always one.
    int tries = 0;
};

enum class transactionStatus { added, sending, timeOut, needResend, completed, error };

/// One download or upload in a protocol's table.
struct Transaction {
    std::string id;
    /// What it is about: for HTTP, the address.
    std::string data;
    std::shared_ptr<VRELRequest> request;
    /// The transfer in flight, once there is one.
    std::shared_ptr<WebRequest> www;
    transactionStatus status = transactionStatus::added;
    /// Common::GetSeconds() when it was added or last restarted.
    int timeStart = 0;
    /// Seconds, or kNoTimeOut.
    int timeOut = 0;
    /// Restarts so far.
    int tries = 0;

    /// Whether its result is still wanted.
    bool valid() const {
        using enum transactionStatus;
        return status == added || status == sending || status == needResend;
    }
};

}  // namespace crayons
