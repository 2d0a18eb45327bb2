// The real game, killed with SIGKILL at random moments while a script writes every kind of saved state, then
// started again on the same folder. After each kill the save passes SQLite's integrity check, the game opens
// it as its own, and everything the script had seen committed is there.
//
// POCKET_DURABILITY_KILLS sets the number of kills (default 30), POCKET_DURABILITY_SEED the random seed.
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

enum class Kind { Int, Float, Text };

// One step of the plan: script lines, then what they store (when they store something known).
struct Entry {
    std::string lines;
    std::string key; // empty: stores nothing the check can predict
    Kind kind = Kind::Int;
    std::string value;       // as text; "?" any value (the unlock list)
    bool anyInRange = false; // while under way, any value of the slider's range (a drag writes as it goes)
};

Entry Step(std::string lines) {
    return {std::move(lines), "", Kind::Int, "", false};
}

Entry Write(std::string lines, std::string key, Kind kind, std::string value, bool anyInRange = false) {
    return {std::move(lines), std::move(key), kind, std::move(value), anyInRange};
}

int Env(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Plans one run: leaves the tutorial when it is not done yet, then loops over every writer the game has
// (the look slider, the unlock list saved at each play scene's end) and the stored state no screen writes
// yet (progress, tutorial flag, daily cooldown), each step followed by a print the harness reads back.
std::vector<Entry> Plan(int run, bool tutorialDone) {
    std::vector<Entry> plan;
    if (!tutorialDone)
        plan.push_back(
            Write("wait-scene 4\ntap BackButton\nwait-scene 1\n", "StorageItems", Kind::Text, "?"));
    else
        plan.push_back(Step("wait-scene 1\n"));
    for (int k = 0; k < 400; ++k) {
        const std::string n = std::to_string(run * 1000 + k);
        const std::string open = std::to_string(k % 2);
        // A packed UTC date (ticks plus 2^62) a day or so after 2022, as the cooldown stores it.
        const std::string end = std::to_string(4611686018427387904LL + 638000000000000000LL + run * 1000 + k);
        plan.push_back(Write("set-pref LevelProgress int " + n + "\n", "LevelProgress", Kind::Int, n));
        if (k == 1)
            plan.push_back(Write("set-pref Tutorial int 1\n", "Tutorial", Kind::Int, "1"));
        plan.push_back(
            Write("set-pref IsDailyMissionOpen int " + open + "\n", "IsDailyMissionOpen", Kind::Int, open));
        plan.push_back(Write("set-pref DailyMissionCoolDownEnd text " + end + "\n", "DailyMissionCoolDownEnd",
                             Kind::Text, end));
        plan.push_back(Write("wait-shown SettingsButton\ntap SettingsButton\nwait 0.3\nwait-shown "
                             "SensitivitySlider\ndrag SensitivitySlider " +
                                 std::string(k % 2 ? "2000" : "-2000") + " 0\nwait 0.1\n",
                             "Sensitivity", Kind::Float, k % 2 ? "1" : "0.1", true));
        plan.push_back(Step("tap SettingsPanelClose\nwait 0.3\n"));
        if (k % 8 == 4)
            plan.push_back(Write("wait-shown SandboxButton\ntap SandboxButton\nwait 0.3\nwait-shown "
                                 "SandboxMap0\ntap SandboxMap0\nwait-scene 2\n"
                                 "wait 0.3\ntap BackButton\nwait-scene 1\n",
                                 "StorageItems", Kind::Text, "?"));
    }
    return plan;
}

std::string ScriptText(const std::vector<Entry>& plan) {
    std::string text;
    for (size_t i = 0; i < plan.size(); ++i)
        text += plan[i].lines + "print \"committed " + std::to_string(i) + "\"\n";
    return text + "quit\n";
}

// What a key holds in the save, as text; none when absent.
std::optional<std::string> Stored(engine::SqlitePrefStore& store, const std::string& key, Kind kind) {
    if (!store.HasKey(key))
        return std::nullopt;
    switch (kind) {
    case Kind::Int:
        return std::to_string(store.GetInt(key, -1));
    case Kind::Float:
        return fmt::format("{}", store.GetFloat(key, -1));
    case Kind::Text:
        return store.GetString(key, "(not a text)");
    }
    return std::nullopt;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// Starts the game on `folder` with `script`; its prints come through `out`, its log goes to `logFile`.
pid_t StartGame(const std::filesystem::path& folder, const std::filesystem::path& script, int& out,
                const std::filesystem::path& logFile) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // No ad fills: the runs are about the save, and an ad screen would wait for a close tap that the script
    // never gives (headless frames are quick, so a run plays past the first interstitial's delay).
    std::vector<std::string> args = {POCKET_GAME,  "--headless",    "--ads",    "nofill",
                                     "--data-dir", folder.string(), "--script", script.string()};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, POCKET_GAME, &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    out = pipeEnds[0];
    return pid;
}

// The index of the last "committed N" line the game printed, -1 for none.
int LastCommitted(int out) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    int last = -1;
    for (size_t at = text.find("committed "); at != std::string::npos; at = text.find("committed ", at + 1))
        last = std::atoi(text.c_str() + at + 10);
    return last;
}
// Whether the save holds what it must for `key`: the value of the last committed write, or (while a write of
// the key was under way at the kill) that write's value, or for the slider any value along its drag.
bool Holds(const std::string& held, const std::string& expected, const Entry* inFlight, Kind kind) {
    if (held == expected || expected == "?")
        return true;
    if (!inFlight)
        return false;
    if (inFlight->value == held || inFlight->value == "?")
        return true;
    const float value = std::strtof(held.c_str(), nullptr);
    return kind == Kind::Float && inFlight->anyInRange && value >= 0.1f && value <= 1.0f;
}
} // namespace

TEST(Durability, AGameKilledAtRandomMomentsKeepsEverythingItCommittedAndAnIntactSave) {
    engine::Log::SetEchoToStderr(false);
    const int kills = Env("POCKET_DURABILITY_KILLS", 30);
    const auto seed =
        static_cast<unsigned>(Env("POCKET_DURABILITY_SEED", static_cast<int>(std::random_device{}())));
    SCOPED_TRACE("POCKET_DURABILITY_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(300, 6000);

    const auto folder =
        std::filesystem::temp_directory_path() / ("pocket-durability-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "save");
    const auto save = folder / "save" / "prefs.db";
    std::map<std::string, std::pair<Kind, std::string>> committed; // key -> kind and the value it must hold
    bool tutorialDone = false;
    int killed = 0;
    for (int run = 0; killed < kills; ++run) {
        ASSERT_LT(run, kills * 3) << "the game keeps ending before it is killed";
        const std::vector<Entry> plan = Plan(run, tutorialDone);
        const auto script = folder / "run.script";
        std::ofstream(script) << ScriptText(plan);

        int out = -1;
        const pid_t pid = StartGame(folder / "save", script, out, folder / "run.log");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        kill(pid, SIGKILL);
        const int last = std::min(LastCommitted(out), static_cast<int>(plan.size()) - 1);
        close(out);
        int status = 0;
        waitpid(pid, &status, 0);
        const bool byTheKill = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(byTheKill || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "run " << run << " failed; see " << (folder / "run.log");
        killed += byTheKill;
        std::printf("run %d: %s, last committed step %d of %zu\n", run, byTheKill ? "killed" : "ended", last,
                    plan.size());

        for (int i = 0; i <= last; ++i) {
            const Entry& entry = plan[static_cast<size_t>(i)];
            if (entry.key.empty())
                continue;
            // The unlock list does not change in this script: once stored, it must stay the same text.
            const bool known = entry.value == "?" && committed.count(entry.key);
            committed[entry.key] = {entry.kind, known ? committed[entry.key].second : entry.value};
        }
        const Entry* inFlight =
            last + 1 < static_cast<int>(plan.size()) ? &plan[static_cast<size_t>(last + 1)] : nullptr;

        ASSERT_EQ(IntegrityCheck(save), "ok") << "after run " << run;
        engine::SqlitePrefStore store(save);
        ASSERT_TRUE(store.isPersistent()) << "after run " << run;
        for (auto& [key, expected] : committed) {
            const auto held = Stored(store, key, expected.first);
            ASSERT_TRUE(held) << key << " is missing after run " << run << " (last committed step " << last
                              << ")";
            const Entry* flying = inFlight && inFlight->key == key ? inFlight : nullptr;
            ASSERT_TRUE(Holds(*held, expected.second, flying, expected.first))
                << key << " holds " << *held << " after run " << run << ", expected " << expected.second
                << " (last committed step " << last << ")";
            expected.second = *held;
        }
        tutorialDone = store.GetInt("Tutorial") == 1;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "save"))
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << entry.path() << " after run " << run;
    }
    std::filesystem::remove_all(folder);
}
