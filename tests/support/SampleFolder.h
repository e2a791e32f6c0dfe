// Where the tests and benchmarks find the GEF files made by others. They stay
// outside the repository (their licences differ), so a plain clone may not
// have them. The folder: the environment variable TARVANE_SAMPLES_DIR when
// set, else the one the build was configured with (../shared/samples beside
// the sources). TARVANE_REQUIRE_SAMPLES=1 (CI) turns a missing folder into a
// failure instead of a skip.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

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
