#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sodium.h>

namespace vantrel::test {

// A key pair made for one test run; the secret key never leaves memory.
struct SigningKey {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');

    SigningKey()
    {
        if (sodium_init() < 0)
            qFatal("libsodium cannot start");
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    // The detached Ed25519 signature over all of `data`, as release tooling makes it.
    QByteArray sign(const QByteArray& data) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(data.constData()),
                             static_cast<unsigned long long>(data.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }
};

// A portable archive as the release makes it: one top folder holding an
// executable `vantrel` (here a script that prints `says`), the portable
// marker and a resource. Returns the .tar.gz's bytes.
inline QByteArray portableArchive(const QString& workFolder, const QString& top, const QByteArray& says)
{
    QDir work(workFolder);
    work.mkpath(top + QStringLiteral("/resources"));
    QFile binary(work.filePath(top + QStringLiteral("/vantrel")));
    binary.open(QIODevice::WriteOnly);
    binary.write("#!/bin/sh\necho " + says + "\n");
    binary.close();
    binary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile marker(work.filePath(top + QStringLiteral("/vantrel-portable")));
    marker.open(QIODevice::WriteOnly);
    QFile resource(work.filePath(top + QStringLiteral("/resources/voice.txt")));
    resource.open(QIODevice::WriteOnly);
    resource.write(says);
    resource.close();
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-czf"), QStringLiteral("-"), QStringLiteral("-C"), workFolder, top});
    tar.waitForFinished();
    return tar.readAllStandardOutput();
}

// What a program prints, trimmed.
inline QByteArray outputOf(const QString& program)
{
    QProcess process;
    process.start(program, {});
    process.waitForFinished();
    return process.readAllStandardOutput().trimmed();
}

// A portable copy of 0.1.0 whose program prints "old", unpacked at
// <root>/Applications/Vantrel as the move into place leaves it; <root>/work
// is for making archives.
inline QString installPortableCopy(const QString& root)
{
    QDir(root).mkpath(QStringLiteral("work"));
    QDir(root).mkpath(QStringLiteral("Applications"));
    const QString applications = root + QStringLiteral("/Applications");
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzf"), QStringLiteral("-"), QStringLiteral("-C"), applications});
    tar.write(portableArchive(root + QStringLiteral("/work"), QStringLiteral("Vantrel-0.1.0-x86_64"), "old"));
    tar.closeWriteChannel();
    tar.waitForFinished();
    QDir(applications).rename(QStringLiteral("Vantrel-0.1.0-x86_64"), QStringLiteral("Vantrel"));
    return applications + QStringLiteral("/Vantrel");
}

} // namespace vantrel::test
