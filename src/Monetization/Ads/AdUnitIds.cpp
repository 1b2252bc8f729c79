/*
 * Reads the ad unit ids from the deployment's settings on the first call to Get and keeps them for
 * the rest of the run. The fields are filled first, then tested against the form their network
 * uses. An id that fails is reported at its own place in the document and emptied, so callers get
 * a well-formed id or an empty one.
 */
#include "Monetization/Ads/AdUnitIds.h"

#include <cctype>
#include <string_view>

#include "Platform/Core/Data.h"
#include "Platform/Core/Log.h"

namespace {

bool AllOf(std::string_view text, size_t length, int (*test)(int)) {
    if (text.size() != length) return false;
    // The character tests are undefined for negative values, which a plain char may hold for a
    // byte above 127, hence the cast.
    for (char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return true;
}
int IsLowerHex(int c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
int IsUpperHex(int c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); }

// In "x-pub-1234567890123456/1234567890" pub is 1 and slash is 22, so 22 - 1 - 5 gives the 16
// digits between them. The marker itself holds no slash, so once slash lies after pub the
// subtraction cannot wrap.
bool IsDirectUnit(std::string_view id) {
    const size_t pub = id.find("-pub-");
    const size_t slash = id.find('/');
    if (pub == std::string_view::npos || pub == 0 || slash == std::string_view::npos || slash < pub) return false;
    return AllOf(id.substr(pub + 5, slash - pub - 5), 16, isdigit) && AllOf(id.substr(slash + 1), 10, isdigit);
}

void Check(const DataCursor& parent, std::string_view field, std::string& id, bool (*valid)(std::string_view),
           std::string_view form) {
    // An empty id is a format not served, not a fault.
    if (id.empty() || valid(id)) return;
    parent.Member(field).Fault(fmt::format("\"{}\" is not {}", id, form));
    id.clear();
}

}  // namespace

const AdUnitIds& AdUnitIds::Get() {
    static const AdUnitIds ids = [] {
        AdUnitIds read;
        const DataDocument document = DataDocument::LoadAsset(kFile);
        if (document.IsValid()) {
            ReadData(document.Root(), read);
            const DataCursor direct = document.Root().Member("direct");
            const DataCursor mediation = document.Root().Member("mediation");
            constexpr std::string_view kDirectForm = "an ad unit id (prefix-pub-16 digits/10 digits)";
            for (auto [field, id] :
                 {std::pair<std::string_view, std::string*>{"interstitial", &read.direct.interstitial},
                  {"rewarded", &read.direct.rewarded},
                  {"banner", &read.direct.banner},
                  {"appOpen", &read.direct.appOpen},
                  {"mediumRectangle", &read.direct.mediumRectangle}})
                Check(direct, field, *id, IsDirectUnit, kDirectForm);
            Check(
                direct, "testDevice", read.direct.testDevice,
                [](std::string_view id) { return AllOf(id, 32, IsUpperHex); }, "32 upper-case hexadecimal digits");
            for (auto [field, id] :
                 {std::pair<std::string_view, std::string*>{"interstitial", &read.mediation.interstitial},
                  {"rewarded", &read.mediation.rewarded},
                  {"banner", &read.mediation.banner},
                  {"mediumRectangle", &read.mediation.mediumRectangle}})
                Check(
                    mediation, field, *id, [](std::string_view id) { return AllOf(id, 16, IsLowerHex); },
                    "16 lower-case hexadecimal digits");
        }
        // Comes after the checks, because they raise their faults through cursors into this
        // document.
        document.ReportFaults();
        return read;
    }();
    return ids;
}
