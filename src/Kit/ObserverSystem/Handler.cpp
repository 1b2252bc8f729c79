/*
 * Logs the refusal of key-only handlers, so the handler templates need no logger.
 */
#include "Kit/ObserverSystem/Handler.h"

#include "Kit/Logger/LogSystem.h"

namespace handler_detail {

void WarnUncallable() {
    LogSystem::LogWarning("A handler made from a key alone cannot be subscribed: it has nothing to call");
}

}  // namespace handler_detail
