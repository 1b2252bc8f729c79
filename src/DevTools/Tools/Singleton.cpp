/*
 * Turns a mangled type name into a readable one without its enclosing scopes, or uses the mangled
 * name if demangling fails.
 */
#include "DevTools/Tools/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kestrun::Tools::singleton_detail {

std::string ShortTypeName(const char* mangled) {
    int status = 0;
    // The demangler allocates the result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const size_t templateStart = name.find('<');
    // Searching back from the first '<' ignores scopes inside template arguments: "A::B<C::D>"
    // gives "B<C::D>".
    const size_t lastScope = name.rfind("::", templateStart);
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

}  // namespace Kestrun::Tools::singleton_detail
