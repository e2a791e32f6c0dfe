// Where the tests and benchmarks find the GEF files made by others. They stay
// outside the repository (their licences differ), so a plain clone may not
// have them. The folder comes from the environment variable TARVANE_SAMPLES_DIR
// only, read at run time: CTest sets it for each test from the build's cache
// variable of that name (../shared/samples beside the sources unless
// configured otherwise), and ./dev bench exports it. No object file carries the
// path, so a compiler cache shared between clones cannot hand one clone the
// samples of another. TARVANE_REQUIRE_SAMPLES=1 (CI) turns a missing folder
// into a failure instead of a skip.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace samples
{

// The folder, or empty when the variable is not set.
inline std::string dir()
{
    const char *fromEnvironment = std::getenv("TARVANE_SAMPLES_DIR");
    return fromEnvironment != nullptr ? fromEnvironment : "";
}

inline bool present()
{
    std::error_code error;
    return !dir().empty() && std::filesystem::is_directory(dir(), error);
}

inline bool required()
{
    const char *flag = std::getenv("TARVANE_REQUIRE_SAMPLES");
    return flag != nullptr && std::string(flag) == "1";
}

inline std::string missingText()
{
    if (dir().empty())
        return "third-party samples: TARVANE_SAMPLES_DIR is not set; set it to their folder";
    return "third-party samples not found in " + dir() +
           "; set TARVANE_SAMPLES_DIR to their folder (for CTest: the build's CMake cache variable)";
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
