/*
 * Turns the screens' requests into host calls and passes the outcomes to handler lists. A request
 * that takes a handler registers it before calling the host, so an answer that comes during the
 * call still reaches it. Host messages arrive through ADControlInterface on the node that init()
 * binds, so init() has to run before setGameReady() or startFullVideoAD(). Flags keep the video
 * set-up and the full-screen timer to one start a run, and some calls go out in the ad build only.
 */
#include "bridge/ad_control.h"

#include "bridge/ad_control_interface.h"
#include "engine/engine.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "online/main_json.h"

namespace crayons {
namespace {

constexpr int kMostLikesShown = 99;

bool isAdBuild() { return Exchange::Version == VERSION::V550_AD; }

}  // namespace

ADControl& ADControl::getInstance() { return engine().service<ADControl>(); }

ADControl::ADControl() {
    // Any popup is gone with the old scene.
    engine().sceneChanging.add(*this, [this] { IsShow = false; });
}

void ADControl::init(Node& callbackObject) {
    adControl_ = callbackObject;
    MainJson& onlineList = MainJson::getInstance();
    onlineList.setFilesDir(AndroidControl::SafeCall_Return("getFilesDir"));
    // Stored now so that the entries have a receiver when onChangeWX() starts the list.
    onlineList.setWX = [this](const nlohmann::json& entries) { setWX(entries); };
}

void ADControl::setGameReady(const Object& owner, splashDelegate handler) {
    splashCallBack_.add(owner, std::move(handler));
    if (attachedHost()) {
        AndroidControl::InitAD(adControl_->name, true);
    } else {
        // With no host to answer, the failure takes the path of a host message and reaches the
        // handler just added.
        adControl_->get<ADControlInterface>().onChangeSplashState("fail");
    }
}

void ADControl::showBannerDelegate(ADALIGN position, std::optional<int> top, const Object& owner,
                                   bannerDelegate handler, bool cover) {
    // Raised before the new handler joins the list, so that the new one does not hear itself
    // abandoned.
    if (cover) setBannerState(ADSTATE::ABANDON, 0);
    bannerCallBack_.add(owner, std::move(handler));
    // onChangeBannerState() drops a repeated height, so without this a new handler might hear
    // nothing of a banner that is already up. The earlier handlers hear the report again too.
    reportBanner();
    top ? AndroidControl::ShowBannerDelegate(position, *top) : AndroidControl::ShowBannerDelegate(position);
}

// A height of 120 gives SHOW with its world height, 0 gives CLOSE, -1 and -2 give FAILED, and
// lower values raise nothing.
void ADControl::reportBanner() const {
    if (hasBanner()) {
        setBannerState(ADSTATE::SHOW, bannerRealHeight());
    } else if (BannerHeight == 0) {
        setBannerState(ADSTATE::CLOSE, 0);
    } else if (BannerHeight >= -2) {
        setBannerState(ADSTATE::FAILED, 0);
    }
}

// Takes the screen point of the world origin, moves it by the banner's pixels and maps it back, so
// the y that results is the height in world units. If one unit spans 100 pixels and both y axes
// point the same way, 150 pixels give 1.5. The result depends on the camera at the time of the
// call.
float ADControl::bannerRealHeight() const {
    const Camera& camera = engine().camera;
    return camera.toWorld(camera.toScreen({0, 0}) + Vec2(0, BannerHeight)).y;
}

void ADControl::initVideo() {
    // The exchange sets the flag and yields its old value, so the host is asked once. While
    // IsShowVideo is off the flag stays clear, and a later call can still do the set-up.
    if (IsShowVideo && !std::exchange(isInitVideo_, true)) AndroidControl::InitVideo();
}

// Without `add`, the handlers already registered hear the outcome. If no video is ready they hear
// FAILED before this returns.
void ADControl::ShowVideo(const Object& owner, videoDelegate handler, bool add) {
    if (add) videoCallBack_.add(owner, std::move(handler));
    IsVideoReady() ? AndroidControl::ShowVideo() : setVideoState(ADSTATE::FAILED);
}

void ADControl::initFullVideo() {
    if (IsShowFullVideo && !std::exchange(isInitFullVideo_, true)) AndroidControl::InitFullVideo();
}

// The flag is needed because a second start would run another timer with a count of its own.
void ADControl::startFullVideoAD() {
    if (isAdBuild() && !std::exchange(isStartFullVideoCount_, true)) {
        adControl_->get<ADControlInterface>().startFullVideoAD();
    }
}

void ADControl::showInter() const {
    if (isAdBuild()) AndroidControl::ShowInter();
}

void ADControl::initIconAD() const {
    if (isAdBuild() && IsShowIconAD) AndroidControl::InitIconAD();
}

// The ad build needs both the switch and the host's word. V550_ORIGIN goes by a different host
// query, and other versions get false. Without a host the queries answer true, so there the switch
// alone decides in the ad build.
bool ADControl::isIconADReady() const {
    if (isAdBuild()) return IsShowIconAD && AndroidControl::IsIconADReady();
    return Exchange::Version == VERSION::V550_ORIGIN && AndroidControl::SafeCall_Return_Bool("IsShowWxGames");
}

void ADControl::showIconADReport() const {
    if (isAdBuild()) AndroidControl::ShowIconADReport();
}

void ADControl::clickIconAD() const {
    if (isAdBuild()) AndroidControl::ClickIconAD();
}

void ADControl::destroyIconAD() const {
    if (isAdBuild()) AndroidControl::DestroyIconAD();
}

void ADControl::ShowCommunity(bool isBoy, const Object& owner, playGame handler) {
    // Drops the owner's earlier handler, so that opening the page twice does not make it hear one
    // request twice.
    PlayGameDelegate_.remove(owner);
    PlayGameDelegate_.add(owner, std::move(handler));
    AndroidControl::ShowCommunity(isBoy);
}

void ADControl::GetLocalLikeNum() const {
    const int likes = engine().settings.getInt(keys::kLikes, 0);
    // A count of 99 is shown as it is and 100 becomes "99+"; zero raises nothing.
    if (likes > 0) setLikeNumState(likes > kMostLikesShown ? "99+" : std::to_string(likes));
}

void ADControl::ClearLocalLikeNum() const { engine().settings.set(keys::kLikes, 0); }

void ADControl::UploadImg(const Object& owner, uploadDelegate handler, bool add, const std::string& path,
                          const std::string& gameType) {
    if (add) uploadCallBack_.add(owner, std::move(handler));
    AndroidControl::UploadImg(path, gameType);
}

}  // namespace crayons
