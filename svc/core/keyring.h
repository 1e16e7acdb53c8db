#pragma once
// The user's keyring through the freedesktop Secret Service (libsecret):
// the sealing key of a data folder, stored under the folder's path. Used
// only when a session bus is there; every call answers at once otherwise.

#include <string>

namespace SvcKeyring {

// 1 and the key stored for the folder, 0 when none is stored, -1 when no
// keyring answered.
int Lookup(const std::string& folder, std::string& key);
// Stores the key for the folder; false when no keyring took it.
bool Store(const std::string& folder, const std::string& key);

} // namespace SvcKeyring
