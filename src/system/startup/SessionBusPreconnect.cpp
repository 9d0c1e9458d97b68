/*
 * Opens Qt's session-bus connection on another thread and keeps the answer in a shared future,
 * which Connected can read more than once.
 */
#include "startup/SessionBusPreconnect.h"

#include <QDBusConnection>

namespace kestrune {

SessionBusPreconnect::SessionBusPreconnect()
    : connected_(std::async(std::launch::async, [] {
                   return QDBusConnection::sessionBus().isConnected();
                 }).share()) {}

SessionBusPreconnect::~SessionBusPreconnect() {
  connected_.wait();
}

bool SessionBusPreconnect::Connected() const {
  return connected_.get();
}

}  // namespace kestrune
