// PeerListener.cpp: the first device's side of the peer protocol. Requests
// touch the window manager, so they are answered on the device's thread; the
// listener thread only accepts, checks the peer's user and waits.
#include "platform/host/peer/PeerListener.h"

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/host/peer/PeerWire.h"

namespace peerlistener {
namespace {

std::mutex mutex;
std::condition_variable answered;
bool stopping = false;
bool threadRunning = false;
pthread_t thread;
int listener = -1;
void (*wakeMain)(void*) = nullptr;
void* wakeContext = nullptr;

// The request handed to the device's thread; sequence numbers tell a late
// answer from the answer to the request still waiting.
char pendingLine[peerwire::LineCapacity];
char pendingAnswer[64];
unsigned pendingSequence = 0, answeredSequence = 0;
bool pending = false;

// Waits (a few seconds at most) for the device's thread to answer line.
void HandOver(const char* line, char* answer, int capacity) {
  std::unique_lock<std::mutex> lock(mutex);
  std::snprintf(pendingLine, sizeof pendingLine, "%s", line);
  unsigned sequence = ++pendingSequence;
  pending = true;
  lock.unlock();
  wakeMain(wakeContext);
  lock.lock();
  bool done =
      answered.wait_for(lock, std::chrono::seconds(3), [&] { return answeredSequence == sequence || stopping; });
  if (done && answeredSequence == sequence) {
    std::snprintf(answer, capacity, "%s", pendingAnswer);
  } else {
    pending = false;
    std::snprintf(answer, capacity, "0");
  }
}

// One connection carries one request.
void Serve(int fd, bool handOver) {
  if (!peerwire::SameUser(fd)) return;
  peerwire::SetTimeouts(fd, 2000);
  char line[peerwire::LineCapacity];
  if (!peerwire::ReadLine(fd, line, sizeof line)) return;
  char answer[64];
  if (handOver && std::strcmp(line, "ping") != 0) HandOver(line, answer, sizeof answer);
  else peerwire::Answer(line, answer, sizeof answer);
  peerwire::WriteLine(fd, answer);
}

void* Listen(void*) {
  for (;;) {
    int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      if (error == EINTR || error == ECONNABORTED) continue;
      std::unique_lock<std::mutex> lock(mutex);
      if (stopping) return nullptr;
      if (error != EMFILE && error != ENFILE && error != ENOBUFS && error != ENOMEM) return nullptr;
      // Out of descriptors or memory: the connection waits in the backlog.
      // Pause before trying again rather than spin; a stop still wakes us.
      if (answered.wait_for(lock, std::chrono::milliseconds(100), [] { return stopping; })) return nullptr;
      continue;
    }
    Serve(fd, true);
    close(fd);
  }
}

}  // namespace

void Start(int listenFd, void (*wake)(void*), void* context) {
  if (threadRunning) return;
  listener = listenFd;
  wakeMain = wake;
  wakeContext = context;
  stopping = false;
  threadRunning = pthread_create(&thread, nullptr, Listen, nullptr) == 0;
}

bool AnswerPending() {
  std::unique_lock<std::mutex> lock(mutex);
  if (!pending) return false;
  char line[peerwire::LineCapacity];
  std::memcpy(line, pendingLine, sizeof line);
  unsigned sequence = pendingSequence;
  pending = false;
  lock.unlock();
  char answer[64];
  peerwire::Answer(line, answer, sizeof answer);
  lock.lock();
  if (sequence == pendingSequence) {
    std::memcpy(pendingAnswer, answer, sizeof answer);
    answeredSequence = sequence;
    answered.notify_all();
  }
  return true;
}

void ServeWaiting(int listenFd) {
  if (threadRunning) {
    AnswerPending();
    return;
  }
  for (;;) {
    pollfd ready{listenFd, POLLIN, 0};
    if (poll(&ready, 1, 0) != 1 || !(ready.revents & POLLIN)) return;
    int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    Serve(fd, false);
    close(fd);
  }
}

void Stop(int listenFd) {
  if (!threadRunning) return;
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
    answered.notify_all();
  }
  // Wakes the thread out of accept.
  shutdown(listenFd, SHUT_RDWR);
  pthread_join(thread, nullptr);
  threadRunning = false;
}

}  // namespace peerlistener
