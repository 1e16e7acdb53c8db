#pragma once
// Authenticated encryption of stored secrets (libsodium secretbox:
// XSalsa20-Poly1305) with a key per data folder (32 random bytes, made on
// first use and never replaced) kept outside it: in the user's keyring when
// a Secret Service answers, else in the user's config folder
// ("wallclient/keys/<folder digest>/secret.key", 0600 in 0700 folders). A
// data folder copied elsewhere finds no key there: its secrets stay sealed.
// The key file an earlier version left in the data folder is moved out on
// first use. Stored form: "enc1:" + base64(nonce | ciphertext).

#include <QString>
#include <functional>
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

    // The key file of the current data folder in the config folder (used
    // when no keyring answers); its folder is made when missing.
    static QString KeyFilePath();
    // Where earlier versions kept it: "secret.key" in the data folder.
    static QString LegacyKeyFilePath();
    // Forgets the keys read so far (tests that replace the data folder).
    static void ForgetKeys();

    // Tests: the keyring (lookup: 1 found, 0 none, -1 no answer; store:
    // taken) and the folder of key files; null functions and an empty
    // folder: none, and a folder of the process's own.
    static void SetKeyringForTests(std::function<int(const QString&, std::string&)> lookup,
                                   std::function<bool(const QString&, const std::string&)> store);
    static void SetKeyFolderForTests(const QString& folder);
};
