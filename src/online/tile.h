#pragma once

#include "engine/scene/fields.h"

namespace crayons {

enum class TileState { LOADING, NONE, FAIL, SUCCESS };

/// The promo tile: shows the picture of one entry of the online list, and then sends "onTileDone" to its father.
/// Pictures are kept for good in the folder "wx" under MainJson::FilesDir(), by the last segment of their address.
///
/// Scene data: `father`, `pic` (an object with a RawImage), and optionally `id`, `path` and `listID`.
class Tile final : public Component {
public:
    /// The mini-program, the page to open in it, and the entry's key in the facade's table.
    std::string id;
    std::string path;
    int listID = 0;

    const std::string& getID() const { return id; }
    TileState state() const { return ts_; }

    /// `url` comes from the network, so it is followed over http and https only.
    void set(std::string promoId, const std::string& url, std::string pagePath, int key);
    /// The same for an entry of the facade's table. `listID` stays as it is.
    void set(const auto& entry, const std::string& url) { set(entry.id, url, entry.path, listID); }

    void load(const Fields& fields) override;

private:
    void onDestroy() override;
    void loadPicture(const std::string& url);
    void show(const TexturePtr& picture);

    Ref<Node> father_;
    Ref<Node> pic_;
    TileState ts_ = TileState::NONE;
    /// Counts the loads, so that a slow picture does not replace one that was asked for after it.
    int loads_ = 0;
};

}  // namespace crayons
