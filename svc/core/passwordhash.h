#pragma once
// Salted password hashes of users. New hashes are Argon2id in libsodium's
// string form ("$argon2id$v=19$m=...,t=...,p=1$salt$hash"); the older
// "pbkdf2-sha256$iterations$salt$hash" form (salt and hash in base64) is
// still verified and replaced at the next successful login. Plain passwords
// are never stored. A stored hash that asks more work than the limits below
// is refused, never computed.

#include <QByteArray>
#include <QString>

class CPasswordHash
{
public:
    // The iterations of the PBKDF2 form that earlier versions wrote.
    static constexpr int kDefaultIterations = 10000;
    // The most a stored PBKDF2 hash may ask.
    static constexpr int kMaxPbkdf2Iterations = 100000;

    // Argon2id with a fresh random salt; empty when it cannot be computed
    // (out of memory).
    static QString Make(const QString& password);
    // The PBKDF2 form with an explicit salt, for reproducible site files.
    static QString MakeWithSalt(const QString& password, const QByteArray& salt, int iterations);
    // True when the password matches; false for any malformed stored form
    // or one beyond the limits.
    static bool Verify(const QString& password, const QString& stored);
    // True when the text has a stored form within the limits (not
    // necessarily a match).
    static bool IsHashForm(const QString& stored);
    // True when a hash in that form should be made anew from the password
    // once it has been verified: PBKDF2, or Argon2id with other limits.
    static bool NeedsRehash(const QString& stored);

    // Tests: new hashes at libsodium's minimum limits (svc_testseam.h).
    static void SetQuickForTests(bool quick);
};
