/*
 * Joins encoded fields into one text: a=1 and then b=2 give "a=1&b=2".
 */
#include "online/web_form.h"

#include "engine/io/web_request.h"

namespace crayons {

void WebForm::addField(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += percentEncoded(name) + '=' + percentEncoded(value);
}

}  // namespace crayons
