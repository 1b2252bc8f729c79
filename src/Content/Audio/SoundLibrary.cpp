/*
 * Makes the game's audio clips from recipes and a score kept in data files, and supplies the sound
 * table and controller that use them. Both get their clips from Clip, which synthesises a sound on
 * its first request and keeps it in one static library. PrepareMusic can start the music's render
 * on a thread ahead of time; MakeMusic then waits for that result, or renders on the spot when
 * there is none.
 */
#include "Content/Audio/SoundLibrary.h"

#include <future>
#include <map>
#include <optional>

#include "Content/Audio/MusicScore.h"
#include "Content/Audio/SoundRender.h"
#include "Kit/Sounds/SoundsController.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Catalogue.h"
#include "Platform/Scene/Node.h"

namespace {

constexpr std::string_view kEffectsFile = "Sounds/Effects.json";
constexpr std::string_view kMusicFile = "Sounds/Music.json";
constexpr std::string_view kTableFile = "Sounds/Sounds.json";
constexpr float kLowestPitch = 0.25f, kHighestPitch = 4;

// The rows of Sounds.json, which name their clips.
struct SoundRow {
    SoundType type = SoundType::Empty;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    NAMED_FIELDS(SoundRow, type, clip, volume, pitch)
};
struct MultiSoundRow {
    SoundType type = SoundType::Empty;
    std::vector<std::string> clip;
    NAMED_FIELDS(MultiSoundRow, type, clip)
};
// The member names double as the file's keys, which LoadTable also looks up by text, so a rename
// has to be made in all three places.
struct SoundTable {
    std::vector<SoundRow> m_SoundEffectArray;
    std::vector<MultiSoundRow> m_MultiSoundEffectArray;
    NAMED_FIELDS(SoundTable, m_SoundEffectArray, m_MultiSoundEffectArray)
};

// Nothing here is locked: it belongs to the thread that calls SoundLibrary. The music's worker
// gets a score of its own and gives back only samples, through the future.
struct Library {
    bool effectsRead = false;
    // std::less<> lets find take a string_view without building a string first.
    std::map<std::string, SoundRecipe, std::less<>> recipes;
    std::map<std::string, ClipRef, std::less<>> clips;
    // The music's samples being synthesised, and their rate; no future when PrepareMusic was not called or the score
    // could not be read.
    bool musicPrepared = false;
    std::future<std::vector<float>> music;
    int musicRate = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

void ReadEffects(Library& library) {
    if (library.effectsRead) return;
    // Set before the read, so a file that fails is not read, and its faults not reported, again on
    // every call.
    library.effectsRead = true;
    const DataDocument document = DataDocument::LoadAsset(kEffectsFile);
    std::map<std::string, SoundRecipe> recipes;
    ReadData(document.Root(), recipes);
    // A recipe that fails its check is left out alone; table rows that name it then fail
    // CheckClipName.
    for (auto& [name, recipe] : recipes)
        if (CheckRecipe(document.Root().Member(name), recipe)) library.recipes.emplace(name, std::move(recipe));
    document.ReportFaults();
}

std::optional<MusicScore> ReadScore() {
    const DataDocument document = DataDocument::LoadAsset(kMusicFile);
    MusicScore score;
    // && keeps CheckScore away from a score that was not fully read.
    const bool ok = ReadData(document.Root(), score) && CheckScore(document.Root(), score);
    document.ReportFaults();
    if (!ok) return std::nullopt;
    return score;
}

ClipRef MakeMusic() {
    Library& library = TheLibrary();
    // get() waits for the thread to finish and leaves the future invalid, so this path works once;
    // Clip keeps the result.
    if (library.music.valid())
        return AudioClip::FromSamples(std::string(SoundLibrary::kMusicClip), library.music.get(), 1, library.musicRate);
    const auto score = ReadScore();
    if (!score) return nullptr;
    return AudioClip::FromSamples(std::string(SoundLibrary::kMusicClip), RenderMusic(*score), 1, score->sampleRate);
}

// Looks only at recipes already read, so ReadEffects has to run before it, as LoadTable sees to.
bool CheckClipName(const DataCursor& at, const std::string& name) {
    if (name == SoundLibrary::kMusicClip || TheLibrary().recipes.contains(name)) return true;
    at.Fault(fmt::format("no sound recipe \"{}\" in {}", name, kEffectsFile));
    return false;
}

}  // namespace

void SoundLibrary::Install() {
    SoundsData::Provide(&SoundLibrary::LoadTable);
    Catalogue::Register("SoundsController", &SoundLibrary::BuildSoundsController);
}

void SoundLibrary::PrepareMusic() {
    Library& library = TheLibrary();
    // There is nothing to prepare once the music has been asked for, whether here or through Clip.
    if (library.musicPrepared || library.clips.contains(kMusicClip)) return;
    library.musicPrepared = true;
    // The score is read here, where its faults are logged; only the synthesis, which touches nothing shared, runs
    // on the thread.
    auto score = ReadScore();
    if (!score) return;
    library.musicRate = score->sampleRate;
    // The lambda owns the score, because the notes point at its instruments until the render ends.
    // std::launch::async forces a thread of its own; the default policy could put the work off
    // until get().
    library.music = std::async(std::launch::async, [score = std::move(*score)] { return RenderMusic(score); });
}

ClipRef SoundLibrary::Clip(std::string_view name) {
    Library& library = TheLibrary();
    if (auto made = library.clips.find(name); made != library.clips.end()) return made->second;
    ClipRef clip;
    if (name == kMusicClip) {
        clip = MakeMusic();
    } else {
        ReadEffects(library);
        const auto recipe = library.recipes.find(name);
        if (recipe == library.recipes.end()) {
            Log::Error("No sound recipe \"{}\" in {}", name, kEffectsFile);
            return nullptr;
        }
        clip = AudioClip::FromSamples(std::string(name), RenderSound(recipe->second), 1, kEffectRate);
    }
    // A null music clip is stored as well, so a score that cannot be read is not tried again on
    // each request. An unknown effect returned earlier and is logged each time.
    library.clips.emplace(std::string(name), clip);
    return clip;
}

// The names come out sorted, as the map keeps them.
std::vector<std::string> SoundLibrary::EffectNames() {
    ReadEffects(TheLibrary());
    std::vector<std::string> names;
    for (const auto& [name, recipe] : TheLibrary().recipes) names.push_back(name);
    return names;
}

// Loading the table synthesises every clip its accepted rows name, unless the clip is already
// made. A file that cannot be read gives null; a row with an unknown clip costs only that row.
std::shared_ptr<const SoundsData> SoundLibrary::LoadTable() {
    ReadEffects(TheLibrary());
    const DataDocument document = DataDocument::LoadAsset(kTableFile);
    SoundTable table;
    if (!ReadData(document.Root(), table)) {
        document.ReportFaults();
        return nullptr;
    }
    auto data = std::make_shared<SoundsData>();
    const DataCursor rows = document.Root().Member("m_SoundEffectArray");
    for (size_t i = 0; i < table.m_SoundEffectArray.size(); ++i) {
        const SoundRow& row = table.m_SoundEffectArray[i];
        const DataCursor at = rows.Element(i);
        if (!CheckClipName(at.Member("clip"), row.clip)) continue;
        // A volume or pitch out of range is reported, but the row stays in the table with its
        // value.
        if (row.volume <= 0 || row.volume > 1) at.Member("volume").Fault("expected a volume above 0, at most 1");
        if (row.pitch < kLowestPitch || row.pitch > kHighestPitch) at.Member("pitch").Fault("expected 0.25 to 4");
        data->m_SoundEffectArray.push_back({row.type, Clip(row.clip), row.volume, row.pitch});
    }
    const DataCursor multiRows = document.Root().Member("m_MultiSoundEffectArray");
    for (size_t i = 0; i < table.m_MultiSoundEffectArray.size(); ++i) {
        MultiSoundEffect multi{table.m_MultiSoundEffectArray[i].type, {}};
        const auto& names = table.m_MultiSoundEffectArray[i].clip;
        // Unknown names are skipped one by one, and the entry is kept with the clips that remain.
        for (size_t k = 0; k < names.size(); ++k)
            if (CheckClipName(multiRows.Element(i).Member("clip").Element(k), names[k]))
                multi.clip.push_back(Clip(names[k]));
        data->m_MultiSoundEffectArray.push_back(std::move(multi));
    }
    document.ReportFaults();
    return data;
}

void SoundLibrary::BuildSoundsController(Node& root) {
    AudioSource& music = root.AddChild("BackgroundMusic").Add<AudioSource>();
    // If the music is still rendering on its thread, this call waits for it.
    music.clip = Clip(kMusicClip);
    music.loop = true;
    music.playOnAwake = true;
    music.SetVolume(kMusicVolume);
    root.Add<SoundsController>().bg_audioSource = &music;
}
