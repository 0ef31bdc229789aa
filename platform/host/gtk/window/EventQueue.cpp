// EventQueue.cpp: the device-level events the window's handlers make, kept in
// order until the host takes them, and the desktop's main loop run until one
// waits.
#include <time.h>

#include <atomic>

#include "platform/host/gtk/window/WindowParts.h"

namespace gtkwindow {
namespace {

// More than the device's input ring: the host stops taking when the ring is
// full, and the window goes on queueing meanwhile.
constexpr int Capacity = 1024;
Event ring[Capacity];
int head = 0, count = 0;
std::atomic<bool> peerAsked{false};

gboolean OnPeer(gpointer) {
  if (peerAsked.exchange(false)) Queue(Event{EventKind::Peer, 0, 0, 0, 0, 0});
  return G_SOURCE_REMOVE;
}

gboolean OnTimeout(gpointer flag) {
  *static_cast<bool*>(flag) = true;
  return G_SOURCE_REMOVE;
}

}  // namespace

void Queue(const Event& event) {
  // Every event is the device's; one that finds the queue full (a device
  // that stopped taking input for long) is said and left out.
  if (count == Capacity) {
    g_printerr("%s: desktop events came faster than the device took them; one was dropped\n", parts.programName);
    return;
  }
  ring[(head + count) % Capacity] = event;
  count++;
}

bool QueueEmpty() { return count == 0; }

const Event* Peek() { return count ? &ring[head] : nullptr; }

void Drop() {
  if (!count) return;
  head = (head + 1) % Capacity;
  count--;
}

bool Wait(int timeoutMs) {
  if (timeoutMs == 0) {
    // What the desktop has already sent, without waiting.
    for (int i = 0; i < 64 && g_main_context_pending(nullptr); i++) g_main_context_iteration(nullptr, FALSE);
    return true;
  }
  bool timedOut = false;
  guint source = timeoutMs > 0 ? g_timeout_add(static_cast<guint>(timeoutMs), OnTimeout, &timedOut) : 0;
  while (QueueEmpty() && !timedOut) g_main_context_iteration(nullptr, TRUE);
  if (source && !timedOut) g_source_remove(source);
  return true;
}

unsigned long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<unsigned long>(now.tv_sec) * 1000ul + static_cast<unsigned long>(now.tv_nsec / 1000000);
}

// From the peer listener's thread: g_idle_add is safe from any thread and
// wakes the main context.
void Wake() {
  if (!peerAsked.exchange(true)) g_idle_add(OnPeer, nullptr);
}

}  // namespace gtkwindow
