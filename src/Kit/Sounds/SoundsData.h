#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Kit/Sounds/SoundEffect.h"

/// The sounds table (the resource "Sounds"): what each sound id plays. One table is shared by everyone for the run.
struct SoundsData {
    std::vector<SoundEffect> m_SoundEffectArray;
    std::vector<MultiSoundEffect> m_MultiSoundEffectArray;

    /// The "Sounds" resource: made by the provider on first use and then kept; nullptr (logged) without one.
    static std::shared_ptr<const SoundsData> Load();
    /// Says where the table comes from (the content at start, a test's own table); forgets a table already made.
    static void Provide(std::function<std::shared_ptr<const SoundsData>()> provider);
};
