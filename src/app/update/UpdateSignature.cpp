/*
 * Reads an Ed25519 public key from text and checks a detached signature over a whole file with
 * libsodium. publicKey yields exactly crypto_sign_PUBLICKEYBYTES bytes or nothing. verifyFile
 * rejects any key or signature of the wrong length before opening the file, so an empty key simply
 * fails to verify.
 */
#include "app/update/UpdateSignature.h"

#include "platform/system/RegularFile.h"

#include <QFile>
#include <QRegularExpression>

#include <sodium.h>

namespace vantrel::UpdateSignature {

QByteArray publicKey(const QString& text)
{
    const QByteArray trimmed = text.trimmed().toLatin1();
    // Hex is tried first. Sixty-four hex digits make 32 bytes, while 32 bytes in base64 take 44
    // characters, so a valid key fits only one form.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    QByteArray key;
    if (hex.match(QString::fromLatin1(trimmed)).hasMatch()) {
        key = QByteArray::fromHex(trimmed);
    } else if (const auto decoded = QByteArray::fromBase64Encoding(trimmed, QByteArray::AbortOnBase64DecodingErrors)) {
        key = decoded.decoded;
    }
    // Text that decodes to any other length, or fails to decode, gives an empty key.
    return key.size() == crypto_sign_PUBLICKEYBYTES ? key : QByteArray();
}

bool verifyFile(const QString& path, const QByteArray& signature, const QByteArray& publicKey)
{
    // sodium_init returns 1 when already initialised and is negative only on failure, so calling
    // it on every check is fine.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return false;
    QFile file(path);
    // A non-empty result from openForReading means failure. An empty file is refused here, so map
    // is never asked for zero bytes.
    if (!RegularFile::openForReading(file).isEmpty() || file.size() <= 0)
        return false;
    // Mapped rather than read: the archive is never copied into memory.
    const uchar* bytes = file.map(0, file.size());
    if (!bytes)
        return false;
    const bool valid = crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()), bytes,
                                                   static_cast<unsigned long long>(file.size()),
                                                   reinterpret_cast<const unsigned char*>(publicKey.constData()))
                       == 0;
    // Unmapped on both outcomes before the result is returned.
    file.unmap(const_cast<uchar*>(bytes));
    return valid;
}

} // namespace vantrel::UpdateSignature
