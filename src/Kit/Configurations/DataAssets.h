#pragma once

// The game's data assets: tuning tables and shared records that a designer edits, kept as JSON files under assets/.
// Each is read and checked the first time it is asked for and then shared: every reader of a resource gets the same
// instance for the rest of the run, so a value one feature writes into it is what every later reader sees. Nothing is
// ever written back to the file.
//
//     GameConfig& config = DataAssets::Get<GameConfig>("Configs/GameConfigs");   // assets/Configs/GameConfigs.json
//
// A type is loadable when it has a field table (NAMED_FIELDS). Faults are logged as errors naming the file and the
// field ("Configs/GameConfigs.json: InitialLives: expected a number"); a faulty or missing field keeps the value the
// type's constructor gives it, and a missing file leaves the whole instance at those values. A member of the file
// that the table does not know is reported too, since it is almost always a misspelt field. Two optional hooks:
//   - `void CheckLoaded(const DataCursor& root)`: rules beyond types (a range, a count), reported with root.Fault;
//     called only when the file was read;
//   - `void OnLoaded()`: runs once, after the first load, for an asset that must hook itself into the game.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Platform/Core/Data.h"

/// The library of data assets: each file loaded once, then shared.
class DataAssets {
public:
    /// The shared instance of `resource` ("Configs/GameConfigs" is the file "Configs/GameConfigs.json"), loaded on
    /// first use. Asking for a resource already loaded as another type is a programming error and throws.
    template <class T>
    static T& Get(std::string_view resource) {
        if (void* found = Find(resource, typeid(T))) return *static_cast<T*>(found);
        auto asset = std::make_shared<T>();
        Read(resource, *asset);
        T& loaded = *asset;
        Keep(resource, typeid(T), std::move(asset));
        if constexpr (requires { loaded.OnLoaded(); }) loaded.OnLoaded();
        return loaded;
    }

    /// Reads `resource` into `asset` (not shared): true when the file was there and had no fault.
    template <class T>
    static bool Read(std::string_view resource, T& asset) {
        DataDocument document = DataDocument::LoadAsset(FileOf(resource));
        if (document.IsValid()) {
            ReadData(document.Root(), asset);
            ReportUnknownMembers<T>(document.Root());
            if constexpr (requires { asset.CheckLoaded(document.Root()); }) asset.CheckLoaded(document.Root());
        }
        return document.ReportFaults();
    }

    /// The file of a resource, relative to the assets folder.
    static std::string FileOf(std::string_view resource) { return std::string(resource) + ".json"; }

private:
    static void* Find(std::string_view resource, std::type_index type);
    static void Keep(std::string_view resource, std::type_index type, std::shared_ptr<void> asset);

    template <class M>
    struct MemberOf;
    template <class M, class C>
    struct MemberOf<M C::*> {
        using type = M;
    };

    // Walks the file beside the type's field tables and reports members that no table names.
    template <class T>
    static void ReportUnknownMembers(const DataCursor& at) {
        using namespace data_detail;
        if (!at.IsPresent()) return;
        if constexpr (HasNamedFields<T>) {
            if (!at.IsObject()) return;
            for (const auto& key : at.Keys()) {
                bool known = false;
                std::apply([&](const auto&... field) { known = ((field.name == key) || ...); }, T::Fields());
                if (!known) at.Member(key).Fault("no field has this name");
            }
            std::apply(
                [&](const auto&... field) {
                    (ReportUnknownMembers<typename MemberOf<decltype(field.member)>::type>(at.Member(field.name)), ...);
                },
                T::Fields());
        } else if constexpr (IsOptional<T>::value) {
            ReportUnknownMembers<typename T::value_type>(at);
        } else if constexpr (IsVector<T>::value) {
            if (!at.IsArray()) return;
            for (size_t i = 0; i < at.Size(); ++i) ReportUnknownMembers<typename T::value_type>(at.Element(i));
        } else if constexpr (IsStringMap<T>::value) {
            if (!at.IsObject()) return;
            for (const auto& key : at.Keys()) ReportUnknownMembers<typename T::mapped_type>(at.Member(key));
        }
    }
};
