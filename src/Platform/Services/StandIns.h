#pragma once

// The local stand-ins for the outside services (adverts, analytics, remote configuration, consent, review, crash
// reports). The game speaks to each service through a small interface of its own in this folder; here, every one is
// answered by a stand-in that behaves as assets/Services/stand_ins.json says, so that offline, no fill, errors,
// silence and low memory can each be played. Nothing opens a socket.
//
// The file has one object per service; each stand-in reads its own section into a struct with a field table:
//
//     struct AdvertStandIn { bool fill = true; float loadSeconds = 1; NAMED_FIELDS(AdvertStandIn, fill, loadSeconds) };
//     AdvertStandIn settings;
//     StandIns::Read("adverts", settings);

#include <functional>
#include <string>
#include <string_view>

#include "Platform/Core/Data.h"
#include "Platform/Core/Handle.h"

namespace StandIns {

/// The path of the settings, among the assets.
inline constexpr std::string_view kFile = "Services/stand_ins.json";

/// The section `name` of the settings as a cursor (not present when the file or the section is missing). The file
/// is read and checked once; faults are logged naming the file and the field.
DataCursor Section(std::string_view name);

/// Reads section `name` into `out`; fields the file leaves out keep their defaults. False when the section is
/// missing or has faults (which are logged).
template <class T>
bool Read(std::string_view name, T& out) {
    const DataCursor section = Section(name);
    return section.IsPresent() && ReadData(section, out);
}

/// Whether the device is online, as the "network" section says (true when it says nothing).
bool Online();
/// The free memory the device reports, in kB ("device" section; plenty when it says nothing).
long FreeMemoryKb();

/// Runs `answer` `seconds` from now in real time, on the main loop, unless `owner` is gone by then: how a stand-in
/// answers, since a real service never answers within the call that asked it. A negative delay never answers (a
/// silent service).
void AnswerLater(const Tracked& owner, float seconds, std::function<void()> answer);

/// Reads the settings again on the next use (tests that change the file).
void Reload();

}  // namespace StandIns
