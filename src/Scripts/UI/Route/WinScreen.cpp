#include "Scripts/UI/Route/WinScreen.h"

#include <string_view>

#include "PartnerKit/Pooling/ObjectPoolingEverything.h"
#include "Platform/Audio/AudioSource.h"

namespace {
// Not the key the win sound's pool is registered under, so the take finds nothing.
constexpr std::string_view kWinSoundKey = "WinSound";
}  // namespace

void WinScreen::MoreActionInAwake() { node().SetActive(false); }

void WinScreen::PlaySoundWin() {
    AudioSource* sound = ObjectPoolingEverything::GetFromPool<AudioSource>(kWinSoundKey);
    if (!sound) return;
    sound->node().SetActive(true);
    sound->Play();
}
