// Harness.h: shared helpers of the end-to-end tests: run an executable of the
// build (the program or the device demo) with arguments and environment, with
// a timeout; write scripts; read PNG screenshots; keep a failing case's
// pictures beside the build for a look.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// Executables of this build tree.
std::string KelvorPath();  // KELVOR_BINARY_DIR "/kelvor"
std::string DemoPath();    // KELVOR_BINARY_DIR "/device_demo"
bool Exists(const std::string& path);

struct RunSpec {
  std::vector<std::string> args;  // after argv[0]
  // Environment changes: "NAME=VALUE" sets, a bare "NAME" removes.
  std::vector<std::string> env;
  std::string workingFolder;  // empty: the test's own
  int timeoutMs = 30000;
};

// A run with these arguments and environment changes, other fields default.
RunSpec Spec(std::vector<std::string> args, std::vector<std::string> env = {});

struct RunResult {
  int exitStatus = -1;  // exit code; 128 + signal when killed by a signal
  bool timedOut = false;
  std::string out, err;
};

// Runs executable (fork/exec, no shell); stdin is /dev/null. A run that
// outlives the timeout is killed and reported with timedOut set.
RunResult RunProcess(const std::string& executable, const RunSpec& spec);

// Whole-file helpers; false on failure.
bool WriteFile(const std::string& path, const std::string& text);
bool ReadFile(const std::string& path, std::string* text);

// The lines of text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel
  Rgb At(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return Rgb{p[0], p[1], p[2]};
  }
  bool operator==(const Image&) const = default;
};

// picture with the device's taskbar band (its top 26 rows) taken from other,
// of the same size: the screen a continued game shows once its replay is
// over, whose taskbar clock is the time now and not the session's.
Image WithTaskbarOf(Image picture, const Image& other);

// Reads an 8-bit RGB (or RGBA/grey, converted) PNG; on failure false with a
// reason in error.
bool ReadPng(const std::string& path, Image* image, std::string* error);

// The usual test case: a fresh private folder for its files (removed after
// the case), scripts written there, and pictures that are copied to
// KELVOR_BINARY_DIR/e2e-failures/ (path printed) when the case fails.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A path inside the case's folder.
  std::string Path(const std::string& name) const;
  // Writes text to name in the case's folder; returns its path.
  std::string Script(const std::string& text, const std::string& name = "run.script");
  // Pictures to keep if the case fails.
  void KeepOnFailure(const std::string& picturePath);
  // The script line "shot PATH" for a picture name in the case's folder,
  // kept if the case fails.
  std::string Shot(const std::string& name);
  // That picture, read back; a missing or wrongly sized one fails the case
  // and reads as a black screen.
  Image Picture(const std::string& name);
  // Runs the program / the demo with the fixed clock 12:00:00.000 (a case's
  // environment may set another), started in the case's folder by default.
  RunResult RunKelvor(RunSpec spec);
  RunResult RunDemo(RunSpec spec);

  std::string folder;

 private:
  std::vector<std::string> keep;
};

// Removes a folder and everything in it.
void RemoveTree(const std::string& path);

}  // namespace e2e
