#include "Platform/Services/AdvertSdkStandIn.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Services/StandIns.h"

namespace {

// Never destroyed: stand-ins held in other statics leave it as the program ends.
std::vector<AdvertSdkStandIn*>& Live() {
    static auto* live = new std::vector<AdvertSdkStandIn*>;
    return *live;
}

// Returns the pointer by reference so that SetScreens can assign it. It is null until screens are
// installed, hence the check at each use.
TestAdvertScreens*& Screens() {
    static TestAdvertScreens* screens = nullptr;
    return screens;
}

bool IsStrip(AdvertSdk::Format format) {
    return format == AdvertSdk::Format::Banner || format == AdvertSdk::Format::MediumRectangle;
}

/// Calls a copy of a listener's function: the call may replace the listener it came from.
template <class F, class... Args>
void Tell(const F& function, Args&&... args) {
    if (F copy = function) copy(std::forward<Args>(args)...);
}

}  // namespace

bool AdvertFormatFlags::Of(AdvertSdk::Format format) const {
    switch (format) {
        case AdvertSdk::Format::Banner: return banner;
        case AdvertSdk::Format::MediumRectangle: return mediumRectangle;
        case AdvertSdk::Format::Interstitial: return interstitial;
        case AdvertSdk::Format::Rewarded: return rewarded;
        case AdvertSdk::Format::AppOpen: return appOpen;
    }
    return false;
}

AdvertStandInSettings AdvertStandInSettings::For(std::string_view network) {
    AdvertStandInSettings settings;
    const DataCursor section = StandIns::Section("adverts");
    if (!section.IsPresent()) return settings;
    // The shared section is read first and the network's own member over it. If the section sets
    // loadSeconds to 2 and "direct" sets only rewardSeconds to 5, "direct" gets both and keeps the
    // defaults for the rest.
    ReadData(section, settings);
    if (const DataCursor own = section.Member("networks").Member(network); own.IsPresent()) ReadData(own, settings);
    return settings;
}

// The settings are looked up by the member _network, since the parameter has been moved from by
// then; _network must stay declared before _settings.
AdvertSdkStandIn::AdvertSdkStandIn(std::string network)
    : _network(std::move(network)), _settings(AdvertStandInSettings::For(_network)) {
    Live().push_back(this);
}

AdvertSdkStandIn::~AdvertSdkStandIn() {
    // Done here because the members are destroyed before the Tracked base is.
    ExpireHandles();
    std::erase(Live(), this);
}

void AdvertSdkStandIn::Answer(float seconds, std::function<void()> answer) {
    StandIns::AnswerLater(*this, seconds, std::move(answer));
}

void AdvertSdkStandIn::Start(bool personalised, std::vector<std::string> testDevices, std::function<void(bool)> done) {
    _personalised = personalised;
    Log::Info("Test adverts ({}): starting, {} adverts, {} test devices", _network,
              personalised ? "personalised" : "non-personalised", testDevices.size());
    Answer(_settings.startSeconds, [this, done = std::move(done)] {
        // Becomes true only when the answer arrives. With the default times, a Load made right
        // after Start is answered at 1 s, after the start at 0.5 s, and so finds the SDK started.
        _started = _started || _settings.startSucceeds;
        Tell(done, _settings.startSucceeds);
    });
}

void AdvertSdkStandIn::Load(Format format, const std::string& unit, Listener listener) {
    AdvertSlot& slot = Slot(format);
    slot.listener = std::move(listener);
    slot.unit = unit;
    slot.loaded = false;
    // Two loads in a row get generations 1 and 2; the answer carrying 1 is dropped and only the
    // second load is reported. A visible strip stays visible meanwhile.
    const int generation = ++slot.generation;
    Answer(_settings.loadSeconds, [this, format, generation] { AnswerLoad(format, generation); });
}

void AdvertSdkStandIn::AnswerLoad(Format format, int generation) {
    AdvertSlot& slot = Slot(format);
    if (slot.generation != generation) return;
    // Conditions are judged when the answer is due, not when Load was called, and the first that
    // applies is the one reported.
    const char* error = !_started                    ? "The SDK has not started"
                        : slot.unit.empty()          ? "No ad unit"
                        : !StandIns::Online()        ? "No network"
                        : !_settings.fill.Of(format) ? "No fill"
                                                     : nullptr;
    if (error) {
        Tell(slot.listener.loadFailed, std::string(error));
        return;
    }
    slot.loaded = true;
    Tell(slot.listener.loaded);
    if (format == Format::Banner && _settings.bannerRefreshSeconds > 0)
        Answer(_settings.bannerRefreshSeconds, [this, format, generation] { RefreshBanner(format, generation); });
}

// Reports a reload only while the banner is visible, but keeps the timer going while it is hidden.
// A new Load or a Destroy changes the generation, which ends this chain, so a slot never has two
// chains reporting.
void AdvertSdkStandIn::RefreshBanner(Format format, int generation) {
    AdvertSlot& slot = Slot(format);
    if (slot.generation != generation) return;
    if (slot.visible) Tell(slot.listener.loaded);
    Answer(_settings.bannerRefreshSeconds, [this, format, generation] { RefreshBanner(format, generation); });
}

// A format loaded again while its own advert is open is not ready until that advert closes.
// Another format may be ready meanwhile, yet Show still refuses it.
bool AdvertSdkStandIn::IsReady(Format format) const { return Slot(format).loaded && _showing != format; }

void AdvertSdkStandIn::Show(Format format, const std::string& placement) {
    // Thrown before any state changes, so the advert stays loaded.
    if (_settings.showThrows.Of(format)) throw std::runtime_error("the test advert SDK refused to start the advert");
    AdvertSlot& slot = Slot(format);
    if (IsStrip(format)) {
        if (!slot.loaded) return;
        slot.visible = true;
        if (TestAdvertScreens* screens = Screens()) screens->SetStripVisible(format, _network, true);
        return;
    }
    Log::Info("Test adverts ({}): showing {} in \"{}\"", _network, FormatKey(format), placement);
    // Must be read before loaded is cleared below. The attempt uses up the advert even when it
    // fails or stays silent, so another show needs another Load.
    const bool ready = IsReady(format) && !_showing;
    slot.loaded = false;
    if (_settings.silentShows.Of(format)) return;
    if (!ready || _settings.showFails.Of(format)) {
        // Remembered so that the failure is not told to the listener of a later load.
        const int generation = slot.generation;
        Answer(0, [this, format, generation] {
            if (Slot(format).generation == generation)
                Tell(Slot(format).listener.showFailed, std::string("The advert could not be shown"));
        });
        return;
    }
    Answer(0, [this, format] { Open(format); });
}

// Marks the advert as showing before telling the listener, so IsShowing is already true inside
// opened. Revenue is reported on opening, for every full-screen format and whether or not a reward
// follows.
void AdvertSdkStandIn::Open(Format format) {
    _showing = format;
    _showToken = std::make_unique<Tracked>();
    if (TestAdvertScreens* screens = Screens())
        screens->OpenFullScreen(format, _network, _settings.rewardSeconds, [this] { Close(); });
    const Listener& listener = Slot(format).listener;
    Tell(listener.opened);
    Tell(listener.paid, _settings.revenuePerAdvert);
    if (format != Format::Rewarded) return;
    Routines::After(
        *_showToken, _settings.rewardSeconds,
        [this] {
            if (TestAdvertScreens* screens = Screens()) screens->MarkRewarded();
            Tell(Slot(Format::Rewarded).listener.rewarded);
        },
        true);
}

// Reached from the screens' close callback and from CloseShowing; a second call finds nothing
// showing and does nothing. The state is cleared before closed is told, so a listener that asks
// there sees no open advert.
void AdvertSdkStandIn::Close() {
    if (!_showing) return;
    const Format format = *_showing;
    _showing.reset();
    _showToken.reset();  // a reward still to come is not earned
    if (TestAdvertScreens* screens = Screens()) screens->CloseFullScreen();
    Tell(Slot(format).listener.closed);
}

// Only strips ever become visible, so this does nothing for full-screen formats.
void AdvertSdkStandIn::Hide(Format format) {
    AdvertSlot& slot = Slot(format);
    if (!slot.visible) return;
    slot.visible = false;
    if (TestAdvertScreens* screens = Screens()) screens->SetStripVisible(format, _network, false);
}

void AdvertSdkStandIn::Destroy(Format format) {
    Hide(format);
    // Carried across the reset. If it fell back to 0, the next Load would be generation 1 again
    // and would accept an answer still pending from the first one.
    const int generation = Slot(format).generation + 1;
    Slot(format) = {};
    Slot(format).generation = generation;
}

bool AdvertSdkStandIn::CloseShowing() {
    for (AdvertSdkStandIn* sdk : Live())
        if (sdk->IsShowing()) {
            sdk->Close();
            return true;
        }
    return false;
}

// Keeps a bare pointer, so the owner must install nullptr or other screens before destroying
// these.
void AdvertSdkStandIn::SetScreens(TestAdvertScreens* screens) { Screens() = screens; }
