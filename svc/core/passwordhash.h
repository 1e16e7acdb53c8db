#pragma once
// Salted password hashes of users: "pbkdf2-sha256$iterations$salt$hash"
// (salt and hash in base64). Plain passwords are never stored.

#include <QByteArray>
#include <QString>

class CPasswordHash
{
public:
    static constexpr int kDefaultIterations = 10000;

    // A fresh random 16-byte salt on every call.
    static QString Make(const QString& password, int iterations = kDefaultIterations);
    // Also with an explicit salt, for reproducible output.
    static QString MakeWithSalt(const QString& password, const QByteArray& salt, int iterations);
    // True when the password matches; false for any malformed stored form.
    static bool Verify(const QString& password, const QString& stored);
    // True when the text has the stored form (not necessarily a match).
    static bool IsHashForm(const QString& stored);
};
