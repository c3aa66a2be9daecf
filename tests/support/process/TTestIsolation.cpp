// Linked into every test program as an object, so it runs before main: the
// program gets a home folder of its own under the temporary folder, and every
// per-user folder that the caller did not set points inside it. A test run by
// hand, outside ctest, then never reads or writes the real home folder; the
// folder is removed when the program ends.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

std::string &ownHome()
{
    static std::string path;
    return path;
}

void removeOwnHome()
{
    std::error_code ignored;
    if (!ownHome().empty())
        std::filesystem::remove_all(ownHome(), ignored);
}

__attribute__((constructor)) void isolateFromTheRealHome()
{
    // A test program started by another one (a child it may kill) lives in
    // its parent's home: a folder of its own would outlive a killed child.
    if (const char *parent = std::getenv("TOMARY_TEST_HOME"); parent && *parent)
        return;
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tomary-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return;
    ownHome() = pattern;
    std::atexit(removeOwnHome);
    setenv("HOME", pattern.c_str(), 1);
    setenv("TOMARY_TEST_HOME", pattern.c_str(), 1);
    const struct
    {
        const char *variable;
        const char *folder;
    } folders[] = {{"XDG_CONFIG_HOME", "/.config"},
                   {"XDG_DATA_HOME", "/.local/share"},
                   {"XDG_CACHE_HOME", "/.cache"},
                   {"XDG_STATE_HOME", "/.local/state"},
                   {"XDG_RUNTIME_DIR", "/runtime"}};
    for (const auto &f : folders) {
        const char *set = std::getenv(f.variable);
        if (set && *set)
            continue;
        const std::string path = pattern + f.folder;
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        setenv(f.variable, path.c_str(), 1);
    }
}

} // namespace
