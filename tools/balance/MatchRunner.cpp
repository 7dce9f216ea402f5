/*
 * Plays a list of matches as child processes and collects one result for each that ended. A single
 * thread does it all in rounds: ask whether to stop, fill the free slots, poll each child, and
 * sleep briefly if none ended. A child writes its output to files in its own folder; once it
 * exits, those files are read to judge the match, and only then is the folder deleted. Each child
 * started is also waited for, so that no dead process is left behind.
 */
#include "MatchRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <thread>

#include "platform/files/Files.h"

extern char** environ;

namespace orv::balance {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr std::size_t kReasonLength = 160;

// A folder of its own under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "orvello-balance-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the pattern holds the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder: " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    fs::remove_all(path_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct RunningMatch {
  MatchPlan plan;
  pid_t pid = -1;
  fs::path folder;
  Clock::time_point started;
};

// A file that cannot be read counts as empty, which the callers treat as "no result" or "no
// message".
std::string ReadText(const fs::path& file) {
  return Files::ReadAllText(file).value_or("");
}

// The last line the game wrote to its error stream, shortened: it usually says why the run ended.
std::string LastLine(const std::string& text) {
  // Trailing blank lines are dropped first, so "start\nboom\n\n" gives "boom". Searching backwards
  // from that last character finds the break before the line.
  const std::size_t end = text.find_last_not_of("\r\n \t");
  if (end == std::string::npos) return {};
  const std::size_t newline = text.rfind('\n', end);
  const std::size_t start = newline == std::string::npos ? 0 : newline + 1;
  std::string line = text.substr(start, end + 1 - start);
  if (line.size() > kReasonLength) line = line.substr(0, kReasonLength) + "...";
  return line;
}

// Reads the error file, so it has to be called while the match's folder still exists.
std::string WithStderr(std::string why, const fs::path& folder) {
  const std::string last = LastLine(ReadText(folder / "err.txt"));
  return last.empty() ? why : why + ": " + last;
}

// Starts the game on the match; the pid, or -1 with errno set.
pid_t Spawn(const fs::path& game, const MatchPlan& plan, const fs::path& folder) {
  const std::string gameText = game.string(), map = std::to_string(plan.map),
                    seed = std::to_string(plan.seed), data = (folder / "data").string(),
                    out = (folder / "out.txt").string(), err = (folder / "err.txt").string();
  std::vector<std::string> args{gameText, "--headless", "--autoplay", "--map", map,
                                "--seed", seed,         "--data-dir", data};
  // The pointers lead into the strings of args, so args must be complete before they are taken and
  // must outlive the spawn. The null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game finds end of file on its input at once and cannot take keys from the terminal; its
  // two output streams go to separate files.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, gameText.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error code instead of setting errno. It is stored after the clean-up
  // call, which could otherwise overwrite it.
  if (error != 0) {
    errno = error;
    return -1;
  }
  return pid;
}

// Turns a wait status into a result. A signal is looked at first, because the exit status has a
// meaning only for a process that exited by itself. Exit status 0 is not enough: the output must
// also hold a readable result.
MatchResult Judge(const RunningMatch& match, int status) {
  const auto [map, seed] = match.plan;
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return MatchResult::Failure(
        map, seed,
        WithStderr("killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")",
                   match.folder));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return MatchResult::Failure(
        map, seed, WithStderr("exit status " + std::to_string(WEXITSTATUS(status)), match.folder));
  }
  auto result = MatchResult::FromReport(ReadText(match.folder / "out.txt"), map, seed);
  if (!result) return MatchResult::Failure(map, seed, WithStderr("printed no result", match.folder));
  return *result;
}

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", seconds);
  return text;
}

}  // namespace

std::vector<MatchPlan> MatchPlan::Campaign(int mapStep, int seeds) {
  constexpr int kCampaignMaps = 420;
  std::vector<MatchPlan> plan;
  // A step of 0 or less would never reach the end, so it gives an empty plan. Step 5 with 3 seeds
  // gives 84 maps and 252 matches.
  for (int map = 0; mapStep > 0 && map < kCampaignMaps; map += mapStep) {
    for (int seed = 1; seed <= seeds; ++seed) plan.push_back({map, seed});
  }
  return plan;
}

MatchRunner::MatchRunner(Settings settings) : settings_(std::move(settings)) {
  // With no slots at all, the loop in Run would never start a match and never end.
  settings_.jobs = std::max(1, settings_.jobs);
}

std::vector<MatchResult> MatchRunner::Run(const std::vector<MatchPlan>& plan,
                                          const Progress& progress) const {
  // Declared first, so it is destroyed last and takes all match folders with it however the
  // function is left.
  const ScratchFolder scratch;
  const int total = static_cast<int>(plan.size());
  std::deque<MatchPlan> waiting(plan.begin(), plan.end());
  std::vector<RunningMatch> running;
  std::vector<MatchResult> results;
  // Stores the result before reporting it, so the count passed on already includes this match.
  const auto finish = [&](MatchResult result) {
    results.push_back(std::move(result));
    if (progress) progress(results.back(), static_cast<int>(results.size()), total);
  };
  const auto timeout = std::chrono::duration<double>(settings_.timeoutSeconds);
  while (!waiting.empty() || !running.empty()) {
    if (settings_.stopRequested && settings_.stopRequested()) {
      for (const RunningMatch& match : running) {
        kill(match.pid, SIGKILL);
        // Waits until the process is really gone, so that it no longer writes into the folder
        // about to be removed.
        waitpid(match.pid, nullptr, 0);
      }
      break;
    }
    while (!waiting.empty() && static_cast<int>(running.size()) < settings_.jobs) {
      RunningMatch match;
      match.plan = waiting.front();
      waiting.pop_front();
      // Map and seed name the folder, so it is unique as long as the plan holds no pair twice.
      match.folder = scratch.path() /
                     ("map" + std::to_string(match.plan.map) + "-seed" + std::to_string(match.plan.seed));
      std::error_code error;
      fs::create_directories(match.folder / "data", error);
      match.pid = Spawn(settings_.game, match.plan, match.folder);
      // A match that cannot start still counts as ended and takes no slot; the loop goes on to the
      // next one.
      if (match.pid < 0) {
        finish(MatchResult::Failure(match.plan.map, match.plan.seed,
                                    "cannot start " + settings_.game.string() + ": " + std::strerror(errno)));
        continue;
      }
      match.started = Clock::now();
      running.push_back(std::move(match));
    }
    bool ended = false;
    for (auto it = running.begin(); it != running.end();) {
      int status = 0;
      std::optional<MatchResult> result;
      // With WNOHANG the call returns 0 while the child runs. It comes before the time check, so a
      // match that has ended is judged by its result even if the limit has just passed.
      if (waitpid(it->pid, &status, WNOHANG) == it->pid) {
        result = Judge(*it, status);
      } else if (Clock::now() - it->started > timeout) {
        kill(it->pid, SIGKILL);
        waitpid(it->pid, &status, 0);
        result = MatchResult::Failure(it->plan.map, it->plan.seed,
                                      "timed out after " + Seconds(settings_.timeoutSeconds));
      }
      if (!result) {
        ++it;
        continue;
      }
      std::error_code error;
      // The result has been read by now. Removing the folder here keeps only the running matches
      // on disk.
      fs::remove_all(it->folder, error);
      it = running.erase(it);
      finish(std::move(*result));
      ended = true;
    }
    // Skipped after a match has ended, so that its slot is filled without delay.
    if (!ended) std::this_thread::sleep_for(kPollInterval);
  }
  return results;
}

std::string MatchRunner::ProgressLine(int done, int total, int won, int failed, double elapsedSeconds) {
  std::string line = "balance: " + std::to_string(done) + "/" + std::to_string(total) + " matches, " +
                     std::to_string(won) + " won";
  if (failed > 0) line += ", " + std::to_string(failed) + " failed";
  // No estimate before the first match, which would divide by zero, nor after the last. With 37 of
  // 120 done in 18 s, the 83 left give 18 * 83 / 37, about 40 s.
  if (done > 0 && done < total) {
    const double eta = elapsedSeconds * (total - done) / done;
    line += ", eta " + std::to_string(static_cast<long>(std::lround(eta))) + " s";
  }
  return line;
}

}  // namespace orv::balance
