#pragma once

namespace crayons {

/// The outcome of a request to the host.
enum class ADSTATE { NONE, SHOW, FAILED, LOADING, CLOSE, ABANDON };

}  // namespace crayons
