#pragma once

#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace crayons {

/// The fields of a form to post, encoded as a browser would.
class WebForm {
public:
    static constexpr auto kContentType = "application/x-www-form-urlencoded";

    void addField(std::string_view name, std::string_view value);
    Bytes body() const { return {encoded_.begin(), encoded_.end()}; }

private:
    std::string encoded_;
};

}  // namespace crayons
