/*
 * Tests that one holder at a time can own a data folder, and that ownership ends both when the
 * lock object goes and when its process is killed. A refusal is a null result with the reason
 * written into the string passed in. The second test needs a real child process, with a pipe to
 * tell the parent when the lock is held.
 */
#include "platform/files/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace orv {
namespace {

TEST(DataFolderLock, OneHolderAtATime) {
  test::TempFolder folder;
  std::string why;
  auto first = DataFolderLock::TryAcquire(folder / "data", why);
  ASSERT_NE(first, nullptr) << why;
  // A second holder, even in the same process, is refused and told who holds the folder.
  EXPECT_EQ(DataFolderLock::TryAcquire(folder / "data", why), nullptr);
  EXPECT_NE(why.find("is in use by another Orvello (process " + std::to_string(::getpid()) + ")"),
            std::string::npos)
      << why;
  // Destroying the lock object is what releases the folder.
  first.reset();
  EXPECT_NE(DataFolderLock::TryAcquire(folder / "data", why), nullptr) << why;
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
  test::TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string why;
    auto lock = DataFolderLock::TryAcquire(folder.path(), why);
    const char ok = lock ? 'y' : 'n';
    // The byte is sent after the attempt, so the parent's blocking read cannot finish before the
    // outcome is settled. The child leaves through _exit, which skips the destructors and would
    // otherwise let it delete the parent's temporary folder.
    if (::write(ready[1], &ok, 1) != 1) ::_exit(2);
    ::pause();
    ::_exit(0);
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  std::string why;
  EXPECT_EQ(DataFolderLock::TryAcquire(folder.path(), why), nullptr);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_NE(DataFolderLock::TryAcquire(folder.path(), why), nullptr) << why;
}

TEST(DataFolderLock, ALinkUnderTheLockNameIsRefused) {
  test::TempFolder folder;
  test::TempFolder elsewhere;
  std::filesystem::create_symlink(elsewhere / "target", folder / DataFolderLock::kFileName);
  std::string why;
  EXPECT_EQ(DataFolderLock::TryAcquire(folder.path(), why), nullptr);
  EXPECT_NE(why.find("cannot be used"), std::string::npos) << why;
  // Opening the lock file through the link would have created the target.
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "target"));
}

}  // namespace
}  // namespace orv
