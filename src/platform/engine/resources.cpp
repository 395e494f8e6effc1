#include "platform/engine/resources.h"

#include <string>

#include "platform/engine/log.h"

namespace cc {

void Resources::reportMissing(std::string_view path) {
    debugReport(std::string("missing resource \"") + std::string(path) + "\"");
}

}  // namespace cc
