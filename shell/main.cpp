// The program: reads the command line, starts the SDL platform and the
// audio layer, and runs the start-up sequence.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "diagnostics/app_state.h"
#include "diagnostics/binio.h"
#include "diagnostics/clock.h"
#include "diagnostics/game_folders.h"
#include "diagnostics/log.h"
#include "diagnostics/paths.h"
#include "diagnostics/random.h"
#include "diagnostics/version.h"
#include "graphics/device.h"
#include "graphics/draw.h"
#include "graphics/window.h"
#include "platform/audio.h"
#include "platform/sdl_bench.h"
#include "platform/sdl_platform.h"
#include "shell/harness.h"
#include "shell/main_loop.h"
#include "shell/options.h"
#include "shell/startup.h"

namespace {

bool headlessRun = false;

std::string ExecutableFolder() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string CurrentFolder() {
    char buf[4096];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

std::string Absolute(const std::string& path, const std::string& base) {
    return !path.empty() && path[0] == '/' ? path : base + "/" + path;
}

// Reads and checks the script; files it names are taken from the folder
// the program was started in.
bool LoadScript(const std::string& file, const std::string& startFolder, std::vector<ScriptCommand>* script) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadWholeFile(Absolute(file, startFolder), &bytes, &why)) {
        std::fprintf(stderr, "gemhaven: cannot read script %s: %s\n", file.c_str(), why.c_str());
        return false;
    }
    std::string error;
    if (!ParseScript(std::string(bytes.begin(), bytes.end()), script, &error)) {
        std::fprintf(stderr, "gemhaven: script %s %s\n", file.c_str(), error.c_str());
        return false;
    }
    for (ScriptCommand& c : *script)
        if (c.kind == CMD_SHOT || c.kind == CMD_DUMP) c.text = Absolute(c.text, startFolder);
    return true;
}

double CounterClock() { return Platform.CounterMs(); }

void RenderAudio(double ms) { AudioRenderMs(ms); }

void PrintSummary() {
    if (headlessRun) std::printf("headless run: %s\n", HarnessSummary().c_str());
    std::fflush(stdout);
}

// The window's close request: handed to the main loop while it runs,
// otherwise the program ends at once.
void OnCloseRequest() {
    if (!HandleCloseRequest()) return;
    ReleaseGraphics();
    WriteRunLog("MainForm", "Application End.");
    PrintSummary();
    Audio().Close();
    ShutdownSdlPlatform();
    std::exit(0);
}

// A player must hear at once that nothing they play will be kept, not find
// it out at the next start: said when the folder the game writes in (the
// per-user folder of an installed game) cannot be written.
void WarnIfReadOnly(const std::string& home) {
    std::string saves = GamePath("saves");
    struct stat info;
    bool savesFolder = stat(saves.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (FolderWritable(home) && (!savesFolder || FolderWritable(saves))) return;
    std::string message = "the folder " + home + " cannot be written: players, scores and games will not be saved";
    std::fprintf(stderr, "gemhaven: %s\n", message.c_str());
    WriteRunLog("WarnIfReadOnly", message, true);
}

// The game's folders: --home names one for everything; otherwise the data
// beside the program or in its installation, and the per-user folder for
// what the game writes when that is where it must go.
GameFolders FindGameFolders(const LaunchOptions& options, const std::string& startFolder) {
    if (!options.home.empty()) {
        GameFolders folders;
        folders.install = folders.home = Absolute(options.home, startFolder);
        return folders;
    }
    return ChooseGameFolders(ExecutableFolder(), UserDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

// --bench-reference: the bare costs the benchmark divides the game's by,
// on the headless renderer at the benchmark's 1280 x 1024.
int RunBenchReference(const GameFolders& folders) {
    SdlPlatformOptions sdlOptions;
    sdlOptions.headless = true;
    std::string error;
    if (!InstallSdlPlatform(sdlOptions, &error)) {
        std::fprintf(stderr, "gemhaven: %s\n", error.c_str());
        return 1;
    }
    BareReference ref;
    bool ok = MeasureBareReference(folders.install, 1280, 1024, 60, &ref, &error);
    ShutdownSdlPlatform();
    if (!ok) {
        std::fprintf(stderr, "gemhaven: %s\n", error.c_str());
        return 1;
    }
    std::printf("reference pictures %d decode_cpu_ms %.1f frame_cpu_ms %.2f size %dx%d\n", ref.pictures,
                ref.decodeCpuMs, ref.frameCpuMs, ref.width, ref.height);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    std::string error;
    if (!ParseLaunchOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "gemhaven: %s\n%s", error.c_str(), LaunchUsage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", LaunchUsage());
        return 0;
    }
    if (options.version) {
        std::printf("gemhaven %s\n", GameVersion());
        return 0;
    }
    std::string startFolder = CurrentFolder();
    GameFolders folders = FindGameFolders(options, startFolder);
    if (options.benchReference) return RunBenchReference(folders);
    std::vector<ScriptCommand> script;
    if (!options.script.empty() && !LoadScript(options.script, startFolder, &script)) return HARNESS_EXIT_SCRIPT;
    std::string folderError;
    if (folders.perUser && !PrepareUserFolder(folders, &folderError))
        std::fprintf(stderr, "gemhaven: %s\n", folderError.c_str());
    // Relative paths start from the folder the game writes in, or from the
    // installation when that folder could not be made.
    if (chdir(folders.home.c_str()) != 0 && chdir(folders.install.c_str()) != 0) {
        std::fprintf(stderr, "gemhaven: cannot enter the installation directory %s\n", folders.install.c_str());
        return 1;
    }
    SetHomeDir(folders.home);
    SetInstallDir(folders.install);
    WarnIfReadOnly(folders.home);
    SeedRandom(options.hasSeed ? options.seed : uint64_t(std::time(nullptr)));
    headlessRun = options.headless;

    SdlPlatformOptions sdlOptions;
    sdlOptions.headless = options.headless;
    sdlOptions.desktopWidth = options.desktopWidth;
    sdlOptions.desktopHeight = options.desktopHeight;
    sdlOptions.vsync = options.vsync;
    sdlOptions.plainDrawing = options.plainDrawing;
    sdlOptions.drawEveryFrame = options.noFrameSkip;
    if (!InstallSdlPlatform(sdlOptions, &error)) {
        std::fprintf(stderr, "gemhaven: %s\n", error.c_str());
        WriteRunLog("InstallSdlPlatform", error, true);
        return 1;
    }
    InstallAudioLayer(OpenALAudioLayer(options.headless));
    if (!options.audioOut.empty() && !AudioStartCapture(options.audioOut.c_str()))
        std::fprintf(stderr, "gemhaven: cannot write %s\n", options.audioOut.c_str());
    SetClockSource(CounterClock);
    // The real clock paces presents to the display; the virtual clock runs
    // as fast as it can and never sleeps.
    FramePacing = options.stepMs <= 0;
    SetCloseHook(OnCloseRequest);
    NewGameLevel = options.fromLevel;
    if (options.headless || options.stepMs > 0 || !options.script.empty() || options.autoplay) {
        HarnessSettings settings;
        settings.headless = options.headless;
        settings.stepMs = options.stepMs;
        settings.autoplay = options.autoplay;
        settings.autoplayThinkMs = options.autoplayThinkMs;
        settings.autoplayLevels = options.autoplayLevels;
        settings.autoplayFirstTry = options.autoplayFirstTry;
        settings.drawAll = options.drawAll;
        settings.scriptGiven = !options.script.empty();
        StartHarness(settings, script);
        if (options.headless) SetClockAdvanceListener(RenderAudio);
    }

    int status = Form_Load();
    if (status != 0) std::fprintf(stderr, "gemhaven: start-up failed: %s\n", StartupFailure.c_str());
    PrintSummary();
    Audio().Close();
    ShutdownSdlPlatform();
    return status;
}
