#include "Platform/Services/WebProbe.h"

#include "Platform/Services/StandIns.h"

namespace {
struct NetworkDelay {
    float requestSeconds = 0.1f;
    NAMED_FIELDS(NetworkDelay, requestSeconds)
};
}  // namespace

namespace WebProbe {

void Get(const Tracked& owner, std::string_view /*address*/, std::function<void(bool reached)> answer) {
    NetworkDelay delay;
    StandIns::Read("network", delay);
    // Online is asked when the answer runs, so settings reloaded during the wait count.
    StandIns::AnswerLater(owner, delay.requestSeconds, [answer = std::move(answer)] { answer(StandIns::Online()); });
}

}  // namespace WebProbe
