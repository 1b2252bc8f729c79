#include "Platform/Core/Log.h"

int main() {
    Log::Info("Tintgate");
    return 0;
}
