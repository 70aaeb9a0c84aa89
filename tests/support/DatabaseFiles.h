#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>

#include <SQLiteCpp/Database.h>

namespace vantrel::test {

// SHA-256 of a file's bytes (empty when it cannot be read).
inline QByteArray digest(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// Rows of about 200 bytes; the default spreads the file over a couple of
// hundred pages.
inline void fillPages(const QString& path, int rows = 2000)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " + std::to_string(rows)
            + ") INSERT INTO hydrationLog (amountML, loggedAt) SELECT x, hex(randomblob(100)) FROM n");
}

// The ways a database file is found damaged.
enum class Damage { RandomBytes, Truncated, MiddlePagesOverwritten };

inline void damage(const QString& path, Damage how)
{
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    QRandomGenerator random(7);
    auto noise = [&](qsizetype size) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = static_cast<char>(random.bounded(256));
        return bytes;
    };
    switch (how) {
    case Damage::RandomBytes:
        f.resize(0);
        f.write(noise(64 * 1024));
        break;
    case Damage::Truncated:
        f.resize(f.size() / 2);
        break;
    case Damage::MiddlePagesOverwritten:
        f.seek(f.size() / 2 / 4096 * 4096);
        f.write(noise(5 * 4096));
        break;
    }
}

} // namespace vantrel::test
