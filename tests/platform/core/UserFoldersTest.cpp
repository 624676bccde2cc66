/*
 * Checks which folders the lookups return for different environment settings. Each test puts
 * variables in place through a scoped guard, calls the lookup and compares paths, and the guard's
 * destructor then undoes the change so that later cases start from the old environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/UserFolders.h"

namespace {

namespace fs = std::filesystem;
using engine::UserFolders;

// Sets one variable for the test's life and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because setenv or unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, which is a different case from setting it to an empty
        // string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFolders, AnUnsetEmptyOrRelativeVariableFallsBackUnderTheHomeFolder) {
    const ScopedVariable home("HOME", "/home/player");
    struct Case {
        const char* variable;
        fs::path (*folder)();
        const char* fallback;
    };
    const Case cases[] = {{"XDG_DATA_HOME", &UserFolders::dataHome, "/home/player/.local/share"},
                          {"XDG_CACHE_HOME", &UserFolders::cacheHome, "/home/player/.cache"},
                          {"XDG_STATE_HOME", &UserFolders::stateHome, "/home/player/.local/state"}};
    for (const Case& c : cases) {
        // The cast gives the list one element type; a bare nullptr beside string literals would
        // not deduce.
        for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
            const ScopedVariable variable(c.variable, ignored);
            EXPECT_EQ(c.folder(), fs::path(c.fallback)) << c.variable << "=" << (ignored ? ignored : "(unset)");
        }
        const ScopedVariable variable(c.variable, "/elsewhere");
        EXPECT_EQ(c.folder(), fs::path("/elsewhere")) << c.variable;
    }
}

TEST(UserFolders, DataDirsKeepTheirOrderAndDropRelativeEntries) {
    {
        const ScopedVariable dirs("XDG_DATA_DIRS", nullptr);
        EXPECT_EQ(UserFolders::dataDirs(), (std::vector<fs::path>{"/usr/local/share", "/usr/share"}));
    }
    // Splits into "/opt/share", "", "relative", "/usr/share/" and "". Only the two absolute
    // entries stay, the second with its trailing slash, which path equality does tell apart.
    const ScopedVariable dirs("XDG_DATA_DIRS", "/opt/share::relative:/usr/share/:");
    EXPECT_EQ(UserFolders::dataDirs(), (std::vector<fs::path>{"/opt/share", "/usr/share/"}));
}

} // namespace
