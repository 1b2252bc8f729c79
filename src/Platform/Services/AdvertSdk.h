#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// An advertising SDK as the game's ad networks speak to it: start it, load an advert of a format, ask whether it
/// is ready, show it, hide a banner. Each network has an SDK of its own, found by the network's name; here every one
/// is the local stand-in (AdvertSdkStandIn.h) unless the app sets another.
///
/// Every notification comes later than the call that caused it, on the main loop.
class AdvertSdk {
public:
    enum class Format { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
    static constexpr int kFormatCount = 5;

    /// What the advert of one format tells its network; an empty function hears nothing.
    struct Listener {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> loadFailed;
        /// A full-screen advert covers the screen.
        std::function<void()> opened;
        /// A full-screen advert was closed by the player.
        std::function<void()> closed;
        /// A full-screen advert could not be shown; nothing covered the screen.
        std::function<void(const std::string& error)> showFailed;
        /// A rewarded advert was watched long enough to earn its reward.
        std::function<void()> rewarded;
        /// The advert earned this much (US dollars) by being seen.
        std::function<void(double revenue)> paid;
    };

    virtual ~AdvertSdk() = default;

    /// Starts the SDK. `personalised`: the player allowed personalised adverts; `testDevices`: devices that are
    /// always served test adverts. `done` hears whether the start succeeded.
    virtual void Start(bool personalised, std::vector<std::string> testDevices,
                       std::function<void(bool started)> done) = 0;
    /// Asks for an advert of `format` for the ad unit; `listener` replaces the format's earlier one. A loaded banner
    /// or rectangle stays hidden until shown.
    virtual void Load(Format format, const std::string& unit, Listener listener) = 0;
    /// Whether the format's advert is loaded and can be shown now.
    virtual bool IsReady(Format format) const = 0;
    /// Shows the format's loaded advert in `placement`. Throws std::runtime_error when the SDK cannot start it.
    virtual void Show(Format format, const std::string& placement) = 0;
    /// Hides a banner or rectangle; it stays loaded.
    virtual void Hide(Format format) = 0;
    /// Forgets the format's advert and its listener.
    virtual void Destroy(Format format) = 0;
    /// The device's country as the started SDK reports it; empty before the start.
    virtual std::string CountryCode() const = 0;

    /// The SDK of the network named `network` ("direct", "mediation"): the stand-in unless Set gave another.
    static AdvertSdk& For(std::string_view network);
    /// Puts `sdk` behind the network named `network`; nullptr goes back to a fresh stand-in.
    static void Set(std::string_view network, std::unique_ptr<AdvertSdk> sdk);
};

/// The format's name in the stand-ins' settings: "banner", "mediumRectangle", "interstitial", "rewarded", "appOpen".
std::string_view FormatKey(AdvertSdk::Format format);
