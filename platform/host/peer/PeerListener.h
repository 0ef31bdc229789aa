// PeerListener.h: serving the second device's requests, either inline on the
// device's thread or through a listener thread that hands each request to
// the device's thread. Internal to platform/host/peer/.
#pragma once

namespace peerlistener {
void Start(int listenFd, void (*wake)(void* context), void* context);
// Called on the device's thread: answers the request handed over, if any.
bool AnswerPending();
// Called on the device's thread without a listener: accepts and answers
// every connection already waiting, without blocking.
void ServeWaiting(int listenFd);
// Ends the listener thread (if any) and releases a request it waits on.
void Stop(int listenFd);
}  // namespace peerlistener
