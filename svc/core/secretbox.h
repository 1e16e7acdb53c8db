#pragma once
// Authenticated encryption of stored secrets (libsodium secretbox:
// XSalsa20-Poly1305) with a per-installation key kept in the data folder
// ("secret.key", 32 random bytes, mode 0600, made on first use and never
// replaced). Stored form: "enc1:" + base64(nonce | ciphertext).

#include <QString>
#include <string>

class CSecretBox
{
public:
    static const char* const kPrefix;   // "enc1:"

    // True when the text carries the stored-form prefix.
    static bool IsSealed(const std::string& text);

    // 0 and the stored form; "" stays "". 6 when no key can be had.
    static int Seal(const std::string& plain, std::string& sealed);
    // 0 and the plain text; "" gives "". 2 for a text that is not in the
    // stored form or fails authentication, 6 when no key can be had; out
    // is empty on failure.
    static int Open(const std::string& sealed, std::string& plain);

    // The key file of the current data folder.
    static QString KeyFilePath();
    // Forgets the keys read so far (tests that replace the data folder).
    static void ForgetKeys();
};
