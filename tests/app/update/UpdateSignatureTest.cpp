/*
 * Tests UpdateSignature. publicKey accepts the 32-byte public key as base64 or hex, ignoring outer
 * whitespace and letter case, and returns an empty result for anything else. verifyFile accepts a
 * file only when its exact bytes carry a valid signature under the given key. A changed byte, a
 * length change, the wrong key, a bad or empty signature, an empty key, a missing file and an
 * empty file are all refused.
 */
#include "UpdateFixtures.h"
#include "app/update/UpdateSignature.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace UpdateSignature = vantrel::UpdateSignature;

namespace {

TEST(UpdateSignatureTest, ReadsThePublicKeyInBase64OrHex)
{
    const vantrel::test::SigningKey key;
    EXPECT_EQ(UpdateSignature::publicKey(key.publicKey.toBase64()), key.publicKey);
    EXPECT_EQ(UpdateSignature::publicKey(" " + key.publicKey.toHex().toUpper() + "\n"), key.publicKey);
    // Refused: empty input, 31 bytes, the secret key, 63 hex digits and plain text.
    for (const QByteArray& wrong : {QByteArray(), key.publicKey.left(31).toBase64(), key.secretKey.toBase64(),
                                    key.publicKey.toHex().left(63), QByteArray("not a key at all")})
        EXPECT_TRUE(UpdateSignature::publicKey(wrong).isEmpty()) << wrong.toStdString();
}

class SignedFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fills 300,000 bytes with i * 7 % 251, so the contents repeat the same way on every run;
        // byte 40, for example, is 280 % 251 = 29.
        contents = QByteArray(300'000, '\0');
        for (int i = 0; i < contents.size(); ++i)
            contents[i] = static_cast<char>(i * 7 % 251);
        signature = key.sign(contents);
    }

    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath("update.tar.gz");
        QFile file(path);
        // Truncate makes each write replace the previous file at the same path.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    vantrel::test::SigningKey key;
    QByteArray contents;
    QByteArray signature;
};

TEST_F(SignedFileTest, VerifiesOnlyTheSignedBytesUnderTheRightKey)
{
    EXPECT_TRUE(UpdateSignature::verifyFile(write(contents), signature, key.publicKey));

    QByteArray flipped = contents;
    flipped[150'000] = static_cast<char>(flipped[150'000] ^ 0x01);
    EXPECT_FALSE(UpdateSignature::verifyFile(write(flipped), signature, key.publicKey)) << "a flipped byte";
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents.chopped(1)), signature, key.publicKey)) << "truncated";
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents + "x"), signature, key.publicKey)) << "extended";

    const vantrel::test::SigningKey other;
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents), signature, other.publicKey)) << "another key";
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents), other.sign(contents), key.publicKey)) << "signed by another";

    QByteArray badSignature = signature;
    badSignature[3] = static_cast<char>(badSignature[3] ^ 0x80);
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents), badSignature, key.publicKey));
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents), {}, key.publicKey)) << "no signature";
    EXPECT_FALSE(UpdateSignature::verifyFile(write(contents), signature, {})) << "no key";
}

TEST_F(SignedFileTest, AFileThatCannotBeReadDoesNotVerify)
{
    EXPECT_FALSE(UpdateSignature::verifyFile(dir.filePath("missing"), signature, key.publicKey));
    // An empty file is refused even with a valid signature over empty contents.
    EXPECT_FALSE(UpdateSignature::verifyFile(write({}), key.sign({}), key.publicKey));
}

} // namespace
