/*
 * Builds a configuration with a new decorator and the given safe mode.
 */
#include "markdown/configuration.h"

namespace markdown {

TConfiguration::TConfiguration(bool safe) : Fdecorator(std::make_unique<TDecorator>()), FsafeMode(safe) {}

} // namespace markdown
