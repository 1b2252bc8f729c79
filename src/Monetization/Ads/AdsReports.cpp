#include "Monetization/Ads/AdsReports.h"

#include <fmt/core.h>

#include "Monetization/Ads/AdConstants.h"
#include "Platform/Core/EnumNames.h"
#include "Platform/Core/Log.h"

void AdsReports::Send(AdsReport report) {
    if (AdConstants::UseLogs)
        Log::Info("Advert report {} {} {}", EnumName(report.kind), EnumName(report.network), report.text);
    if (auto handler = sink) handler(report);
}

void AdsReports::CrashLog(std::string_view call, std::string_view what) {
    Send({.kind = AdsReportKind::CrashLog, .text = fmt::format("crashlog: {}{}", call, what)});
}
