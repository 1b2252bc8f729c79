#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Kit/Sounds/SoundsData.h"
#include "Platform/Audio/AudioClip.h"

class Node;

/// The game's sounds, made from the recipes under assets/Sounds when first asked for: the effects of Effects.json,
/// the music loop of Music.json, and the sounds table of Sounds.json that gives each sound id its clip, volume and
/// pitch. Nothing is recorded: every clip is synthesised, in one key (C major and its A minor), so that the effects
/// sit in the music.
class SoundLibrary {
public:
    /// The clip name of the music loop in the sounds table.
    static constexpr std::string_view kMusicClip = "Music";
    /// The background music's volume while music is on (the sound service's own "on" level).
    static constexpr float kMusicVolume = 0.7f;

    /// Makes the "Sounds" resource come from the recipes, and registers the "SoundsController" template.
    static void Install();
    /// Starts synthesising the music loop on a thread of its own, so that the screen that first plays it need not
    /// wait the length of many frames for it; Clip takes it when it is asked for. Once only.
    static void PrepareMusic();
    /// The clip of a recipe, or the music loop; made on first use and then shared. Nullptr (logged) for a name with
    /// no recipe.
    static ClipRef Clip(std::string_view name);
    /// Every effect recipe's name.
    static std::vector<std::string> EffectNames();
    /// The sounds table with its clips; nullptr (with the faults logged) when Sounds.json cannot be read.
    static std::shared_ptr<const SoundsData> LoadTable();
    /// The sound service: a SoundsController with the background music source that plays the loop.
    static void BuildSoundsController(Node& root);
};
