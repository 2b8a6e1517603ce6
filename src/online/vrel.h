#pragma once

#include "online/http_protocol.h"

namespace crayons {

/// The transaction library. It lives on an object of its own, made on first use and kept across scenes.
class VREL final : public Component {
public:
    static VREL& Instance();
    static HTTPProtocol& HTTP();

    /// A text that begins with `name` and that no other transaction has.
    static std::string GenerateTransactionId(const std::string& name);

private:
    void awake() override;
};

}  // namespace crayons
