#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Core/Fields.h"
#include "Platform/Core/Handle.h"
#include "Platform/Services/AdvertSdk.h"

/// One flag per advert format, as the "adverts" section of the stand-ins' settings writes them.
struct AdvertFormatFlags {
    bool banner = false;
    bool mediumRectangle = false;
    bool interstitial = false;
    bool rewarded = false;
    bool appOpen = false;

    bool Of(AdvertSdk::Format format) const;
    static AdvertFormatFlags All(bool value) { return {value, value, value, value, value}; }
    NAMED_FIELDS(AdvertFormatFlags, banner, mediumRectangle, interstitial, rewarded, appOpen)
};

/// How the advert stand-ins behave: section "adverts" of assets/Services/stand_ins.json, whose member "networks"
/// may change any of these for one network ("direct", "mediation"). As shipped every advert fills and shows.
struct AdvertStandInSettings {
    /// Seconds until the start is answered; negative: never.
    float startSeconds = 0.5f;
    bool startSucceeds = true;
    /// Seconds until a load is answered; negative: never.
    float loadSeconds = 1;
    /// Which formats have an advert to give; the others fail to load.
    AdvertFormatFlags fill = AdvertFormatFlags::All(true);
    /// Which formats fail to show once loaded.
    AdvertFormatFlags showFails;
    /// Which formats throw from the call that shows them.
    AdvertFormatFlags showThrows;
    /// Which formats, once shown, never answer: no opening, no closing, no failure.
    AdvertFormatFlags silentShows;
    /// Seconds a rewarded advert must stay open to earn its reward.
    float rewardSeconds = 3;
    /// Seconds between a shown banner's own reloads; 0: never.
    float bannerRefreshSeconds = 0;
    /// What one advert seen earns, in US dollars.
    double revenuePerAdvert = 0.002;
    std::string countryCode = "US";
    NAMED_FIELDS(AdvertStandInSettings, startSeconds, startSucceeds, loadSeconds, fill, showFails, showThrows,
                 silentShows, rewardSeconds, bannerRefreshSeconds, revenuePerAdvert, countryCode)

    /// The settings of the network named `network`: the section's, with that network's changes over them.
    static AdvertStandInSettings For(std::string_view network);
};

/// Where the stand-ins show their adverts: screens the game draws, plainly labelled as test adverts. Without one,
/// the adverts still open and close, unseen (tests close them through AdvertSdkStandIn::CloseShowing).
class TestAdvertScreens {
public:
    virtual ~TestAdvertScreens() = default;
    /// Covers the screen with a test advert; `close` runs when the player closes it.
    /// `rewardSeconds`: how long a rewarded advert must stay open.
    virtual void OpenFullScreen(AdvertSdk::Format format, std::string_view network, float rewardSeconds,
                                std::function<void()> close) = 0;
    /// The open rewarded advert has earned its reward.
    virtual void MarkRewarded() = 0;
    /// Takes the full-screen advert away.
    virtual void CloseFullScreen() = 0;
    /// Shows or hides the strip of a banner or a rectangle.
    virtual void SetStripVisible(AdvertSdk::Format format, std::string_view network, bool visible) = 0;
};

/// The local stand-in of an advertising SDK: it answers as its settings say, through StandIns::AnswerLater, and shows
/// its adverts on the installed TestAdvertScreens. A rewarded advert earns its reward only when it stays open for
/// `rewardSeconds` of real time; a full-screen advert stays until closed. Loads fail while the stand-ins are offline.
class AdvertSdkStandIn : public AdvertSdk, public Tracked {
public:
    explicit AdvertSdkStandIn(std::string network);
    ~AdvertSdkStandIn() override;

    void Start(bool personalised, std::vector<std::string> testDevices, std::function<void(bool)> done) override;
    void Load(Format format, const std::string& unit, Listener listener) override;
    bool IsReady(Format format) const override;
    void Show(Format format, const std::string& placement) override;
    void Hide(Format format) override;
    void Destroy(Format format) override;
    std::string CountryCode() const override { return _started ? _settings.countryCode : std::string(); }

    /// What the last Start was told.
    bool Personalised() const { return _personalised; }
    /// Whether the format's banner or rectangle is on screen.
    bool IsVisible(Format format) const { return Slot(format).visible; }
    /// Whether a full-screen advert of this stand-in covers the screen.
    bool IsShowing() const { return _showing.has_value(); }

    /// Closes the full-screen test advert that is open, as its close button does; false when none is.
    static bool CloseShowing();
    /// Installs the screens that every stand-in shows its adverts on (nullptr: none).
    static void SetScreens(TestAdvertScreens* screens);

private:
    struct AdvertSlot {
        Listener listener;
        std::string unit;
        bool loaded = false;
        bool visible = false;
        int generation = 0;  // counts loads and destructions, so a late answer to an older one is dropped
    };
    AdvertSlot& Slot(Format format) { return _slots[int(format)]; }
    const AdvertSlot& Slot(Format format) const { return _slots[int(format)]; }
    void Answer(float seconds, std::function<void()> answer);
    void AnswerLoad(Format format, int generation);
    void Open(Format format);
    void Close();
    void RefreshBanner(Format format, int generation);

    std::string _network;
    AdvertStandInSettings _settings;
    std::array<AdvertSlot, kFormatCount> _slots;
    std::optional<Format> _showing;
    std::unique_ptr<Tracked> _showToken;  // ends with the open advert, and the pending reward with it
    bool _started = false;
    bool _personalised = false;
};
