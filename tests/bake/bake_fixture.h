#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/baked.h"
#include "bake/workshop.h"
#include "engine/image/codec.h"

namespace crayons {

/// A test with a content folder of its own.
class BakeTest : public testing::Test {
protected:
    Path source(const std::string& name, const std::string& text) const {
        const Path path = folder_ / "content" / name;
        store(path, asBytes(text));
        return path;
    }

    static Image imageOf(const Baked& baked, const Json& sprite) {
        return decodeImage(baked.files.at("images/" + sprite.at("image").get<std::string>() + ".png"));
    }

    /// Matches a function that refuses its content with a message that holds both texts.
    static auto refuses(const std::string& place, const std::string& problem) {
        return testing::ThrowsMessage<ContentError>(
            testing::AllOf(testing::HasSubstr(place), testing::HasSubstr(problem)));
    }

    Workshop folder_;
};

}  // namespace crayons
