// Harness.cpp: running executables of the build, PNG reading and the
// per-case folder of the end-to-end tests.
#include "tests/e2e/Harness.h"

#include <png.h>

#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/names/HostNames.h"

// Each run goes through RunProcess, which forks the executable, gathers both output streams
// through pipes under one deadline and turns the wait status into a RunResult. HostTest wraps this
// for a test case: SetUp makes the folder that scripts, shots and relative paths use, and
// RunKelvor and RunDemo start their program there with a preset clock. Picture then reads back
// what a shot line saved. Pictures named on the way collect in keep, and TearDown copies them out
// after a failure before it deletes the folder.
extern char** environ;

namespace e2e {

std::string KelvorPath() { return KELVOR_BINARY_DIR "/kelvor"; }
std::string DemoPath() { return KELVOR_BINARY_DIR "/device_demo"; }

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Applies the changes in order to a copy of this process's environment, so the last one for a name
// wins: "B=x" followed by a bare "B" leaves B unset.
static std::vector<std::string> Environment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  for (const std::string& change : changes) {
    std::string name = change.substr(0, change.find('='));
    // Matching the name together with its '=' keeps longer names apart: a change to TMP leaves
    // TMPDIR alone.
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  return env;
}

RunSpec Spec(std::vector<std::string> args, std::vector<std::string> env) {
  RunSpec spec;
  spec.args = std::move(args);
  spec.env = std::move(env);
  return spec;
}

// The monotonic clock keeps deadlines steady when the system time is set during a run.
static long long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

RunResult RunProcess(const std::string& executable, const RunSpec& spec) {
  RunResult result;
  // The pointer arrays below point into these strings, so env, executable and spec.args must stay
  // unchanged until the fork.
  std::vector<std::string> env = Environment(spec.env);
  std::vector<char*> argv{const_cast<char*>(executable.c_str())};
  for (const std::string& a : spec.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  int out[2], err[2];
  // Close-on-exec drops the child's original pipe ends at execve, while the copies dup2 puts on 1
  // and 2 do not carry the flag and stay open.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    result.err = "harness: pipe failed";
    return result;
  }
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // A failed chdir shows up as status 126 and a failed execve as 127. _exit leaves the test
    // process's copied stdio buffers and exit handlers alone.
    if (!spec.workingFolder.empty() && chdir(spec.workingFolder.c_str()) != 0) _exit(126);
    execve(executable.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  // The parent has to give up its write ends, or the reads below would never see end of file and
  // each run would last until its deadline.
  close(out[1]);
  close(err[1]);
  if (child < 0) {
    close(out[0]);
    close(err[0]);
    result.err = "harness: fork failed";
    return result;
  }
  long long deadline = NowMs() + spec.timeoutMs;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    long long left = deadline - NowMs();
    if (left <= 0) {
      result.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    int ready = poll(fds, 2, static_cast<int>(left));
    if (ready < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up is read as well, because buffered output may remain and only a read of 0 bytes
      // marks the end of the stream.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll skips negative descriptors, so a finished stream stays in the array while the other
        // one is still read.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  // The pipes may close before the child ends; wait for it, up to the deadline.
  while (true) {
    // Until the deadline this only checks once a millisecond. After a SIGKILL it blocks, so the
    // killed child is reaped and its status is known.
    pid_t done = waitpid(child, &status, result.timedOut ? 0 : WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) return result;
    if (NowMs() >= deadline) {
      result.timedOut = true;
      kill(child, SIGKILL);
      continue;
    }
    usleep(1000);
  }
  // A child killed at the deadline ends by signal 9 and so reports 128 + 9 = 137.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.exitStatus = 128 + WTERMSIG(status);
  return result;
}

bool WriteFile(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose comes first so that the file is closed even after a short write, and an error while
  // flushing counts as a failure too.
  return std::fclose(f) == 0 && ok;
}

bool ReadFile(const std::string& path, std::string* text) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  // Cleared only once the file is open: if it cannot be opened, the caller's text keeps its old
  // value.
  text->clear();
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
  std::fclose(f);
  return true;
}

bool ReadPng(const std::string& path, Image* image, std::string* error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    *error = path + ": " + png.message;
    return false;
  }
  // The format must be set before PNG_IMAGE_SIZE, which depends on it. RGB with a row stride of 0
  // gives the packed 3 bytes a pixel that Image::At indexes, 230400 bytes for 240 x 320.
  png.format = PNG_FORMAT_RGB;
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->rgb.assign(PNG_IMAGE_SIZE(png), 0);
  if (!png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr)) {
    *error = path + ": " + png.message;
    png_image_free(&png);
    return false;
  }
  return true;
}

static int RemoveEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

// FTW_DEPTH visits a folder after its contents, so remove finds it empty; FTW_PHYS removes
// symbolic links without following them. A failed removal stops the walk.
void RemoveTree(const std::string& path) { nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); }

void HostTest::SetUp() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kelvor-e2e-XXXXXX";
  // mkdtemp replaces the X's in place and so needs a writable, terminated buffer. If it fails,
  // folder stays empty and TearDown removes nothing.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  ASSERT_NE(mkdtemp(name.data()), nullptr) << "cannot make a folder for the case";
  folder = name.data();
}

void HostTest::TearDown() {
  if (HasFailure() && !keep.empty()) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string target = std::string(KELVOR_BINARY_DIR) + "/e2e-failures";
    mkdir(target.c_str(), 0755);
    for (const std::string& picture : keep) {
      std::string base = picture.substr(picture.find_last_of('/') + 1);
      std::string copy = target + "/" + info->test_suite_name() + "." + info->name() + "-" + base;
      std::string bytes;
      // A picture that was announced but never saved cannot be read and is passed over.
      if (ReadFile(picture, &bytes) && WriteFile(copy, bytes))
        std::printf("kept picture of the failing case: %s\n", copy.c_str());
    }
  }
  if (!folder.empty()) RemoveTree(folder);
}

std::string HostTest::Path(const std::string& name) const { return folder + "/" + name; }

std::string HostTest::Script(const std::string& text, const std::string& name) {
  std::string path = Path(name);
  EXPECT_TRUE(WriteFile(path, text)) << "cannot write " << path;
  return path;
}

void HostTest::KeepOnFailure(const std::string& picturePath) { keep.push_back(picturePath); }

std::string HostTest::Shot(const std::string& name) {
  KeepOnFailure(Path(name));
  return "shot " + Path(name) + "\n";
}

Image HostTest::Picture(const std::string& name) {
  Image image;
  std::string error;
  EXPECT_TRUE(ReadPng(Path(name), &image, &error)) << error;
  if (image.width != 240 || image.height != 320) {
    ADD_FAILURE() << name << " is " << image.width << " x " << image.height;
    image.width = 240;
    image.height = 320;
    image.rgb.assign(240 * 320 * 3, 0);
  }
  return image;
}

static RunResult RunWithClock(const std::string& executable, RunSpec spec) {
  // Put at the front, because Environment lets later changes win: a clock in the spec's own env
  // replaces this one.
  spec.env.insert(spec.env.begin(), std::string(hostnames::clockVariable) + "=12:00:00.000");
  return RunProcess(executable, spec);
}

Image WithTaskbarOf(Image picture, const Image& other) {
  if (picture.width != other.width || picture.height != other.height) return picture;
  // Rows are stored from the top, so the band is the start of the buffer: 240 * 26 * 3 = 18720
  // bytes for a device screen.
  const size_t band = static_cast<size_t>(picture.width) * 26 * 3;
  std::copy(other.rgb.begin(), other.rgb.begin() + band, picture.rgb.begin());
  return picture;
}

RunResult HostTest::RunKelvor(RunSpec spec) {
  if (spec.workingFolder.empty()) spec.workingFolder = folder;
  return RunWithClock(KelvorPath(), std::move(spec));
}
RunResult HostTest::RunDemo(RunSpec spec) {
  if (spec.workingFolder.empty()) spec.workingFolder = folder;
  return RunWithClock(DemoPath(), std::move(spec));
}

// Blank lines are kept and a last line without a line end still counts: "a\n\nb" gives "a", "" and
// "b", while empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace e2e
