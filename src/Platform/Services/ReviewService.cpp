/*
 * Journals each request and launch at once, then answers it later through StandIns. A granted
 * request yields a numbered ReviewInfo, which the caller passes to the launch, so the two journal
 * entries can be matched by id.
 */
#include "Platform/Services/ReviewService.h"

#include "Platform/Services/AnalyticsJournal.h"
#include "Platform/Services/StandIns.h"

namespace {

struct ReviewStandIn {
    /// The error code the request answers with (0: a flow is granted).
    int requestError = 0;
    float answerSeconds = 0.3f;
    /// The device has the store's services.
    bool storeServices = true;
    NAMED_FIELDS(ReviewStandIn, requestError, answerSeconds, storeServices)
};

ReviewStandIn Settings() {
    ReviewStandIn settings;
    StandIns::Read("review", settings);
    return settings;
}

}  // namespace

namespace ReviewService {

bool StoreServicesAvailable() { return Settings().storeServices; }

void RequestReviewFlow(const Tracked& owner, std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> answer) {
    static int nextId = 0;
    const ReviewStandIn settings = Settings();
    // Numbers start at 1 and are used up even by requests that will be refused, which leaves 0 to
    // mark a launch without information in the journal.
    const int id = ++nextId;
    AnalyticsJournal::Write("review", "request_flow", {{"id", int64_t(id)}});
    StandIns::AnswerLater(owner, settings.answerSeconds, [answer = std::move(answer), settings, id] {
        const auto code = ReviewErrorCode(settings.requestError);
        // Any code but NoError comes with a null pointer: a requestError of 3 answers
        // PlayStoreNotFound and no information. Passing that null on makes LaunchReviewFlow answer
        // ErrorLaunchingFlow.
        answer(code, code == ReviewErrorCode::NoError ? std::make_shared<ReviewInfo>(ReviewInfo{id}) : nullptr);
    });
}

void LaunchReviewFlow(const Tracked& owner, std::shared_ptr<ReviewInfo> info,
                      std::function<void(ReviewErrorCode)> answer) {
    AnalyticsJournal::Write("review", "launch_flow", {{"id", int64_t(info ? info->id : 0)}});
    StandIns::AnswerLater(owner, Settings().answerSeconds, [answer = std::move(answer), info] {
        answer(info ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow);
    });
}

}  // namespace ReviewService
