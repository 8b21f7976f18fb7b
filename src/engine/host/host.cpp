/*
 * Finds the running application's host, and lets through to its OpenWebAddress only addresses that
 * begin with a web scheme in lower case.
 */
#include "engine/host/host.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace vandrel {

Host& Host::Current() { return Application::Current().GetHost(); }

void Host::OpenLink(const std::string& address) {
  if (address.starts_with("http://") || address.starts_with("https://")) return OpenWebAddress(address);
  if (!address.empty()) LogWarning("Refused to open \"{}\", which is not a web address", address);
}

}  // namespace vandrel
