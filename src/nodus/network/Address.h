#pragma once

#include <string>

namespace Nodus::Network {

// Whether the text is a dotted IPv4 address, as the link's servers bind to and its clients connect to.
bool IsIPv4Address(const std::string& text);

} // namespace Nodus::Network
