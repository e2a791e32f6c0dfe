// Where the tests find the GEF files made by others. They stay outside the
// repository (their licences differ), so a plain clone may not have them:
// a test that needs one starts with SKIP_WITHOUT_SAMPLES(), which skips it
// with the folder named, or fails it when TARVANE_REQUIRE_SAMPLES=1 (CI).
//
// The folder: the environment variable TARVANE_SAMPLES_DIR when set, else the
// one the build was configured with (../shared/samples beside the sources).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace samples
{

inline std::string dir()
{
    const char *fromEnvironment = std::getenv("TARVANE_SAMPLES_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return TARVANE_SAMPLES_DIR;
}

inline bool present()
{
    std::error_code error;
    return std::filesystem::is_directory(dir(), error);
}

inline bool required()
{
    const char *flag = std::getenv("TARVANE_REQUIRE_SAMPLES");
    return flag != nullptr && std::string(flag) == "1";
}

inline std::string missingText()
{
    return "third-party samples not found in " + dir() + "; set TARVANE_SAMPLES_DIR";
}

inline std::string path(const char *name)
{
    return dir() + "/" + name;
}

#ifdef QT_CORE_LIB
inline QString qpath(const char *name)
{
    return QString::fromStdString(path(name));
}

inline QString qdir()
{
    return QString::fromStdString(dir());
}
#endif

} // namespace samples

// Skips the running test when the samples are absent (fails it under
// TARVANE_REQUIRE_SAMPLES=1). Use at the top of a test body or SetUp().
#define SKIP_WITHOUT_SAMPLES()                                                                               \
    do {                                                                                                     \
        if (!::samples::present()) {                                                                         \
            if (::samples::required())                                                                       \
                FAIL() << ::samples::missingText() << " (TARVANE_REQUIRE_SAMPLES=1)";                        \
            GTEST_SKIP() << ::samples::missingText();                                                        \
        }                                                                                                    \
    } while (false)
