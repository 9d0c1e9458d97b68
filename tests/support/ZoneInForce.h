#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>
#include <ctime>

// The time zone in force (TZ) for as long as the object lives: the one before comes back, or none
// when none was set.
class ZoneInForce {
 public:
  explicit ZoneInForce(const char* zone) {
    const char* before = std::getenv("TZ");
    hadZone_ = before != nullptr;
    if (hadZone_) {
      before_ = before;
    }
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneInForce() {
    if (hadZone_) {
      qputenv("TZ", before_);
    } else {
      qunsetenv("TZ");
    }
    tzset();
  }
  ZoneInForce(const ZoneInForce&) = delete;
  ZoneInForce& operator=(const ZoneInForce&) = delete;

 private:
  bool hadZone_ = false;
  QByteArray before_;
};
