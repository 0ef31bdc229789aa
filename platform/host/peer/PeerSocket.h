// PeerSocket.h: one device per device folder. The first host on a folder
// listens on a per-user runtime socket; a later host on the same folder
// connects, checks that the peer is the same user, and hands the window
// manager a device::PeerLink so that FindWindowW and SetForegroundWindow
// reach the first device's windows.
#pragma once

namespace host {

enum class PeerRole { Alone, First, Second };

// Called by HostMain after the storage folder is chosen and before the
// device starts. Second: a running device of the same user owns the folder
// (the link is installed). First: this host now owns the folder and serves
// requests (see ServePeerRequests). Alone: no socket could be used (the run
// goes on as a device of its own). Never fails the run. The socket lives in
// $XDG_RUNTIME_DIR, or, when that is unset, too long for a socket's name or
// takes no files, in a private folder of the user's in /tmp.
PeerRole ConnectPeers(const char* storageFolder);

// The listening socket's descriptor, for hosts that wait on it, or -1.
int PeerListenDescriptor();
// Answers every pending peer request without blocking. Called by a host's
// main thread whenever the listening socket is readable (or at idle).
void ServePeerRequests();
// For hosts whose main thread waits on its own events (the desktop): a
// listener thread accepts the peers, checks them and hands each request to
// the main thread. wake(context) is called on the listener thread whenever a
// request waits; the host then calls AnswerPeerRequest on its main thread.
// Does nothing unless ConnectPeers returned First.
void StartPeerListener(void (*wake)(void* context), void* context);
// Answers the request the listener is waiting with; false when none waits.
bool AnswerPeerRequest();
// Stops the listener, closes and removes the socket (at exit; also run by
// exit() itself). Harmless when called again.
void ClosePeers();
// Removes the socket (while it is still this device's) and the decision
// lock (while it is held), with async-signal-safe calls only: for a signal
// handler that ends the process.
void RemovePeerFilesNow();

}  // namespace host
