/*
 * Writes a random greeting into the text on enabling, and leaves the text alone when there are no
 * greetings.
 */
#include "DevTools/Tools/RandomGreetingMsg.h"

#include "Platform/Core/Random.h"
#include "Platform/UI/Text.h"

namespace Kestrun::Tools {

void RandomGreetingMsg::OnEnable() {
    Text* text = txtMsg.Get();
    if (!text || greetingMsg.empty()) return;
    text->SetText(greetingMsg[size_t(Random::Range(0, int(greetingMsg.size())))]);
}

}  // namespace Kestrun::Tools
