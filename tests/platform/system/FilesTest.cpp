// FilesTest.cpp: relative names land in the storage folder; the help viewer
// only opens plain page names from its own folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/System.h"
#include "platform/system/Storage.h"

namespace {

// mkdtemp writes the final name over the X's, so the pattern is a local array and not a literal.
// The caller empties the folder before rmdir, which refuses one with files in it.
std::string MakeFolder() {
  char pattern[] = "/tmp/kelvor-files-XXXXXX";
  return mkdtemp(pattern);
}

// The old content is written through the full path and the file then opened by its bare name, so a
// size of 0 shows both that the name led to the storage folder and that the file was emptied.
TEST(Files, CreateAlwaysEmptiesAFileInTheStorageFolder) {
  std::string folder = MakeFolder();
  sys::SetStorageFolder(folder.c_str());
  std::string path = folder + "/log.txt";
  int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_EQ(write(fd, "old", 3), 3);
  close(fd);

  HANDLE h = CreateFileW(L"log.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(h));
  EXPECT_FALSE(CloseHandle(h));  // a handle closes once

  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);
  unlink(path.c_str());
  rmdir(folder.c_str());
}

TEST(Files, NotFoundInTheProcessFolder) {
  std::string folder = MakeFolder();
  sys::SetStorageFolder(folder.c_str());
  std::string here = MakeFolder();
  char previous[1024];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(here.c_str()), 0);
  HANDLE h = CreateFileW(L"new.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // Back to the former folder before anything about the handle is asserted, since a failed ASSERT
  // returns at once and would leave later tests running in the wrong folder.
  ASSERT_NE(chdir(previous), -1);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  CloseHandle(h);
  EXPECT_EQ(access((folder + "/new.txt").c_str(), F_OK), 0);
  EXPECT_NE(access((here + "/new.txt").c_str(), F_OK), 0);
  unlink((folder + "/new.txt").c_str());
  rmdir(folder.c_str());
  rmdir(here.c_str());
}

TEST(Files, OpenExistingOfAMissingFileFails) {
  std::string folder = MakeFolder();
  sys::SetStorageFolder(folder.c_str());
  EXPECT_EQ(CreateFileW(L"absent.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  rmdir(folder.c_str());
}

TEST(HelpViewer, RecordsThePageBesideTheExecutable) {
  sys::SetHelpViewer("/opt/game", true);
  // Requests are compared with the count before, so those of earlier tests do not matter; the new
  // one has the old count as its index.
  int before = sys::HelpRequestCount();
  WCHAR line[] = L"Guide.htm#Main_Contents";
  EXPECT_TRUE(CreateProcessW(L"PegHelp.exe", line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  ASSERT_EQ(sys::HelpRequestCount(), before + 1);
  EXPECT_STREQ(sys::HelpRequest(before), "file:///opt/game/Guide.htm#Main_Contents");
}

TEST(HelpViewer, RefusesOtherProgramsAndPathsOutOfItsFolder) {
  sys::SetHelpViewer("/opt/game", true);
  int before = sys::HelpRequestCount();
  WCHAR up[] = L"../secret.htm#x";
  WCHAR deep[] = L"sub/page.htm";
  // A page name that is accepted elsewhere, so with "sh" only the program's name can be the reason
  // for the refusal.
  WCHAR plain[] = L"Guide.htm";
  EXPECT_FALSE(CreateProcessW(L"PegHelp.exe", up, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateProcessW(L"PegHelp.exe", deep, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateProcessW(L"sh", plain, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(sys::HelpRequestCount(), before);
}

// The request returns at once and leaves no process behind, whatever the
// desktop's opener does; when it cannot start, or gives up (a browser that
// refuses to run), one line on the device's error output says that the page
// could not be opened and where it is.
TEST(HelpViewer, APageThatCannotBeOpenedIsToldWithWhereItIs) {
  // Holds no xdg-open itself, only the subfolder that does. With PATH set to bin the opener is not
  // found; with PATH set to refusing the script runs and ends with 4.
  std::string bin = MakeFolder();
  const std::string refusing = bin + "/refusing";
  ASSERT_EQ(mkdir(refusing.c_str(), 0700), 0);
  {
    std::FILE* opener = std::fopen((refusing + "/xdg-open").c_str(), "w");
    ASSERT_NE(opener, nullptr);
    std::fputs("#!/bin/sh\nexit 4\n", opener);
    // Closed before it is run, as Linux does not execute a file that is open for writing. The
    // script names /bin/sh in full, so it needs nothing from the shortened PATH.
    std::fclose(opener);
    ASSERT_EQ(chmod((refusing + "/xdg-open").c_str(), 0700), 0);
  }
  const struct {
    std::string path;
    std::string told;
  } cases[] = {
      {bin,
       "kelvor: the help page could not be opened (cannot start xdg-open: No such file or directory); it is "
       "/opt/game/Guide.htm\n"},
      {refusing,
       "kelvor: the help page could not be opened (xdg-open ended with status 4); it is /opt/game/Guide.htm\n"},
  };
  // Copied, because the pointer from getenv may not survive the setenv calls below.
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    setenv("PATH", c.path.c_str(), 1);
    int errors[2];
    ASSERT_EQ(pipe(errors), 0);
    // Error output goes into the pipe while the request is made. The spare write end is closed, so
    // that descriptor 2 and what child processes inherit from it are all that keep the pipe open.
    int saved = dup(2);
    dup2(errors[1], 2);
    close(errors[1]);
    sys::SetHelpViewer("/opt/game", false);
    WCHAR line[] = L"Guide.htm#Main_Contents";
    bool started = CreateProcessW(L"PegHelp.exe", line, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr);
    // This also closes the test's own last write end; without it the read loop below would not see
    // the end of the pipe.
    dup2(saved, 2);
    close(saved);
    sys::SetHelpViewer("/opt/game", true);
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(started);
    errno = 0;
    // With WNOHANG, 0 would mean a child still running and a positive number one just reaped. Only
    // -1 with ECHILD says that there is no child at all.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD) << "a child is left to reap";
    std::string told;
    // The line may come after CreateProcessW has returned, so each read waits up to 5 seconds. The
    // loop ends when read gives 0, once every write end is closed, or when the wait runs out, so a
    // stuck opener cannot hang the test.
    pollfd ready{errors[0], POLLIN, 0};
    char buffer[256];
    ssize_t n;
    while (poll(&ready, 1, 5000) == 1 && (n = read(errors[0], buffer, sizeof buffer)) > 0) told.append(buffer, n);
    close(errors[0]);
    EXPECT_EQ(told, c.told);
  }
  unlink((refusing + "/xdg-open").c_str());
  rmdir(refusing.c_str());
  rmdir(bin.c_str());
}

// A host with a browser of its own is handed the page and the anchor apart;
// a name reaching out of the help folder never gets to it.
TEST(HelpViewer, HandsPlainPagesToTheHostsOwnOpener) {
  // Static, so that the opener can reach it without a capture; cleared because it keeps its value
  // when the test is repeated in one process.
  static std::string opened;
  opened.clear();
  sys::SetHelpViewer("", false);
  sys::SetHelpPageOpener(
      [](const char* page, const char* anchor) { opened += std::string(page) + "|" + anchor + ";"; });
  WCHAR withAnchor[] = L"Guide.htm#Main_Contents";
  WCHAR without[] = L"Guide.htm";
  WCHAR up[] = L"../Guide.htm";
  EXPECT_TRUE(
      CreateProcessW(L"PegHelp.exe", withAnchor, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_TRUE(CreateProcessW(L"PegHelp.exe", without, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateProcessW(L"PegHelp.exe", up, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, nullptr));
  // The opener and the viewer setting outlive the test, so both are put back before the check.
  sys::SetHelpPageOpener(nullptr);
  sys::SetHelpViewer("/opt/game", true);
  // Each accepted page adds "page|anchor;". The page without an anchor gives "Guide.htm|;", its
  // anchor empty and not null, and the refused name adds nothing.
  EXPECT_EQ(opened, "Guide.htm|Main_Contents;Guide.htm|;");
}

}  // namespace
