#pragma once

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace vantrel::test {

// The environment for a program under test that keeps all of its files
// (data, settings, caches) in `home`, on the test's own display.
inline QProcessEnvironment isolatedEnvironment(const QTemporaryDir& home)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_CACHE_HOME", home.filePath("cache"));
    env.insert("HOME", home.path());
    env.remove("QT_QPA_PLATFORM");
    // In English, whatever language the machine running the tests is in.
    env.insert("LANG", "C.UTF-8");
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(variable);
    return env;
}

} // namespace vantrel::test
