#pragma once

// The store's in-app review: ask for a review flow, then launch it with what the request gave back. Both answer
// later, on the main loop, with an error code. Here a stand-in answers as the "review" section of the stand-ins'
// file says, and writes each call to the analytics journal.

#include <functional>
#include <memory>

#include "Platform/Core/Handle.h"

namespace ReviewService {

enum class ReviewErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, PlayStoreNotFound = 3 };

/// What a successful request hands back, for the launch.
struct ReviewInfo {
    int id = 0;
};

/// Whether the device has the store's services, without which there is no review to ask for.
bool StoreServicesAvailable();
/// Asks for a review flow; `answer` gets the error code and, on success, the flow's information.
void RequestReviewFlow(const Tracked& owner, std::function<void(ReviewErrorCode, std::shared_ptr<ReviewInfo>)> answer);
/// Launches the flow; `answer` gets the error code once the store is done with it.
void LaunchReviewFlow(const Tracked& owner, std::shared_ptr<ReviewInfo> info,
                      std::function<void(ReviewErrorCode)> answer);

}  // namespace ReviewService
