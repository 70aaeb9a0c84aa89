#pragma once

#include <QByteArray>
#include <QString>

// Updates are signed with Ed25519: a plain detached signature over the whole
// file (not the pre-hashed Ed25519ph), so any standard tool makes them, e.g.
// libsodium's crypto_sign_detached or `openssl pkeyutl -sign -rawin`.
namespace vantrel::UpdateSignature {

// A public key written as base64 or hex; empty unless it is 32 bytes.
QByteArray publicKey(const QString& text);

// True only when `signature` (64 bytes) is `publicKey`'s over the file's
// every byte. A file that cannot be read does not verify.
bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey);

} // namespace vantrel::UpdateSignature
