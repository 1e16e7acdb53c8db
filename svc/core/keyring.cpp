// libsecret's headers come first: GLib names a struct member "signals".
#include <libsecret/secret.h>

#include "keyring.h"

#include <cstdlib>
#include <cstring>

namespace SvcKeyring {

namespace {

const SecretSchema* schema()
{
    static const SecretSchema s = {"org.wallclient.SealingKey",
                                   SECRET_SCHEMA_NONE,
                                   {{"data-folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

bool busThere()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return bus && *bus;
}

const char kHex[] = "0123456789abcdef";

} // namespace

int Lookup(const std::string& folder, std::string& key)
{
    key.clear();
    if (!busThere())
        return -1;
    GError* error = nullptr;
    gchar* text = secret_password_lookup_sync(schema(), nullptr, &error, "data-folder", folder.c_str(), nullptr);
    if (error) {
        g_error_free(error);
        if (text)
            secret_password_free(text);
        return -1;
    }
    if (!text)
        return 0;
    // Kept as hexadecimal text.
    const size_t n = std::strlen(text);
    bool ok = n % 2 == 0;
    for (size_t i = 0; ok && i < n; i += 2) {
        const char* hi = std::strchr(kHex, text[i]);
        const char* lo = std::strchr(kHex, text[i + 1]);
        ok = hi && lo && *hi && *lo;
        if (ok)
            key.push_back(static_cast<char>(((hi - kHex) << 4) | (lo - kHex)));
    }
    secret_password_free(text);
    if (!ok) {
        std::fill(key.begin(), key.end(), '\0');
        key.clear();
        return -1;
    }
    return 1;
}

bool Store(const std::string& folder, const std::string& key)
{
    if (!busThere())
        return false;
    std::string text;
    for (unsigned char c : key) {
        text.push_back(kHex[c >> 4]);
        text.push_back(kHex[c & 15]);
    }
    const std::string label = "wallclient sealing key (" + folder + ")";
    GError* error = nullptr;
    const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(),
                                                   nullptr, &error, "data-folder", folder.c_str(), nullptr);
    std::fill(text.begin(), text.end(), '\0');
    if (error) {
        g_error_free(error);
        return false;
    }
    return ok;
}

} // namespace SvcKeyring
