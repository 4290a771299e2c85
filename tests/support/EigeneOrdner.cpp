// Every test and benchmark process works in folders of its own. Before main() runs, and so
// before any QApplication, home, configuration, cache, data, runtime and temporary folder point
// into one fresh folder: Qt's file dialog keeps its history in the configuration folder, Qt makes
// a runtime folder under /tmp when none is set, the writing window saves its settings, and a
// test's scratch files follow TMPDIR. None of that may reach the files of the user who runs the
// tests or benchmarks. Under ctest the launcher (eigene_ordner.sh) has set the folders up and
// checks what a test left; run by hand, the folder goes when the process ends.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class EigeneOrdner {
public:
    EigeneOrdner()
    {
        if (std::getenv("BREVANTOLIN_TESTORDNER"))
            return;
        const char* temp = std::getenv("TMPDIR");
        std::string muster = std::string(temp && *temp ? temp : "/tmp") + "/brevantolin-test.XXXXXXXX";
        if (!::mkdtemp(muster.data()))
            Abbrechen(muster);
        FWurzel = muster;
        // The runtime folder must be the user's alone, or Qt refuses it; the temporary folder is
        // open to all as /tmp is, for the tests that save as another user.
        if (::chmod(FWurzel.c_str(), 0755) != 0)
            Abbrechen(FWurzel);
        for (const auto& [variable, name, rechte] : {std::tuple{"HOME", "home", 0700},
                                                     {"XDG_CONFIG_HOME", "config", 0700},
                                                     {"XDG_CACHE_HOME", "cache", 0700},
                                                     {"XDG_DATA_HOME", "data", 0700},
                                                     {"XDG_RUNTIME_DIR", "run", 0700},
                                                     {"TMPDIR", "tmp", 01777}}) {
            const std::string pfad = FWurzel + '/' + name;
            if (::mkdir(pfad.c_str(), 0700) != 0 || ::chmod(pfad.c_str(), mode_t(rechte)) != 0)
                Abbrechen(pfad);
            ::setenv(variable, pfad.c_str(), 1);
        }
        ::setenv("BREVANTOLIN_TESTORDNER", FWurzel.c_str(), 1);
    }
    ~EigeneOrdner()
    {
        if (FWurzel.empty())
            return;
        std::error_code fehler;
        std::filesystem::remove_all(FWurzel, fehler);
    }
    EigeneOrdner(const EigeneOrdner&) = delete;
    EigeneOrdner& operator=(const EigeneOrdner&) = delete;

private:
    // Without folders of its own a test would write into the user's: it does not start.
    [[noreturn]] static void Abbrechen(const std::string& pfad)
    {
        std::fprintf(stderr, "cannot create %s: %s\n", pfad.c_str(), std::strerror(errno));
        std::_Exit(1);
    }

    std::string FWurzel;
};

const EigeneOrdner eigeneOrdner;

} // namespace
