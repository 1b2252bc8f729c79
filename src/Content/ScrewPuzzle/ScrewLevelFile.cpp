/*
 * Reads a screw level from JSON text into a ScrewLevelFile, and hands it out only when no fault
 * was found. LoadScrewLevelFile fetches the text and logs the faults; ParseScrewLevelFile parses
 * the document and runs a ScrewLevelReader over it. The reader works in two passes: ReadAll copies
 * the fields and checks each by itself, then CheckAll compares screws and phases across the level,
 * and runs only when the first pass found nothing. Faults of the first pass gather in the
 * document's cursors, those of the second in the reader.
 */
#include "Content/ScrewPuzzle/ScrewLevelFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Kit/Configurations/GameConstants.h"
#include "Platform/Core/Assets.h"
#include "Platform/Core/Data.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"

namespace {

using GameEnum::GameFaction;

// The field names a level may use, one list per kind of object. RefuseUnknown faults whatever is
// not listed, so a new field has to be added here as well as where it is read.
constexpr std::array kLevelFields{"object", "cameraSize", "autoRotate", "parts", "phases"};
constexpr std::array kPartFields{"name",  "shape",    "size",     "radius", "height", "thickness",
                                 "round", "position", "rotation", "colour", "screws"};
constexpr std::array kScrewFields{"id", "colour", "at", "facing", "phase"};
constexpr std::array kPhaseFields{"phase", "cameraSize"};
// The shape names as a level writes them. ReadPart's fault message spells out the same names by
// hand, so the two have to change together.
constexpr std::array<std::pair<const char*, PartShape>, 7> kShapes{{{"box", PartShape::Box},
                                                                    {"cylinder", PartShape::Cylinder},
                                                                    {"sphere", PartShape::Sphere},
                                                                    {"cone", PartShape::Cone},
                                                                    {"wedge", PartShape::Wedge},
                                                                    {"ring", PartShape::Ring},
                                                                    {"arch", PartShape::Arch}}};

// GameFaction may hold values that no screw can have; this narrows a colour that was read to the
// ones listed for screws.
bool IsScrewColour(GameFaction colour) {
    return std::find(GameConstants::SCREW_FACTION.begin(), GameConstants::SCREW_FACTION.end(), colour) !=
           GameConstants::SCREW_FACTION.end();
}

std::string ScrewColours() {
    std::string names;
    for (GameFaction colour : GameConstants::SCREW_FACTION)
        names += (names.empty() ? "" : ", ") + std::string(EnumName(colour));
    return names;
}

/// Reads one level, field by field; every fault is kept with its path, and reading goes on so that a designer sees
/// them all at once.
class ScrewLevelReader {
public:
    ScrewLevelReader(const DataDocument& document, std::string name) : _root(document.Root()), _name(std::move(name)) {}

    // Good for one call: a level without faults is moved out of the reader. Faults are appended to
    // `faults`, after whatever the caller already has there.
    std::optional<ScrewLevelFile> Read(std::vector<std::string>& faults) {
        _level.name = _name;
        if (!_root.IsObject()) {
            if (_root.IsPresent()) _root.Fault("expected an object");
        } else {
            ReadAll();
            // Checking across a half-read level would add misleading faults: two screws that both
            // lack an id would keep the default 0 and be reported as sharing it.
            if (_root.Faults().empty() && _faults.empty()) CheckAll();
        }
        // At most one of the two lists has entries here, since CheckAll, which alone fills
        // _faults, is skipped once a cursor holds a fault.
        for (auto& fault : _root.Faults()) faults.push_back(fmt::format("{}: {}", _name, fault));
        for (auto& fault : _faults) faults.push_back(fmt::format("{}: {}", _name, fault));
        if (!_root.Faults().empty() || !_faults.empty()) return std::nullopt;
        return std::move(_level);
    }

private:
    template <size_t N>
    void RefuseUnknown(const DataCursor& at, const std::array<const char*, N>& known) {
        // Without this a misspelt optional field would go unnoticed: "camerasize" would be passed
        // over and the camera would keep its default of 8. The fault is raised on the member
        // itself so that its path names the wrong key.
        for (const auto& key : at.Keys())
            if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; }))
                at.Member(key).Fault("no field has this name");
    }

    void Require(const DataCursor& at, const char* field) {
        // The fault goes to the enclosing object, as a missing field has no place of its own. Only
        // absence is handled here; a value of the wrong type is left to the code that reads it.
        if (!at.Member(field).IsPresent()) at.Fault(fmt::format("\"{}\" is missing", field));
    }

    // Leaves `out` at its default when the field is absent, unreadable or not above 0, because the
    // number is read into a local first. Whether the field may be absent is for Require to say.
    void ReadPositive(const DataCursor& at, float& out) {
        if (!at.IsPresent()) return;
        float value = 0;
        if (!at.Get(value)) return;
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused too.
        if (!(value > 0)) return at.Fault(fmt::format("must be above 0, not {}", value));
        out = value;
    }

    void ReadAll() {
        RefuseUnknown(_root, kLevelFields);
        Require(_root, "parts");
        ReadData(_root.Member("object"), _level.object);
        ReadPositive(_root.Member("cameraSize"), _level.cameraSize);
        ReadData(_root.Member("autoRotate"), _level.autoRotate);
        const DataCursor parts = _root.Member("parts");
        if (parts.IsPresent() && !parts.IsArray()) parts.Fault("expected an array");
        if (parts.IsArray()) {
            // Sized before reading, so that entry i of the file is always parts[i], even if it
            // turns out faulty. CheckAll relies on this when it builds paths such as
            // parts[2].screws[0].id from its own indices.
            _level.parts.resize(parts.Size());
            for (size_t i = 0; i < parts.Size(); ++i) ReadPart(parts.Element(i), _level.parts[i]);
        }
        const DataCursor phases = _root.Member("phases");
        if (phases.IsPresent() && !phases.IsArray()) phases.Fault("expected an array");
        if (phases.IsArray()) {
            _level.phases.resize(phases.Size());
            for (size_t i = 0; i < phases.Size(); ++i) {
                const DataCursor at = phases.Element(i);
                RefuseUnknown(at, kPhaseFields);
                Require(at, "phase");
                Require(at, "cameraSize");
                // Whether the phase exists can't be told yet, as it depends on all the screws;
                // CheckAll looks at it.
                ReadData(at.Member("phase"), _level.phases[i].phase);
                ReadPositive(at.Member("cameraSize"), _level.phases[i].cameraSize);
            }
        }
    }

    // Reads the measures whatever the shape is, and doesn't tie them to it: a box may carry a
    // radius, which its mesh then doesn't use. Absent measures keep the defaults of LevelPart.
    void ReadPart(const DataCursor& at, LevelPart& part) {
        if (!at.IsObject()) return at.Fault("expected an object");
        RefuseUnknown(at, kPartFields);
        Require(at, "shape");
        Require(at, "position");
        ReadData(at.Member("name"), part.name);
        // A missing shape was already reported by Require, so only a present one is looked up
        // here.
        if (auto shape = at.Member("shape"); shape.IsPresent()) {
            std::string text;
            if (shape.Get(text)) {
                auto found = std::find_if(kShapes.begin(), kShapes.end(), [&](auto& s) { return text == s.first; });
                if (found == kShapes.end())
                    shape.Fault(
                        fmt::format("\"{}\" is not a shape (box, cylinder, sphere, cone, wedge, ring, arch)", text));
                else
                    part.shape = found->second;
            }
        }
        if (auto size = at.Member("size"); size.IsPresent() && ReadData(size, part.size))
            if (!(part.size.x > 0 && part.size.y > 0 && part.size.z > 0)) size.Fault("every side must be above 0");
        ReadPositive(at.Member("radius"), part.radius);
        ReadPositive(at.Member("height"), part.height);
        ReadPositive(at.Member("thickness"), part.thickness);
        // Unlike the other measures, 0 is allowed.
        if (auto round = at.Member("round"); round.IsPresent() && ReadData(round, part.round) && part.round < 0)
            round.Fault("must not be below 0");
        ReadData(at.Member("position"), part.position);
        ReadData(at.Member("rotation"), part.rotation);
        if (auto colour = at.Member("colour"); colour.IsPresent()) ReadColour(colour, part.colour);
        const DataCursor screws = at.Member("screws");
        if (screws.IsPresent() && !screws.IsArray()) screws.Fault("expected an array");
        if (screws.IsArray()) {
            part.screws.resize(screws.Size());
            for (size_t i = 0; i < screws.Size(); ++i) ReadScrew(screws.Element(i), part.screws[i]);
        }
    }

    void ReadColour(const DataCursor& at, Vec4& out) {
        std::string text;
        if (!at.Get(text)) return;
        unsigned rgb = 0;
        if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%6x", &rgb) != 1)
            return at.Fault(fmt::format("\"{}\" is not a colour as #RRGGBB", text));
        // The shifts bind tighter than the masks, so each takes one byte. #FF8000 gives 255, 128
        // and 0, which become 1, about 0.502 and 0; alpha is always 1.
        out = {float(rgb >> 16 & 0xff) / 255.f, float(rgb >> 8 & 0xff) / 255.f, float(rgb & 0xff) / 255.f, 1};
    }

    // Facing and phase may be left out: the screw then faces along -z and belongs to phase 0.
    void ReadScrew(const DataCursor& at, LevelScrew& screw) {
        if (!at.IsObject()) return at.Fault("expected an object");
        RefuseUnknown(at, kScrewFields);
        for (const char* field : {"id", "colour", "at"}) Require(at, field);
        if (auto id = at.Member("id"); id.IsPresent() && id.Get(screw.id))
            if (screw.id < 1 || screw.id > ScrewLevelFile::kMaxScrewId)
                id.Fault(fmt::format("must be from 1 to {}, not {}", ScrewLevelFile::kMaxScrewId, screw.id));
        if (auto colour = at.Member("colour"); colour.IsPresent() && ReadData(colour, screw.colour))
            if (!IsScrewColour(screw.colour))
                colour.Fault(fmt::format("\"{}\" is not a screw colour ({})", EnumName(screw.colour), ScrewColours()));
        ReadData(at.Member("at"), screw.at);
        // The direction may have any length, since its users normalise it, but a zero vector can't
        // be normalised and would spread NaN into the screw's position and the mesh.
        if (auto facing = at.Member("facing"); facing.IsPresent() && ReadData(facing, screw.facing))
            if (glm::length(screw.facing) < 1e-4f) facing.Fault("must point somewhere");
        if (auto phase = at.Member("phase"); phase.IsPresent() && phase.Get(screw.phase) && screw.phase < 0)
            phase.Fault("must not be below 0");
    }

    // Checks of the whole level -----------------------------------------------------------------------------

    void CheckAll() {
        std::set<int> ids;
        // Counted per phase and not over the whole level, because each phase has to come out even
        // by itself.
        std::map<int, std::map<GameFaction, int>> coloursByPhase;
        for (size_t p = 0; p < _level.parts.size(); ++p)
            for (size_t s = 0; s < _level.parts[p].screws.size(); ++s) {
                const LevelScrew& screw = _level.parts[p].screws[s];
                // The first screw with an id passes; the fault lands on each later one that
                // repeats it.
                if (!ids.insert(screw.id).second)
                    _faults.push_back(
                        fmt::format("parts[{}].screws[{}].id: {} is given to another screw too", p, s, screw.id));
                ++coloursByPhase[screw.phase][screw.colour];
            }
        if (ids.empty()) _faults.push_back("parts: the model holds no screw");
        const int phases = _level.PhaseCount();
        for (int phase = 0; phase < phases; ++phase) {
            // PhaseCount follows the highest phase, so a gap shows up here: screws in phases 0 and
            // 2 make three phases, and phase 1 is reported. Leaving early also keeps operator[]
            // below from adding an empty entry.
            if (!coloursByPhase.contains(phase)) {
                _faults.push_back(fmt::format("phase {} has no screw: phases count from 0 without a gap", phase));
                continue;
            }
            // A box takes three screws of its colour, so a colour that does not come in threes can never be cleared.
            for (const auto& [colour, count] : coloursByPhase[phase])
                if (count % GameConstants::NUMBER_SLOT_PER_SCREW_BOX != 0)
                    _faults.push_back(fmt::format("phase {}: {} {} screws; every colour needs a multiple of 3", phase,
                                                  count, EnumName(colour)));
        }
        for (size_t i = 0; i < _level.phases.size(); ++i) {
            const int phase = _level.phases[i].phase;
            // The first phase uses the level's own cameraSize, so entries start at 1. With three
            // phases 1 and 2 are accepted; with a single phase no entry is.
            if (phase < 1 || phase >= phases)
                _faults.push_back(
                    fmt::format("phases[{}].phase: {} is not a phase after the first (1 to {})", i, phase, phases - 1));
        }
    }

    DataCursor _root;
    std::string _name;
    ScrewLevelFile _level;
    std::vector<std::string> _faults;
};

}  // namespace

// Starts from 0, so a level without screws still counts one phase. Phases are not counted one by
// one: a gap is included in the result, which CheckAll needs to find it.
int ScrewLevelFile::PhaseCount() const {
    int highest = 0;
    for (const LevelPart& part : parts)
        for (const LevelScrew& screw : part.screws) highest = std::max(highest, screw.phase);
    return highest + 1;
}

int ScrewLevelFile::ScrewCount() const {
    int count = 0;
    for (const LevelPart& part : parts) count += int(part.screws.size());
    return count;
}

// Returns nothing both for text that doesn't parse and for a level that breaks a rule; `faults`
// tells which. It is added to and never cleared.
std::optional<ScrewLevelFile> ParseScrewLevelFile(std::string_view text, std::string name,
                                                  std::vector<std::string>& faults) {
    const DataDocument document = DataDocument::Parse(text, name);
    if (!document.IsValid()) {
        for (const auto& fault : document.Faults()) faults.push_back(fmt::format("{}: {}", name, fault));
        return std::nullopt;
    }
    // The name is moved only here, after its last use in the faults above. The document is a local
    // that outlives the reader, whose cursor comes from it.
    return ScrewLevelReader(document, std::move(name)).Read(faults);
}

std::optional<ScrewLevelFile> LoadScrewLevelFile(std::string_view relativePath) {
    std::vector<std::string> faults;
    std::optional<ScrewLevelFile> level;
    if (auto text = Assets::ReadText(relativePath))
        level = ParseScrewLevelFile(*text, std::string(relativePath), faults);
    else
        faults.push_back(fmt::format("{}: the file is missing or unreadable", relativePath));
    // Reached on each path, so a missing file is logged in the same way as a faulty one.
    for (const auto& fault : faults) Log::Error("{}", fault);
    return level;
}

// Pads to three digits and cuts nothing off: 12 gives 012.json, 1000 gives 1000.json.
std::string ScrewLevelFilePath(int number) { return fmt::format("ScrewLevels/{:03}.json", number); }

// Looks only at whether the files exist, not whether they can be read. With 001, 002 and 004
// present it returns 2, so numbering must have no gap. The files are looked up anew on each call.
int ScrewLevelCount() {
    int count = 0;
    while (Assets::Exists(ScrewLevelFilePath(count + 1))) ++count;
    return count;
}
