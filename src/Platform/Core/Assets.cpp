#include "Platform/Core/Assets.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "Platform/Core/Log.h"

namespace fs = std::filesystem;

void Assets::SetRoots(fs::path shippedRoot, fs::path overrideRoot) {
    shipped = std::move(shippedRoot);
    overrides = std::move(overrideRoot);
}

fs::path Assets::Find(std::string_view relative) {
    std::error_code error;
    if (!overrides.empty()) {
        fs::path candidate = overrides / relative;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    fs::path candidate = shipped / relative;
    if (fs::is_regular_file(candidate, error)) return candidate;
    return {};
}

std::optional<std::string> Assets::ReadText(std::string_view relative) {
    const fs::path path = Find(relative);
    if (path.empty()) {
        Log::Error("Missing asset \"{}\"", relative);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("Cannot read asset \"{}\"", path.string());
        return std::nullopt;
    }
    return text.str();
}

fs::path Assets::DefaultRoot(const char* argv0) {
    std::error_code error;
    // The program's own file, wherever it was started from: a name found on the PATH says nothing of its folder.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) program = fs::weakly_canonical(fs::path(argv0), error);
    // Beside the program or above it (a build folder), or where an installation puts them (prefix/share/tintgate).
    for (fs::path dir = program.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / "assets", error)) return dir / "assets";
        if (fs::is_directory(dir / "share/tintgate/assets", error)) return dir / "share/tintgate/assets";
        if (dir == dir.root_path()) break;
    }
#ifdef TINTGATE_SOURCE_ASSETS
    return TINTGATE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}
