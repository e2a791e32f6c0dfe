#pragma once
// Helpers for the reading tests: GEF texts written to a private folder, which
// also serves as TMP for the reader's temporary files.
#include "SonvelTestSupport.h"
#include "support/Samples.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

inline std::string samplePath(const char *name)
{
    return samples::path(name);
}

inline std::string testDataPath(const char *name)
{
    return std::string(TARVANE_TEST_DATA_DIR) + "/" + name;
}

// A folder of its own for each test, removed afterwards.
class ScratchFolder
{
  public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sonvel-read-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (mkdtemp(name.data()) != nullptr)
            path_ = name.data();
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    const std::string &path() const { return path_; }

    std::string write(const std::string &name, const std::string &bytes) const
    {
        const std::string file = path_ + "/" + name;
        std::ofstream out(file, std::ios::binary);
        out << bytes;
        return file;
    }

    // Names of the files in the folder.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto &e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename().string());
        return names;
    }

  private:
    std::string path_;
};

// Sets an environment variable for the lifetime of the object.
class ScopedEnv
{
  public:
    ScopedEnv(const char *name, const std::string &value) : name_(name)
    {
        if (const char *old = std::getenv(name))
            old_ = old;
        had_ = std::getenv(name) != nullptr;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

  private:
    const char *name_;
    std::string old_;
    bool had_ = false;
};

// Each test reads files from its own folder, with the reader's temporary
// files going to a TMP folder that tests can inspect.
class GefReadTest : public GefLibraryTest
{
  protected:
    void SetUp() override
    {
        GefLibraryTest::SetUp();
        tmp_ = std::make_unique<ScopedEnv>("TMP", tmpFolder.path());
    }
    void TearDown() override
    {
        tmp_.reset();
        GefLibraryTest::TearDown();
    }

    // Reads the GEF text from a file of the scratch folder.
    int32_t readText(const std::string &gef, const char *name = "test.gef")
    {
        return read_gef(files.write(name, gef).c_str());
    }

    ScratchFolder files;
    ScratchFolder tmpFolder;

  private:
    std::unique_ptr<ScopedEnv> tmp_;
};

// A header of a GEF 1.1.0 file with the given further lines (each ending in
// a line feed), then "#EOH=" and the data.
inline std::string gefFile(const std::string &lines, const std::string &data)
{
    return "#GEFID= 1, 1, 0\n" + lines + "#EOH=\n" + data;
}
