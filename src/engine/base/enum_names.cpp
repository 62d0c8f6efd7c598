#include "engine/base/enum_names.h"

#include <cctype>

std::string_view Detail::EnumeratorIn(std::string_view signature) {
    // A value without a name is spelled as a cast of its number, "(Fruit)7".
    signature = signature.substr(0, signature.rfind(']'));
    const std::string_view word = signature.substr(signature.find_last_of(" :)") + 1);
    return std::isdigit(static_cast<unsigned char>(word.front())) ? std::string_view() : word;
}
